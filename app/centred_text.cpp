/*
 * Draws text with the shared font at zero letter spacing, the same spacing it is measured with, so
 * the centring holds.
 */
#include "app/centred_text.h"

#include "app/canvas.h"

namespace {

constexpr float statusLineY = 513;
constexpr float statusLineSize = 16;

}  // namespace

Font uiFont{};

void drawCentredText(const char* text, Color colour, float y, float fontSize) {
    const float width = MeasureTextEx(uiFont, text, fontSize, 0).x;
    // Text wider than the canvas gets a negative x and overhangs both sides equally.
    const float x = (canvasWidth - width) * 0.5f;
    DrawTextEx(uiFont, text, Vector2{x, y}, fontSize, 0, colour);
}

void drawStatusLine(const char* text) { drawCentredText(text, RAYWHITE, statusLineY, statusLineSize); }
