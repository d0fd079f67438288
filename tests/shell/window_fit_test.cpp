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

}  // namespace
