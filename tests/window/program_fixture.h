// The real program started in a real X window, and what a player can see of it.
#pragma once

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "tests/x_driver/running_program.h"
#include "tests/x_driver/x_session.h"

// Canvas colours as they reach the window, through the RAYWHITE tint (c × 245/255).
constexpr Rgb background{235, 235, 235};
constexpr Rgb black{0, 0, 0};
constexpr Rgb pauseGrey{77, 77, 77};
constexpr Rgb selectedPurple{108, 30, 121};
constexpr int tolerance = 8;

// Where the canvas lies in the window.
struct CanvasView {
    float x, y, scale;
    int windowX(float canvasX) const { return static_cast<int>(x + canvasX * scale); }
    int windowY(float canvasY) const { return static_cast<int>(y + canvasY * scale); }
};
constexpr CanvasView initialView{0, 0, 1.5f};

// The file named by the environment variable, or the build's own when it is unset: the tests can
// check an installed or unpacked copy of what the build made.
inline std::string fileUnderTest(const char* variable, const char* buildsOwn) {
    const char* path = std::getenv(variable);
    return path != nullptr && *path != '\0' ? path : buildsOwn;
}
inline std::string programUnderTest() { return fileUnderTest("QUILLMOOR_PROGRAM", QUILLMOOR_EXE); }

class TheProgram : public ::testing::Test {
protected:
    void SetUp() override { startProgram(); }
    void startProgram(const std::string& workingDirectory = {}) {
        const auto started = std::chrono::steady_clock::now();
        program =
            std::make_unique<RunningProgram>(programUnderTest(), std::vector<EnvironmentChange>{}, workingDirectory);
        ASSERT_TRUE(waitFor([&] {
            window = x.windowOf(program->pid());
            return window && showsMenu();
        })) << "the menu never appeared";
        firstFrameAfter = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    }

    // Counts colour in the canvas rectangle [x0, x1) × [y0, y1).
    int count(const Capture& shot, float x0, float y0, float x1, float y1, Rgb colour) const {
        return shot.countNear(view.windowX(x0), view.windowY(y0), view.windowX(x1), view.windowY(y1), colour,
                              tolerance);
    }
    int area(float x0, float y0, float x1, float y1) const {
        return (view.windowX(x1) - view.windowX(x0)) * (view.windowY(y1) - view.windowY(y0));
    }
    Capture shot() { return x.capture(*window); }

    bool showsMenu() {
        const Capture s = shot();
        return count(s, 0, 32, 512, 64, black) > 300 && count(s, 4, 300, 508, 500, background) == area(4, 300, 508, 500);
    }
    int selectedEntry() {
        const Capture s = shot();
        for (int i = 0; i < 4; ++i) {
            const float entryY = 128 + 32 * static_cast<float>(i);
            if (count(s, 0, entryY + 4, 512, entryY + 28, selectedPurple) > 100) return i;
        }
        return -1;
    }
    // The placeholder game: an empty playfield over a status bar with two lines of text.
    bool showsEmptyPlayfield() {
        const Capture s = shot();
        return count(s, 4, 24, 508, 508, background) == area(4, 24, 508, 508) &&
               count(s, 0, 513, 512, 529, background) > 100 && count(s, 0, 529, 512, 543, background) > 100;
    }
    bool showsPause() {
        const Capture s = shot();
        return count(s, 4, 300, 508, 508, pauseGrey) == area(4, 300, 508, 508) &&
               count(s, 4, 520, 508, 540, pauseGrey) == area(4, 520, 508, 540) &&
               count(s, 0, 170, 512, 202, background) > 100;
    }
    bool showsFpsCounter() {
        const Capture s = shot();
        return count(s, 16, 2, 200, 20, background) < area(16, 2, 200, 20) - 20;
    }
    void clickCanvas(float cx, float cy) { x.click(*window, view.windowX(cx), view.windowY(cy)); }
    // Selects the entry with the arrow keys and starts it with Enter.
    void startEntry(int index) {
        for (int i = 0; i < index; ++i) x.tapKey(XK_Down);
        ASSERT_TRUE(waitFor([&] { return selectedEntry() == index; }));
        x.tapKey(XK_Return);
        ASSERT_TRUE(waitFor([&] { return !showsMenu(); }));
    }
    void startPlaceholderByKeys() {
        startEntry(2);
        ASSERT_TRUE(waitFor([&] { return showsEmptyPlayfield(); }));
    }
    // "GAME OVER" on the otherwise empty playfield.
    bool showsGameOver() {
        const Capture s = shot();
        return count(s, 0, 154, 512, 186, black) > 200 && count(s, 4, 4, 508, 150, background) == area(4, 4, 508, 150) &&
               count(s, 4, 230, 508, 508, background) == area(4, 230, 508, 508);
    }

    XSession x;
    std::unique_ptr<RunningProgram> program;
    std::optional<Window> window;
    CanvasView view = initialView;
    std::chrono::milliseconds firstFrameAfter{};
};
