// The window on screens a player's laptop has, each an X server of the test's own: under a window
// manager with a panel, so that the work area is smaller than the screen, and without one. The
// window opens at the largest size of the canvas's shape that fits, its frame and title bar on
// the screen (on a screen too small even for the canvas and its frame, the title bar at the
// top), and the canvas fills it, the pointer mapped onto it.
#include "tests/window/program_fixture.h"
#include "tests/x_driver/test_desktop.h"

namespace {

// The size the window is expected to take.
enum class Expected {
    LargestThatFits,  // of the canvas's shape, its frame inside the work area
    AsOfOld,          // 768 x 816, where the frame fits round it
    Smallest,         // 512 x 544, where even its frame does not fit: the title bar on the screen
};

struct SmallScreen {
    const char* name;
    DesktopShape shape;
    Expected size;
};

constexpr int panel = 32;
constexpr int canvasStepWidth = 16, canvasStepHeight = 17;  // the canvas's shape, 512 : 544

const SmallScreen screens[] = {
    {"Laptop1366x768WithAPanel", {1366, 768, true, panel}, Expected::LargestThatFits},
    {"Laptop1280x720WithAPanel", {1280, 720, true, panel}, Expected::LargestThatFits},
    {"Laptop1366x768WithoutAWindowManager", {1366, 768, false, 0}, Expected::LargestThatFits},
    {"Screen1280x1024WithAPanel", {1280, 1024, true, panel}, Expected::AsOfOld},
    {"Netbook1024x600WithAPanel", {1024, 600, true, panel}, Expected::Smallest},
};

void PrintTo(const SmallScreen& screen, std::ostream* out) { *out << screen.name; }

class OnASmallScreen : public ::testing::TestWithParam<SmallScreen> {};

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string described(const ScreenRect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
           std::to_string(r.y);
}

TEST_P(OnASmallScreen, TheWindowFitsItsFrameIntoTheWorkAreaAndTheCanvasFillsIt) {
    const SmallScreen& screen = GetParam();
    if (const auto why = TestDesktop::whyUnavailable(screen.shape)) GTEST_SKIP() << *why;
    const TestDesktop desktop(screen.shape);
    ASSERT_TRUE(desktop.name()) << desktop.whyNotReady();
    XSession x(*desktop.name());
    RunningProgram program(programUnderTest(), {{"DISPLAY", desktop.name()}});
    Player player(x, program, std::chrono::seconds(10));
    const bool menuSeen = player.waitForMenu();
    const Window window = player.window();
    const ScreenRect area = x.workArea();
    const ScreenRect content = x.placeOf(window);
    const ScreenRect frame = x.frameOf(window);
    const std::string seen =
        "the work area " + described(area) + ", the window " + described(content) + ", its frame " + described(frame);
    ASSERT_TRUE(menuSeen) << "the menu was never seen whole: "
                          << (window != 0 ? seen : std::string("the window never appeared"));
    if (screen.shape.panelHeight > 0) {
        EXPECT_EQ(area.height, screen.shape.height - panel) << seen;
    }
    EXPECT_EQ(content.width * canvasStepHeight, content.height * canvasStepWidth) << "the canvas's shape; " << seen;
    switch (screen.size) {
        case Expected::LargestThatFits:
            EXPECT_TRUE(inside(frame, area)) << seen;
            EXPECT_GE(content.width, 512) << seen;
            EXPECT_TRUE(frame.width + canvasStepWidth > area.width || frame.height + canvasStepHeight > area.height)
                << "a window one step larger fits too; " << seen;
            break;
        case Expected::AsOfOld:
            EXPECT_TRUE(inside(frame, area)) << seen;
            EXPECT_EQ(content.width, 768) << seen;
            EXPECT_EQ(content.height, 816) << seen;
            break;
        case Expected::Smallest:
            EXPECT_EQ(content.width, 512) << seen;
            EXPECT_EQ(frame.y, area.y) << "the title bar at the top of the work area; " << seen;
            EXPECT_TRUE(frame.x >= area.x && frame.x + frame.width <= area.x + area.width) << seen;
            break;
    }
    int minWidth = 0, minHeight = 0;
    x.minimumSize(window, minWidth, minHeight);
    EXPECT_EQ(minWidth, 512);
    EXPECT_EQ(minHeight, 544);

    // The canvas fills the window: the playfield's background in its top row, the status bar's
    // black in its bottom row, the menu's hint legible in the status strip.
    const CanvasView view = player.view();
    const Capture shot = x.capture(window);
    ASSERT_FALSE(shot.empty()) << "the window is not wholly on the screen; " << seen;
    EXPECT_EQ(shot.countNear(0, 2, content.width, 3, background, tolerance), content.width) << seen;
    EXPECT_EQ(shot.countNear(0, content.height - 2, content.width, content.height - 1, black, tolerance), content.width)
        << seen;
    const CanvasShot menu(shot, view);
    EXPECT_GT(menu.count(0, 514, 512, 542, background), 100) << "the menu's hint in the status strip; " << seen;

    // The pointer is read in canvas pixels at the size chosen.
    x.movePointer(window, view.windowX(300), view.windowY(200));
    EXPECT_TRUE(player.waitFor([&] { return player.look().selectedEntry() == 2; })) << seen;
    x.click(window, view.windowX(100), view.windowY(205));
    EXPECT_TRUE(player.waitFor([&] { return player.look().showsEmptyPlayfield(); }))
        << "the entry under the pointer starts, its status line shown; " << seen
        << "; the window as it was: " << player.keepPicture("small-screen");
}

INSTANTIATE_TEST_SUITE_P(Screens, OnASmallScreen, ::testing::ValuesIn(screens),
                         [](const ::testing::TestParamInfo<SmallScreen>& screen) { return screen.param.name; });

}  // namespace
