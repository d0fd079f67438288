#include "tests/x_driver/shell_screens.h"

#include <algorithm>

namespace {
constexpr float canvasWidth = 512, canvasHeight = 544;
}  // namespace

CanvasView CanvasView::ofWindow(int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const float scale = std::min(w / canvasWidth, h / canvasHeight);
    return {(w - canvasWidth * scale) * 0.5f, (h - canvasHeight * scale) * 0.5f, scale};
}

int countInCanvas(const Capture& shot, const CanvasView& view, float x0, float y0, float x1, float y1, Rgb colour) {
    return shot.countNear(view.windowX(x0), view.windowY(y0), view.windowX(x1), view.windowY(y1), colour, tolerance);
}

int canvasArea(const CanvasView& view, float x0, float y0, float x1, float y1) {
    return (view.windowX(x1) - view.windowX(x0)) * (view.windowY(y1) - view.windowY(y0));
}

bool CanvasShot::legible() const {
    if (shot_.width() == 0 || view_.scale < 1) return false;
    const int corner = area(4, 531, 50, 541);
    return count(4, 531, 50, 541, black) == corner || count(4, 531, 50, 541, pauseGrey) == corner;
}

bool CanvasShot::showsMenu() const {
    return count(0, 32, 512, 64, black) > 300 && count(4, 300, 508, 500, background) == area(4, 300, 508, 500);
}

bool CanvasShot::showsEmptyPlayfield() const {
    return count(4, 24, 508, 508, background) == area(4, 24, 508, 508) && count(0, 513, 512, 529, background) > 100 &&
           count(0, 529, 512, 543, background) > 100;
}

int CanvasShot::selectedEntry() const {
    for (int i = 0; i < menuEntryCount; ++i) {
        const float top = menuEntryTop(i);
        if (count(0, top + 4, 512, top + 28, selectedPurple) > 100) return i;
    }
    return -1;
}

bool CanvasShot::showsPause() const {
    return count(4, 300, 508, 508, pauseGrey) == area(4, 300, 508, 508) &&
           count(4, 520, 508, 540, pauseGrey) == area(4, 520, 508, 540) && count(0, 170, 512, 202, background) > 100;
}

bool CanvasShot::showsGameOver() const {
    // From below the frame-rate counter's corner.
    return count(0, 154, 512, 186, black) > 200 && count(4, 24, 508, 150, background) == area(4, 24, 508, 150) &&
           count(4, 230, 508, 508, background) == area(4, 230, 508, 508);
}

bool CanvasShot::showsFrameRateCounter() const { return count(16, 2, 200, 20, background) < area(16, 2, 200, 20) - 20; }
