#include "app/window.h"

#include "app/canvas.h"
#include "app/letterbox.h"

bool openWindow(const char* title, const WindowPlace& place) {
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
    InitWindow(place.width, place.height, title);
    if (!IsWindowReady()) return false;
    // raylib centres the window's content on the work area, which leaves the title bar off a
    // screen with too little room; the place given has the whole frame in mind.
    if (place.at) SetWindowPosition(place.at->x, place.at->y);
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
