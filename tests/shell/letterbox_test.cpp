/*
 * Checks where the canvas lands in windows of several sizes, and that the pointer, read through
 * raylib's mouse offset and scale, comes back in canvas coordinates. Each check sets the window
 * size, passes letterbox()'s rectangle to mapMouseToCanvas() and then reads GetMousePosition().
 */
#include <gtest/gtest.h>

#include "app/canvas.h"
#include "tests/stand_in/raylib_stand_in.h"
#include "tests/stand_in/raylib_values.h"

namespace {

struct WindowCase {
    int width, height;
    Rectangle dest;
    Vector2 windowPoint, canvasPoint;  // where a window pixel lands on the canvas
};

// In the 1000 x 816 window the window point (884, 816) gives ((884 - 116) / 1.5, 816 / 1.5) =
// (512, 544), one past the last canvas pixel: the far edges are exclusive.
TEST(Letterbox, ScalesTheCanvasByOneFactorAndCentresIt) {
    const WindowCase cases[] = {
        {768, 816, {0, 0, 768, 816}, {0, 0}, {0, 0}},
        {1000, 816, {116, 0, 768, 816}, {116, 0}, {0, 0}},
        {1000, 816, {116, 0, 768, 816}, {884, 816}, {512, 544}},
        {512, 1088, {0, 272, 512, 544}, {10, 272}, {10, 0}},
        {512, 544, {0, 0, 512, 544}, {511, 543}, {511, 543}},
        // dest.x is 0.5, but the offset is cut to a whole pixel before it is negated
        {769, 816, {0.5f, 0, 768, 816}, {3, 6}, {2, 4}},
    };
    for (const WindowCase& c : cases) {
        standIn::reset();
        standIn::input().screenWidth = c.width;
        standIn::input().screenHeight = c.height;
        const Rectangle dest = letterbox();
        EXPECT_FLOAT_EQ(dest.x, c.dest.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(dest.y, c.dest.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(dest.width, c.dest.width) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(dest.height, c.dest.height) << c.width << "x" << c.height;

        // The mapping is applied when the position is read, so the pointer can be placed after it
        // is set.
        mapMouseToCanvas(dest);
        standIn::input().windowMouse = c.windowPoint;
        const Vector2 p = GetMousePosition();
        EXPECT_NEAR(p.x, c.canvasPoint.x, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(p.y, c.canvasPoint.y, 1e-3) << c.width << "x" << c.height;
    }
}

// Positions in the bars are not clamped to the canvas: x 100 reads as (100 - 116) / 1.5, about
// -10.7, and x 900 as about 522.7.
TEST(Letterbox, PointsOutsideTheCanvasReadOutsideItsRange) {
    standIn::reset();
    standIn::input().screenWidth = 1000;
    standIn::input().screenHeight = 816;
    mapMouseToCanvas(letterbox());
    standIn::input().windowMouse = {100, 400};  // in the left bar
    EXPECT_LT(GetMousePosition().x, 0);
    standIn::input().windowMouse = {900, 400};  // in the right bar
    EXPECT_GE(GetMousePosition().x, 512);
}

}  // namespace
