// The floor under the collection's frame: a bare raylib program with the same window (size,
// flags, minimum size, frame rate) and the same canvas (size, filter, wrap, letterboxed
// presentation), whose canvas holds nothing but its clear. Down changes the clear's colour, so
// that key latency can be measured on it as on the menu. On leaving it prints how many frames it
// presented.
#include <raylib.h>

#include <cstdio>

#include "app/canvas.h"
#include "app/letterbox.h"

namespace {

constexpr int windowWidth = canvasWidth * 3 / 2;
constexpr int windowHeight = canvasHeight * 3 / 2;
constexpr int targetFps = 144;

}  // namespace

int main() {
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
    InitWindow(windowWidth, windowHeight, "Quillmoor floor");
    if (!IsWindowReady()) return 1;
    SetWindowMinSize(canvasWidth, canvasHeight);
    SetExitKey(KEY_NULL);
    const RenderTexture2D canvas = LoadRenderTexture(canvasWidth, canvasHeight);
    SetTextureFilter(canvas.texture, TEXTURE_FILTER_BILINEAR);
    SetTextureWrap(canvas.texture, TEXTURE_WRAP_CLAMP);
    SetTargetFPS(targetFps);

    bool marked = false;
    long frames = 0;
    while (!WindowShouldClose()) {
        if (IsKeyPressed(KEY_DOWN)) marked = !marked;
        BeginTextureMode(canvas);
        ClearBackground(marked ? DARKPURPLE : RAYWHITE);
        EndTextureMode();
        const Rectangle dest = letterbox();
        BeginDrawing();
        ClearBackground(BLACK);
        DrawTexturePro(canvas.texture, Rectangle{0, 0, canvasWidth, -canvasHeight}, dest, Vector2{0, 0}, 0, RAYWHITE);
        EndDrawing();
        ++frames;
    }
    UnloadRenderTexture(canvas);
    CloseWindow();
    std::fprintf(stderr, "floor: %ld frames presented\n", frames);
    return 0;
}
