// The real program in a real X window: what a player sees and does.
#include <stdlib.h>

#include <filesystem>

#include "tests/window/program_fixture.h"
#include "tests/x_driver/temporary_folder.h"

namespace {

using namespace std::chrono_literals;

// The window opens at one and a half times the canvas: 512 x 544 becomes 768 x 816. Its minimum
// size is the canvas at scale 1.
TEST_F(TheProgram, OpensItsTitledResizableWindowOnTheMenu) {
    std::printf("first menu frame seen %lld ms after start\n", static_cast<long long>(firstFrameAfter.count()));
    EXPECT_EQ(x().title(*window), "Quillmoor Game Collection I");
    int width = 0, height = 0;
    x().size(*window, width, height);
    EXPECT_EQ(width, 768);
    EXPECT_EQ(height, 816);
    x().minimumSize(*window, width, height);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 544);
    EXPECT_EQ(selectedEntry(), 0);
    const Capture s = shot();
    EXPECT_EQ(count(s, 4, 531, 50, 541, black), area(4, 531, 50, 541)) << "the status bar";
}

// Up from entry 0 wraps to 3 and Down from 3 wraps back to 0; the last Down is an ordinary step.
// Each change is waited for before the next key, so a step that goes wrong is seen by itself.
TEST_F(TheProgram, ArrowKeysMoveTheSelectionAndWrap) {
    x().tapKey(XK_Up);
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 3; }));
    x().tapKey(XK_Down);
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 0; }));
    x().tapKey(XK_Down);
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 1; }));
}

TEST_F(TheProgram, ThePointerSelectsTheEntryItMovesOnto) {
    x().movePointer(*window, view.windowX(300), view.windowY(200));
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 2; }));
    x().movePointer(*window, view.windowX(300), view.windowY(250));
    EXPECT_TRUE(waitFor([&] { return selectedEntry() == 3; }));
}

TEST_F(TheProgram, EnterStartsTheSelectedEntry) { startPlaceholderByKeys(); }

TEST_F(TheProgram, AClickStartsTheEntryUnderThePointer) {
    clickCanvas(100, 205);
    EXPECT_TRUE(waitFor([&] { return showsEmptyPlayfield(); }));
}

// Escape resumes a paused game but leaves a running one, so each screen must be seen before the
// next key goes out. The ASSERTs stop the test where a later key would mean something else.
TEST_F(TheProgram, PausesOnPAndOnLosingFocusAndEscapeLeavesTheGame) {
    startPlaceholderByKeys();
    x().tapKey(XK_p);
    ASSERT_TRUE(waitFor([&] { return showsPause(); }));
    x().tapKey(XK_p);
    ASSERT_TRUE(waitFor([&] { return showsEmptyPlayfield(); }));

    x().focusElsewhere();
    ASSERT_TRUE(waitFor([&] { return showsPause(); })) << "losing the focus pauses";
    x().focus(*window);
    // That nothing changes cannot be waited for, so the program first gets time in which a wrong
    // resume would show.
    x().letRun(300ms);
    EXPECT_TRUE(showsPause()) << "coming back leaves it paused";
    x().tapKey(XK_Escape);
    ASSERT_TRUE(waitFor([&] { return showsEmptyPlayfield(); })) << "Escape resumes";
    x().tapKey(XK_Escape);
    EXPECT_TRUE(waitFor([&] { return showsMenu(); })) << "Escape while playing leaves for the menu";
    // Escape on the menu ends the program, so staying alive shows that the press which left the
    // game was not taken by the menu as well.
    EXPECT_FALSE(program->waitForExit(200ms));
}

TEST_F(TheProgram, FTogglesTheFrameRateCounter) {
    startPlaceholderByKeys();
    // The counter must be off at first, or the first F would hide it and the waits below would
    // test the reverse.
    ASSERT_FALSE(showsFpsCounter());
    x().tapKey(XK_f);
    EXPECT_TRUE(waitFor([&] { return showsFpsCounter(); }));
    x().tapKey(XK_f);
    EXPECT_TRUE(waitFor([&] { return !showsFpsCounter(); }));
}

TEST_F(TheProgram, ResizedWindowsLetterboxTheCanvasAndMapThePointer) {
    struct Case {
        int width, height;
        CanvasView view;
        int barX, barY;  // a window pixel in a black bar
    };
    // The canvas takes the largest scale that fits and is centred. 1000 x 816 allows min(1.95,
    // 1.5) = 1.5, so it is 768 wide and leaves 232 / 2 = 116 at each side. 512 x 1088 allows 1,
    // leaving 544 / 2 = 272 above and below.
    const Case cases[] = {
        {1000, 816, {116, 0, 1.5f}, 50, 400},
        {512, 1088, {0, 272, 1}, 256, 100},
    };
    ASSERT_NO_FATAL_FAILURE(useAScreenOfAtLeast(1000, 1088));
    // A skip inside the helper returns from the helper only, so the test has to leave by itself.
    if (IsSkipped()) return;
    for (const Case& c : cases) {
        // Each round ends its program, so every round but the first starts a new one.
        if (!program) restart();
        x().resize(*window, c.width, c.height);
        view = c.view;
        // The server can report the new size before the program has drawn at it. The black bar (4
        // x 4 = 16 pixels) and the menu must therefore be there in the same look.
        ASSERT_TRUE(waitFor([&] {
            int width = 0, height = 0;
            x().size(*window, width, height);
            const Capture s = shot();
            return width == c.width && height == c.height &&
                   s.countNear(c.barX, c.barY, c.barX + 4, c.barY + 4, black, 0) == 16 && showsMenu();
        })) << c.width
            << "x" << c.height;
        const Capture s = shot();
        // The two added rows keep the count off the canvas's edge. At 1000 x 816 the canvas
        // reaches the window's last row and the check is skipped; at 512 x 1088 it ends near row
        // 816, with the lower bar under it.
        const int belowCanvas = view.windowY(544) + 2;
        if (belowCanvas < c.height) {
            EXPECT_EQ(s.countNear(0, belowCanvas, c.width, c.height, black, 0), c.width * (c.height - belowCanvas))
                << "the bar below the canvas";
        }
        // The click lands on the entry only if the program takes off the bars: at 512 x 1088,
        // canvas row 205 is near window row 477.
        clickCanvas(256, 205);
        EXPECT_TRUE(waitFor([&] { return showsEmptyPlayfield(); })) << c.width << "x" << c.height;
        program.reset();
        // The next program opens at the initial size, so the mapping goes back to it too.
        view = initialView;
    }
}

// Bilinear sampling must not reach round the canvas: its top row is the playfield, its bottom row the status bar.
TEST_F(TheProgram, TheWindowsTopAndBottomRowsAreTheCanvasEdges) {
    ASSERT_NO_FATAL_FAILURE(useAScreenOfAtLeast(1024, 1088));
    if (IsSkipped()) return;
    for (const int scale : {3, 4}) {  // in halves: the initial 1.5 and 2
        const int width = 512 * scale / 2, height = 544 * scale / 2;
        // Scale 3 is the size the window opens at, so that round uses the program already running,
        // never resized.
        if (scale != 3) {
            restart();
            x().resize(*window, width, height);
        }
        // Kept outside the wait so that the failure message can give the last counts.
        int top = 0, bottom = 0;
        const bool clean = waitFor([&] {
            int w = 0, h = 0;
            x().size(*window, w, h);
            const Capture s = shot();
            // Sampling that wrapped round would mix the status bar's black into this row: at 1.5 a
            // sixth of it, turning 235 into about 196, far outside the tolerance of 1.
            top = s.countNear(0, 0, width, 1, background, 1);
            bottom = s.countNear(0, height - 1, width, height, black, 1);
            return w == width && h == height && top == width && bottom == width;
        });
        const Capture last = shot();
        EXPECT_TRUE(clean) << width << "x" << height << ": " << top << " of the top row are 235, " << bottom
                           << " of the bottom row are 0; the top row's first pixel "
                           << (last.empty() ? std::string("unreadable") : std::to_string(last.at(0, 0).r));
        program.reset();
    }
}

// raylib's default build saves a screenshot into the working directory on F12, with or without
// Ctrl, and logs it; the program keeps the key from raylib whatever raylib it is linked with.
TEST_F(TheProgram, F12WritesAndLogsNothingOnTheMenuOrInAGame) {
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());
    // The program already running was not started with this folder, so another takes its place.
    program.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram(folder.path));
    const auto pressCaptureKeys = [&] {
        x().tapKey(XK_F12);
        x().tapKeyWith(XK_Control_L, XK_F12);
    };
    pressCaptureKeys();
    // Keys arrive in the order they were pressed, so a game started by later keys shows that the
    // capture keys had already reached the program.
    ASSERT_NO_FATAL_FAILURE(startPlaceholderByKeys()) << "the menu ran on after the presses";
    pressCaptureKeys();
    x().tapKey(XK_p);
    ASSERT_TRUE(waitFor([&] { return showsPause(); })) << "the game ran on after the presses";
    x().tapKey(XK_Escape);
    ASSERT_TRUE(waitFor([&] { return showsEmptyPlayfield(); }));
    x().tapKey(XK_Escape);
    ASSERT_TRUE(waitFor([&] { return showsMenu(); }));
    x().tapKey(XK_Escape);
    // The folder and the output are read only after the exit, when nothing more can be added to
    // them.
    ASSERT_EQ(program->waitForExit(), 0);
    const std::vector<std::string> written = folder.entries();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(written.empty()) << written.size() << " files written, the first " << written.front();
    EXPECT_EQ(program->output() + program->errorOutput(), "");
}

TEST_F(TheProgram, EscapeOnTheMenuEndsItWithStatusZero) {
    x().tapKey(XK_Escape);
    EXPECT_EQ(program->waitForExit(), 0);
}

TEST_F(TheProgram, TheCloseRequestEndsItWithStatusZeroFromAGame) {
    startPlaceholderByKeys();
    x().requestClose(*window);
    EXPECT_EQ(program->waitForExit(), 0);
}

// Each cause of a failed start is named, so that the user looks in the right place.
TEST(WithoutAWindow, TheProgramNamesTheCauseAndFails) {
    if (const auto why = XvfbDisplay::whyNotInstalled()) GTEST_SKIP() << *why;
    // Two servers that differ only in GLX tell a display without OpenGL from one whose OpenGL is
    // too old.
    const XvfbDisplay withoutGlx({"-extension", "GLX", "-screen", "0", "640x480x24"});
    const XvfbDisplay withGlx({"-screen", "0", "640x480x24"});
    // Both names are dereferenced below, so the test cannot go on without them.
    ASSERT_TRUE(withoutGlx.name() && withGlx.name()) << "Xvfb did not start";
    const auto displayNamed = [](const XvfbDisplay& d) { return "the X11 display \"" + *d.name() + "\""; };
    struct Case {
        std::vector<EnvironmentChange> environment;
        std::string cause;
    };
    // An unset variable and an empty one are separate cases with the same message. The first two
    // causes break off in mid-sentence, as the text is searched for and not compared whole.
    const Case cases[] = {
        {{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}, "DISPLAY is empty or not set; it must name"},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, "DISPLAY is empty or not set; it must name"},
        // A Wayland session whose Xwayland is missing or switched off
        {{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", "wayland-0"}},
         "DISPLAY is empty or not set in a Wayland session: the program runs there through Xwayland, which sets "
         "DISPLAY; install the xwayland package"},
        {{{"DISPLAY", ":4242"}}, "the X11 display \":4242\" named by DISPLAY cannot be reached"},
        {{{"DISPLAY", withoutGlx.name()}}, displayNamed(withoutGlx) + " offers no OpenGL: it lacks the GLX extension"},
        // Mesa, which Xvfb's GLX uses, then offers no OpenGL 3.3 context
        {{{"DISPLAY", withGlx.name()}, {"MESA_GL_VERSION_OVERRIDE", "2.1"}},
         displayNamed(withGlx) + " offers GLX, but no OpenGL 3.3 window could be made on it"},
    };
    for (const Case& c : cases) {
        RunningProgram program(QUILLMOOR_EXE, c.environment);
        EXPECT_EQ(program.waitForExit(), 1) << c.cause;
        const std::string error = program.errorOutput();
        EXPECT_NE(error.find("quillmoor: no window could be opened: " + c.cause), std::string::npos) << error;
    }
}

}  // namespace
