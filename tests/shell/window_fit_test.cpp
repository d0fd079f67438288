// The window's size and place on desktops from a large screen to one too small for the canvas,
// with and without a window manager's frame and panels.
#include "app/start_up/window_fit.h"

#include <gtest/gtest.h>

namespace {

constexpr FrameExtents noFrame{0, 0, 0, 0};
constexpr FrameExtents titled{1, 1, 20, 5};  // a title bar above, a grip below, thin sides

struct Case {
    const char* desktop;
    ScreenArea workArea;
    FrameExtents frame;
    int width, height, x, y;  // the content area expected
};

const Case cases[] = {
    // Where 768 × 816 fits with its frame, it opens at that size, where raylib centres it.
    {"1280x1024 without a window manager", {0, 0, 1280, 1024}, noFrame, 768, 816, 256, 104},
    {"1280x1024 with a frame and a bottom panel", {0, 0, 1280, 992}, titled, 768, 816, 256, 88},
    // Where raylib's place would put the title bar above the work area, the frame is centred.
    {"a work area just tall enough", {0, 0, 1000, 841}, titled, 768, 816, 116, 20},
    // Else the largest of the canvas's shape (16 : 17) that fits.
    {"a work area a row too short", {0, 0, 1000, 840}, titled, 752, 799, 124, 20},
    {"1366x768 without a window manager", {0, 0, 1366, 768}, noFrame, 720, 765, 323, 1},
    {"1366x768 with a frame and a bottom panel", {0, 0, 1366, 736}, titled, 656, 697, 355, 27},
    {"1280x720 with a frame and a top panel", {0, 28, 1280, 692}, titled, 624, 663, 328, 50},
    {"a second monitor to the right", {1920, 0, 1366, 768}, noFrame, 720, 765, 2243, 1},
    // Bound by width: the frame's sides leave 766 of a portrait screen's 768.
    {"768x1024 portrait with a frame and a bottom panel", {0, 0, 768, 992}, titled, 752, 799, 8, 96},
    // Never below the canvas's size; where even that does not fit, the title bar and the
    // window's left edge stay on the screen.
    {"640x480 with a frame", {0, 0, 640, 480}, titled, 512, 544, 64, 20},
    {"a work area narrower than the canvas", {10, 0, 500, 900}, noFrame, 512, 544, 10, 178},
    {"a work area not read (zero)", {0, 0, 0, 0}, noFrame, 512, 544, 0, 0},
};

// The frame, where it fits, lies inside the work area; where it is too tall, its title bar is at the
// work area's top.
void expectFrameInside(const Case& c, const WindowPlace& place) {
    const int frameWidth = place.width + c.frame.left + c.frame.right;
    const int frameHeight = place.height + c.frame.top + c.frame.bottom;
    const int left = place.at->x - c.frame.left, top = place.at->y - c.frame.top;
    if (frameWidth <= c.workArea.width) {
        EXPECT_GE(left, c.workArea.x) << c.desktop;
        EXPECT_LE(left + frameWidth, c.workArea.x + c.workArea.width) << c.desktop;
    }
    if (frameHeight <= c.workArea.height) {
        EXPECT_GE(top, c.workArea.y) << c.desktop;
        EXPECT_LE(top + frameHeight, c.workArea.y + c.workArea.height) << c.desktop;
    } else {
        EXPECT_EQ(top, c.workArea.y) << c.desktop << ": the title bar at the top of the work area";
    }
}

TEST(WindowFit, TheWindowTakesTheLargestCanvasShapeThatFitsWithItsFrameInsideTheWorkArea) {
    for (const Case& c : cases) {
        const WindowPlace place = fitWindow(Desktop{c.workArea, c.frame});
        EXPECT_EQ(place.width, c.width) << c.desktop;
        EXPECT_EQ(place.height, c.height) << c.desktop;
        ASSERT_TRUE(place.at.has_value()) << c.desktop;
        EXPECT_EQ(place.at->x, c.x) << c.desktop;
        EXPECT_EQ(place.at->y, c.y) << c.desktop;
        EXPECT_EQ(place.width * 544, place.height * 512) << c.desktop << ": the canvas's shape, shown without bars";
        expectFrameInside(c, place);
    }
}

// Once shown: a window manager that frames the window only then (Window Maker, fvwm), or one that
// places it itself, below its own panel (weston).
struct ShownCase {
    const char* desktop;
    ShownWindow shown;
    std::optional<WindowPlace> expected;
};

const ShownCase shownCases[] = {
    {"where the frame foreseen lies inside, nothing moves",
     {{{0, 0, 1366, 736}, titled}, {355, 27, 656, 697}, {355, 27}},
     std::nullopt},
    {"a frame set only once shown, the title bar above the screen",
     {{{0, 0, 1366, 768}, {1, 1, 24, 9}}, {324, 2, 720, 765}, {323, 1}},
     WindowPlace{688, 731, ScreenPoint{339, 26}}},
    {"a frame set once shown in a work area narrower than the screen",
     {{{0, 0, 1246, 768}, {5, 5, 23, 5}}, {263, 1, 720, 765}, {263, 1}},
     WindowPlace{688, 731, ScreenPoint{279, 27}}},
    {"placed below a panel elsewhere than asked, without a frame published",
     {{{0, 0, 1366, 768}, noFrame}, {591, 91, 720, 765}, {323, 1}},
     WindowPlace{624, 663, ScreenPoint{666, 98}}},
    {"a netbook's work area too short even for the canvas's size: the title bar already at the top",
     {{{0, 0, 1024, 568}, titled}, {256, 20, 512, 544}, {256, 20}},
     std::nullopt},
    {"placed where it fits, elsewhere than asked: nothing moves",
     {{{0, 0, 1920, 1080}, noFrame}, {591, 91, 768, 816}, {576, 132}},
     std::nullopt},
};

TEST(WindowFit, AShownWindowWhoseFrameDoesNotFitIsFittedWhereItsWindowManagerKeepsIt) {
    for (const ShownCase& c : shownCases) {
        const std::optional<WindowPlace> place = refitShownWindow(c.shown);
        ASSERT_EQ(place.has_value(), c.expected.has_value()) << c.desktop;
        if (!place) continue;
        EXPECT_EQ(place->width, c.expected->width) << c.desktop;
        EXPECT_EQ(place->height, c.expected->height) << c.desktop;
        ASSERT_TRUE(place->at.has_value()) << c.desktop;
        EXPECT_EQ(place->at->x, c.expected->at->x) << c.desktop;
        EXPECT_EQ(place->at->y, c.expected->at->y) << c.desktop;
    }
}

}  // namespace
