// The window on the desktops players run, each an X server of the test's own: window managers
// from the release with their default settings and panels, openbox with a panel of the test's
// own, and none, on screens from a netbook's to a desktop's. Wherever the window manager puts the
// window, it ends at the largest size of the canvas's shape that fits, its frame and title bar on
// the screen (on a screen too small even for the canvas and its frame, the title bar at the top),
// after at most one change of size; the canvas fills it, the pointer is mapped onto it, F12 writes
// nothing and Escape ends the program with status 0, printing nothing.
#include "tests/window/program_fixture.h"
#include "tests/x_driver/temporary_folder.h"
#include "tests/x_driver/test_desktop.h"

namespace {

using namespace std::chrono_literals;

// The size the window is expected to take.
enum class Expected {
    LargestThatFits,  // of the canvas's shape, its frame inside the work area
    OnTheScreen,      // where the window manager places the window itself: its frame inside the work area
    AsOfOld,          // 768 x 816, where the frame fits round it
    Smallest,         // 512 x 544, where even its frame does not fit: the title bar on the screen
};

struct OneDesktop {
    const char* name;
    DesktopShape shape;
    Expected size;
};

constexpr int panel = 32;
constexpr int canvasStepWidth = 16, canvasStepHeight = 17;  // the canvas's shape, 512 : 544
using enum WindowManager;

const OneDesktop desktops[] = {
    {"Laptop1366x768WithOpenboxAndAPanel", {1366, 768, Openbox, panel}, Expected::LargestThatFits},
    {"Laptop1280x720WithOpenboxAndAPanel", {1280, 720, Openbox, panel}, Expected::LargestThatFits},
    {"Laptop1366x768WithoutAWindowManager", {1366, 768, Absent, 0}, Expected::LargestThatFits},
    {"Screen1280x1024WithOpenboxAndAPanel", {1280, 1024, Openbox, panel}, Expected::AsOfOld},
    {"Netbook1024x600WithOpenboxAndAPanel", {1024, 600, Openbox, panel}, Expected::Smallest},
    {"Laptop1366x768WithFluxbox", {1366, 768, Fluxbox, 0}, Expected::LargestThatFits},
    {"Laptop1280x720WithFluxbox", {1280, 720, Fluxbox, 0}, Expected::LargestThatFits},
    {"Screen1920x1080WithFluxbox", {1920, 1080, Fluxbox, 0}, Expected::AsOfOld},
    {"Laptop1366x768WithWindowMaker", {1366, 768, WindowMaker, 0}, Expected::LargestThatFits},
    {"Laptop1280x720WithWindowMaker", {1280, 720, WindowMaker, 0}, Expected::LargestThatFits},
    {"Screen1920x1080WithWindowMaker", {1920, 1080, WindowMaker, 0}, Expected::AsOfOld},
    {"Laptop1366x768WithFvwm", {1366, 768, Fvwm, 0}, Expected::LargestThatFits},
    {"Laptop1280x720WithFvwm", {1280, 720, Fvwm, 0}, Expected::LargestThatFits},
    {"Screen1920x1080WithFvwm", {1920, 1080, Fvwm, 0}, Expected::AsOfOld},
    {"Laptop1366x768WithXfce", {1366, 768, Xfce, 0}, Expected::LargestThatFits},
    {"Laptop1280x720WithXfce", {1280, 720, Xfce, 0}, Expected::LargestThatFits},
    {"Screen1920x1080WithXfce", {1920, 1080, Xfce, 0}, Expected::AsOfOld},
    {"Laptop1366x768WithIceWM", {1366, 768, IceWM, 0}, Expected::LargestThatFits},
    {"Laptop1280x720WithIceWM", {1280, 720, IceWM, 0}, Expected::LargestThatFits},
    {"Screen1920x1080WithIceWM", {1920, 1080, IceWM, 0}, Expected::AsOfOld},
    {"Laptop1366x768WithWeston", {1366, 768, Weston, 0}, Expected::OnTheScreen},
    {"Laptop1280x720WithWeston", {1280, 720, Weston, 0}, Expected::OnTheScreen},
    {"Screen1920x1080WithWeston", {1920, 1080, Weston, 0}, Expected::AsOfOld},
};

void PrintTo(const OneDesktop& desktop, std::ostream* out) { *out << desktop.name; }

class OnADesktop : public ::testing::TestWithParam<OneDesktop> {};

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string described(const ScreenRect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
           std::to_string(r.y);
}

TEST_P(OnADesktop, TheWindowFitsItsFrameOnTheScreenAndTheCanvasFillsIt) {
    const OneDesktop& desktop = GetParam();
    if (const auto why = TestDesktop::whyUnavailable(desktop.shape)) GTEST_SKIP() << *why;
    const TestDesktop screen(desktop.shape);
    ASSERT_TRUE(screen.name()) << screen.whyNotReady();
    XSession x(*screen.name());
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());
    RunningProgram program(programUnderTest(), {{"DISPLAY", screen.name()}}, folder.path);
    // A start that hangs on the window manager never shows the menu; a loaded machine does, late.
    Player player(x, program, 20s);
    const bool menuSeen = player.waitForMenu();
    const Window window = player.window();
    ASSERT_TRUE(menuSeen) << (window != 0 ? "the menu was never seen whole" : "the window never appeared");

    // The window manager may frame and place the window only once it is shown: the program fits
    // it then, at most once, in its first frames.
    std::vector<std::string> sizesSeen;
    const auto recordSize = [&] {
        const ScreenRect now = x.placeOf(window);
        const std::string size = std::to_string(now.width) + "x" + std::to_string(now.height);
        if (sizesSeen.empty() || sizesSeen.back() != size) sizesSeen.push_back(size);
        return false;
    };
    recordSize();
    x.waitFor(recordSize, 1500ms);
    std::string sizes;
    for (const std::string& size : sizesSeen) sizes += " " + size;
    EXPECT_LE(sizesSeen.size(), 2u) << "the window changed size more than once:" << sizes;

    const ScreenRect area = x.workArea();
    const ScreenRect content = x.placeOf(window);
    const ScreenRect frame = x.frameOf(window);
    const std::string seen = "the work area " + described(area) + ", the window " + described(content) +
                             ", its frame " + described(frame) + "; sizes seen:" + sizes;
    if (desktop.shape.panelHeight > 0) {
        EXPECT_EQ(area.height, desktop.shape.height - panel) << seen;
    }
    EXPECT_EQ(content.width * canvasStepHeight, content.height * canvasStepWidth) << "the canvas's shape; " << seen;
    EXPECT_GE(content.width, 512) << seen;
    switch (desktop.size) {
        case Expected::LargestThatFits:
            EXPECT_TRUE(inside(frame, area)) << seen;
            EXPECT_TRUE(frame.width + canvasStepWidth > area.width || frame.height + canvasStepHeight > area.height)
                << "a window one step larger fits too; " << seen;
            break;
        case Expected::OnTheScreen:
            EXPECT_TRUE(inside(frame, area)) << seen;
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

    // A headless weston has no seat: no keyboard or pointer reaches its X windows, a test's XTest
    // input neither. There the desktop's close request ends the program.
    if (desktop.shape.windowManager == Weston) {
        x.requestClose(window);
        EXPECT_EQ(program.waitForExit(), 0) << seen;
    } else {
        // The pointer is read in canvas pixels at the size chosen.
        x.movePointer(window, view.windowX(300), view.windowY(200));
        EXPECT_TRUE(player.waitFor([&] { return player.look().selectedEntry() == 2; })) << seen;
        x.click(window, view.windowX(100), view.windowY(205));
        EXPECT_TRUE(player.waitFor([&] { return player.look().showsEmptyPlayfield(); }))
            << "the entry under the pointer starts, its status line shown; " << seen
            << "; the window as it was: " << player.keepPicture("desktop");
        // A window manager may take F12 for itself (Window Maker opens its root menu), and its
        // menu holds the keyboard until Escape closes it.
        x.tapKey(XK_F12);
        if (x.keyboardHeldElsewhere()) {
            x.tapKey(XK_Escape);
            EXPECT_TRUE(x.waitFor([&] { return !x.keyboardHeldElsewhere(); })) << "the desktop kept the keyboard";
        }
        ASSERT_TRUE(player.backToMenu()) << seen;
        x.tapKey(XK_Escape);
        EXPECT_EQ(program.waitForExit(), 0) << seen;
    }
    const std::vector<std::string> written = folder.entries();
    EXPECT_TRUE(written.empty()) << written.size() << " files written, the first " << written.front();
    EXPECT_EQ(program.output() + program.errorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnADesktop, ::testing::ValuesIn(desktops),
                         [](const ::testing::TestParamInfo<OneDesktop>& desktop) { return desktop.param.name; });

}  // namespace
