/*
 * Recognises the program's screens by counting pixels of known colours in rectangles given in
 * canvas coordinates. CanvasView maps the rectangles to window pixels, and CanvasShot compares the
 * count in each with its area or a threshold, as the mark's rule says.
 */
#include "tests/x_driver/shell_screens.h"

#include <algorithm>

CanvasView CanvasView::ofWindow(int width, int height) {
    using screenMarks::canvasHeight, screenMarks::canvasWidth;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // The smaller ratio fits both ways. In a window twice the canvas's width and three times its
    // height the scale is 2, and bars of half a canvas height lie above and below.
    const float scale = std::min(w / canvasWidth, h / canvasHeight);
    return {(w - canvasWidth * scale) * 0.5f, (h - canvasHeight * scale) * 0.5f, scale};
}

int countInCanvas(const Capture& shot, const CanvasView& view, float x0, float y0, float x1, float y1, Rgb colour) {
    return shot.countNear(view.windowX(x0), view.windowY(y0), view.windowX(x1), view.windowY(y1), colour, tolerance);
}

// The edges are cut to whole pixels before subtracting, the same ones countInCanvas uses, so a
// fully covered rectangle matches exactly. At offset 0 and scale 1.5, x from 1 to 4 becomes 1 to
// 6: 5 pixels, not 4.5.
int canvasArea(const CanvasView& view, float x0, float y0, float x1, float y1) {
    return (view.windowX(x1) - view.windowX(x0)) * (view.windowY(y1) - view.windowY(y0));
}

bool CanvasShot::holds(const CanvasMark& mark, float below) const {
    const float y0 = mark.y0 + below, y1 = mark.y1 + below;
    const int have = count(mark.x0, y0, mark.x1, y1, mark.colour);
    switch (mark.rule) {
        case MarkRule::All:
            return have == area(mark.x0, y0, mark.x1, y1);
        case MarkRule::More:
            return have > mark.count;
        case MarkRule::Lacking:
            // With an area of 100 and a count of 10, 89 matching pixels pass and 90 do not.
            return have < area(mark.x0, y0, mark.x1, y1) - mark.count;
    }
    return false;
}

template <std::size_t Count>
bool CanvasShot::holdsAll(const std::array<CanvasMark, Count>& marks, float below) const {
    return std::ranges::all_of(marks, [this, below](const CanvasMark& mark) { return holds(mark, below); });
}

bool CanvasShot::legible() const {
    if (shot_.width() == 0 || view_.scale < 1) return false;
    return std::ranges::any_of(screenMarks::legible, [this](const CanvasMark& mark) { return holds(mark); });
}

bool CanvasShot::showsMenu() const { return holdsAll(screenMarks::menu); }

bool CanvasShot::showsEmptyPlayfield() const {
    return count(4, 24, 508, 508, background) == area(4, 24, 508, 508) && count(0, 513, 512, 529, background) > 100 &&
           count(0, 529, 512, 543, background) > 100;
}

int CanvasShot::selectedEntry() const {
    // The marks are measured from an entry's top, so one table serves each entry; the first that
    // matches wins.
    for (int i = 0; i < menuEntryCount; ++i)
        if (holdsAll(screenMarks::selectedEntry, menuEntryTop(i))) return i;
    return -1;
}

bool CanvasShot::showsPause() const { return holdsAll(screenMarks::pause); }

bool CanvasShot::showsGameOver() const { return holdsAll(screenMarks::gameOver); }

bool CanvasShot::showsFrameRateCounter() const { return holdsAll(screenMarks::frameRateCounter); }
