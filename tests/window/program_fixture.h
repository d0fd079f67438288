// The real program started in a real X window, and what a player can see of it.
#pragma once

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/x_driver/display_required.h"
#include "tests/x_driver/player.h"
#include "tests/x_driver/running_program.h"
#include "tests/x_driver/shell_screens.h"
#include "tests/x_driver/x_session.h"
#include "tests/x_driver/xvfb_display.h"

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
    void SetUp() override {
        SKIP_WITHOUT_X_DISPLAY();
        restart();
    }
    // A new session and a new program, on the test's own display if it has one.
    void restart() {
        program.reset();
        session.emplace(ownDisplay ? *ownDisplay->name() : std::string());
        startProgram();
    }
    void startProgram(const std::string& workingDirectory = {}) {
        const auto started = std::chrono::steady_clock::now();
        std::vector<EnvironmentChange> environment;
        if (ownDisplay) environment.push_back({"DISPLAY", ownDisplay->name()});
        program = std::make_unique<RunningProgram>(programUnderTest(), environment, workingDirectory);
        Player player(x(), *program, std::chrono::seconds(10));
        ASSERT_TRUE(player.waitForMenu()) << "the menu never appeared";
        window = player.window();
        firstFrameAfter =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    }

    int count(const Capture& shot, float x0, float y0, float x1, float y1, Rgb colour) const {
        return countInCanvas(shot, view, x0, y0, x1, y1, colour);
    }
    int area(float x0, float y0, float x1, float y1) const { return canvasArea(view, x0, y0, x1, y1); }
    Capture shot() { return x().capture(*window); }

    CanvasShot canvasShot() { return {shot(), view}; }
    bool showsMenu() { return canvasShot().showsMenu(); }
    int selectedEntry() { return canvasShot().selectedEntry(); }
    bool showsEmptyPlayfield() { return canvasShot().showsEmptyPlayfield(); }
    bool showsPause() { return canvasShot().showsPause(); }
    bool showsFpsCounter() { return canvasShot().showsFrameRateCounter(); }
    void clickCanvas(float cx, float cy) { x().click(*window, view.windowX(cx), view.windowY(cy)); }
    // Selects the entry with the arrow keys and starts it with Enter.
    void startEntry(int index) {
        for (int i = 0; i < index; ++i) x().tapKey(XK_Down);
        ASSERT_TRUE(waitFor([&] { return selectedEntry() == index; }));
        x().tapKey(XK_Return);
        ASSERT_TRUE(waitFor([&] { return !showsMenu(); }));
    }
    void startPlaceholderByKeys() {
        startEntry(2);
        ASSERT_TRUE(waitFor([&] { return showsEmptyPlayfield(); }));
    }
    bool showsGameOver() { return canvasShot().showsGameOver(); }

    // A window is read whole only while it lies wholly on the screen. On a display smaller than
    // width × height the program starts again on an Xvfb of the test's own, large enough; the test
    // is skipped, with the reason, when none can be started (check IsSkipped()).
    void useAScreenOfAtLeast(int width, int height) {
        int screenWidth = 0, screenHeight = 0;
        x().screenSize(screenWidth, screenHeight);
        if (screenWidth >= width && screenHeight >= height) return;
        program.reset();
        session.reset();
        const std::string size =
            std::to_string(std::max(width, screenWidth)) + "x" + std::to_string(std::max(height, screenHeight)) + "x24";
        ownDisplay = std::make_unique<XvfbDisplay>(std::vector<std::string>{"-screen", "0", size});
        if (!ownDisplay->name()) {
            const std::string why = ownDisplay->whyNotStarted();
            ownDisplay.reset();
            GTEST_SKIP() << "the display is " << screenWidth << "x" << screenHeight << ", smaller than the " << width
                         << "x" << height << " window, and no Xvfb of " << size << " could be started: " << why;
        }
        restart();
    }

    // For the program's own time, counted in the frames it presents (XSession::waitFor).
    bool waitFor(const std::function<bool()>& condition,
                 std::chrono::milliseconds programTime = std::chrono::seconds(10)) {
        return x().waitFor(condition, programTime);
    }

    XSession& x() { return *session; }

    std::unique_ptr<XvfbDisplay> ownDisplay;  // before the session and the program, which use it
    std::optional<XSession> session;          // opened once a display is known to be there
    std::unique_ptr<RunningProgram> program;
    std::optional<Window> window;
    CanvasView view = initialView;
    std::chrono::milliseconds firstFrameAfter{};
};
