#include "app/canvas.h"

#include <algorithm>

#include "app/centred_text.h"
#include "app/screens.h"

namespace {

// Tops of the lines; the bar's own top row is 512.
constexpr float statusLineY = 513;
constexpr float playingHintY = 527;
constexpr float menuHintY = 520;
constexpr float lineSize = 16;

}  // namespace

void drawStatusBar() { DrawRectangle(0, statusBarTop, canvasWidth, statusBarHeight, BLACK); }

void drawStatusLine(const char* text) { drawCentredText(text, RAYWHITE, statusLineY, lineSize); }

void drawPlayingHint() { drawCentredText(shellText::playingHint, RAYWHITE, playingHintY, lineSize); }

void drawMenuHint() { drawCentredText(shellText::menuHint, RAYWHITE, menuHintY, lineSize); }

RenderTexture2D loadCanvas() {
    const RenderTexture2D canvas = LoadRenderTexture(canvasWidth, canvasHeight);
    SetTextureFilter(canvas.texture, TEXTURE_FILTER_BILINEAR);
    // raylib's default repeat wrap would blend the canvas's top and bottom rows into each other.
    SetTextureWrap(canvas.texture, TEXTURE_WRAP_CLAMP);
    return canvas;
}

Rectangle letterbox() {
    const auto sw = static_cast<float>(GetScreenWidth());
    const auto sh = static_cast<float>(GetScreenHeight());
    const float scale = std::min(sw * (1.0f / canvasWidth), sh / canvasHeight);
    const float width = scale * canvasWidth;
    const float height = scale * canvasHeight;
    return Rectangle{(sw - width) * 0.5f, (sh - height) * 0.5f, width, height};
}

void mapMouseToCanvas(Rectangle dest) {
    // The offsets are cut to whole pixels before they are negated.
    SetMouseOffset(-static_cast<int>(dest.x), -static_cast<int>(dest.y));
    const float s = 1 / (dest.width * (1.0f / canvasWidth));
    SetMouseScale(s, s);
}

void presentCanvas(const RenderTexture2D& canvas) {
    const Rectangle dest = letterbox();
    BeginDrawing();
    ClearBackground(BLACK);
    // The negative height turns the render texture the right way up.
    const Rectangle source{0, 0, canvasWidth, -canvasHeight};
    DrawTexturePro(canvas.texture, source, dest, Vector2{0, 0}, 0, RAYWHITE);
    EndDrawing();
}
