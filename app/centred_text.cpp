#include "app/centred_text.h"

#include "app/canvas.h"

Font uiFont{};

void drawCentredText(const char* text, Color colour, float y, float fontSize) {
    const float width = MeasureTextEx(uiFont, text, fontSize, 0).x;
    const float x = (canvasWidth - width) * 0.5f;
    DrawTextEx(uiFont, text, Vector2{x, y}, fontSize, 0, colour);
}
