/*
 * Fits the canvas into the window by its tighter side and undoes that placement for the mouse.
 */
#include "app/letterbox.h"

#include <algorithm>

#include "app/canvas.h"

Rectangle letterbox() {
    const auto sw = static_cast<float>(GetScreenWidth());
    const auto sh = static_cast<float>(GetScreenHeight());
    // A 1024 by 816 window gives min(2, 1.5) = 1.5: a canvas of 768 by 816 at x 128, y 0.
    const float scale = std::min(sw * (1.0f / canvasWidth), sh / canvasHeight);
    const float width = scale * canvasWidth;
    const float height = scale * canvasHeight;
    return Rectangle{(sw - width) * 0.5f, (sh - height) * 0.5f, width, height};
}

void mapMouseToCanvas(Rectangle dest) {
    // The offsets are cut to whole pixels before they are negated.
    SetMouseOffset(-static_cast<int>(dest.x), -static_cast<int>(dest.y));
    // There, window x 428 reads as (428 - 128) / 1.5 = 200.
    const float s = 1 / (dest.width * (1.0f / canvasWidth));
    SetMouseScale(s, s);
}
