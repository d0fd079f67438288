#include "app/window.h"

#include "app/canvas.h"
#include "app/letterbox.h"

namespace {

constexpr int initialWidth = canvasWidth * 3 / 2;
constexpr int initialHeight = canvasHeight * 3 / 2;

}  // namespace

bool openWindow(const char* title) {
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
    InitWindow(initialWidth, initialHeight, title);
    if (!IsWindowReady()) return false;
    SetWindowMinSize(canvasWidth, canvasHeight);
    SetExitKey(KEY_NULL);  // Escape has the shell's own meanings
    return true;
}

RenderTexture2D loadCanvas() {
    const RenderTexture2D canvas = LoadRenderTexture(canvasWidth, canvasHeight);
    SetTextureFilter(canvas.texture, TEXTURE_FILTER_BILINEAR);
    // raylib's default repeat wrap would blend the canvas's top and bottom rows into each other.
    SetTextureWrap(canvas.texture, TEXTURE_WRAP_CLAMP);
    return canvas;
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
