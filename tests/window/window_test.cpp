// The real program in a real X window: what a player sees and does.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tests/window/running_program.h"
#include "tests/window/x_session.h"

namespace {

using namespace std::chrono_literals;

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

class TheProgram : public ::testing::Test {
protected:
    void SetUp() override {
        const auto started = std::chrono::steady_clock::now();
        program = std::make_unique<RunningProgram>(QUILLMOOR_EXE);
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
    void startPlaceholderByKeys() {
        x.tapKey(XK_Down);
        x.tapKey(XK_Down);
        ASSERT_TRUE(waitFor([&] { return selectedEntry() == 2; }));
        x.tapKey(XK_Return);
        ASSERT_TRUE(waitFor([&] { return showsEmptyPlayfield(); }));
    }

    XSession x;
    std::unique_ptr<RunningProgram> program;
    std::optional<Window> window;
    CanvasView view = initialView;
    std::chrono::milliseconds firstFrameAfter{};
};

TEST_F(TheProgram, OpensItsTitledResizableWindowOnTheMenu) {
    std::printf("first menu frame seen %lld ms after start\n", static_cast<long long>(firstFrameAfter.count()));
    EXPECT_EQ(x.title(*window), "Quillmoor Game Collection I");
    int width = 0, height = 0;
    x.size(*window, width, height);
    EXPECT_EQ(width, 768);
    EXPECT_EQ(height, 816);
    x.minimumSize(*window, width, height);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 544);
    EXPECT_EQ(selectedEntry(), 0);
    const Capture s = shot();
    EXPECT_EQ(count(s, 4, 531, 50, 541, black), area(4, 531, 50, 541)) << "the status bar";
}

TEST_F(TheProgram, ArrowKeysMoveTheSelectionAndWrap) {
    x.tapKey(XK_Up);
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 3; }));
    x.tapKey(XK_Down);
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 0; }));
    x.tapKey(XK_Down);
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 1; }));
}

TEST_F(TheProgram, ThePointerSelectsTheEntryItMovesOnto) {
    x.movePointer(*window, view.windowX(300), view.windowY(200));
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 2; }));
    x.movePointer(*window, view.windowX(300), view.windowY(250));
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 3; }));
}

TEST_F(TheProgram, EnterStartsTheSelectedEntry) { startPlaceholderByKeys(); }

TEST_F(TheProgram, AClickStartsTheEntryUnderThePointer) {
    clickCanvas(100, 205);
    EXPECT_TRUE(waitFor([&] { return showsEmptyPlayfield(); }));
}

TEST_F(TheProgram, PausesOnPAndOnLosingFocusAndEscapeLeavesTheGame) {
    startPlaceholderByKeys();
    x.tapKey(XK_p);
    ASSERT_TRUE(waitFor([&] { return showsPause(); }));
    x.tapKey(XK_p);
    ASSERT_TRUE(waitFor([&] { return showsEmptyPlayfield(); }));

    x.focusElsewhere();
    ASSERT_TRUE(waitFor([&] { return showsPause(); })) << "losing the focus pauses";
    x.focus(*window);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(showsPause()) << "coming back leaves it paused";
    x.tapKey(XK_Escape);
    ASSERT_TRUE(waitFor([&] { return showsEmptyPlayfield(); })) << "Escape resumes";
    x.tapKey(XK_Escape);
    EXPECT_TRUE(waitFor([&] { return showsMenu(); })) << "Escape while playing leaves for the menu";
    EXPECT_FALSE(program->waitForExit(200ms));
}

TEST_F(TheProgram, FTogglesTheFrameRateCounter) {
    startPlaceholderByKeys();
    ASSERT_FALSE(showsFpsCounter());
    x.tapKey(XK_f);
    EXPECT_TRUE(waitFor([&] { return showsFpsCounter(); }));
    x.tapKey(XK_f);
    EXPECT_TRUE(waitFor([&] { return !showsFpsCounter(); }));
}

TEST_F(TheProgram, ResizedWindowsLetterboxTheCanvasAndMapThePointer) {
    struct Case {
        int width, height;
        CanvasView view;
        int barX, barY;  // a window pixel in a black bar
    };
    const Case cases[] = {
        {1000, 816, {116, 0, 1.5f}, 50, 400},
        {512, 1088, {0, 272, 1}, 256, 100},
    };
    for (const Case& c : cases) {
        SetUp();
        x.resize(*window, c.width, c.height);
        view = c.view;
        ASSERT_TRUE(waitFor([&] {
            int width = 0, height = 0;
            x.size(*window, width, height);
            const Capture s = shot();
            return width == c.width && height == c.height && s.countNear(c.barX, c.barY, c.barX + 4, c.barY + 4, black, 0) == 16 &&
                   showsMenu();
        })) << c.width << "x" << c.height;
        const Capture s = shot();
        const int belowCanvas = view.windowY(544) + 2;
        if (belowCanvas < c.height) {
            EXPECT_EQ(s.countNear(0, belowCanvas, c.width, c.height, black, 0), c.width * (c.height - belowCanvas))
                << "the bar below the canvas";
        }
        clickCanvas(256, 205);
        EXPECT_TRUE(waitFor([&] { return showsEmptyPlayfield(); })) << c.width << "x" << c.height;
        program.reset();
        view = initialView;
    }
}

TEST_F(TheProgram, EscapeOnTheMenuEndsItWithStatusZero) {
    x.tapKey(XK_Escape);
    EXPECT_EQ(program->waitForExit(), 0);
}

TEST_F(TheProgram, TheCloseRequestEndsItWithStatusZeroFromAGame) {
    startPlaceholderByKeys();
    x.requestClose(*window);
    EXPECT_EQ(program->waitForExit(), 0);
}

TEST(WithoutADisplay, TheProgramSaysSoAndFails) {
    const std::vector<EnvironmentChange> cases[] = {
        {{"DISPLAY", std::nullopt}},
        {{"DISPLAY", ":4242"}},
    };
    for (const auto& change : cases) {
        RunningProgram program(QUILLMOOR_EXE, change);
        EXPECT_EQ(program.waitForExit(), 1) << "DISPLAY=" << change[0].value.value_or("(unset)");
        const std::string error = program.errorOutput();
        EXPECT_NE(error.find("no window could be opened"), std::string::npos) << error;
        EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
    }
}

}  // namespace
