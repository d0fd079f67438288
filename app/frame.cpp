#include "app/frame.h"

#include "app/canvas.h"
#include "app/letterbox.h"
#include "app/screens.h"

namespace {

constexpr int fpsCounterX = 16;
constexpr int fpsCounterY = 0;

}  // namespace

void runFrame(Shell& shell) {
    shell.quitRequested = WindowShouldClose();
    mapMouseToCanvas(letterbox());

    BeginTextureMode(shell.canvas);
    ClearBackground(RAYWHITE);
    DrawRectangle(0, playfieldHeight, canvasWidth, statusBarHeight, BLACK);
    runScreen(shell);
    if (IsKeyPressed(KEY_F)) shell.showFps = !shell.showFps;
    if (shell.showFps) DrawFPS(fpsCounterX, fpsCounterY);
    EndTextureMode();

    const Rectangle dest = letterbox();
    BeginDrawing();
    ClearBackground(BLACK);
    // The negative height turns the render texture the right way up.
    const Rectangle source{0, 0, canvasWidth, -canvasHeight};
    DrawTexturePro(shell.canvas.texture, source, dest, Vector2{0, 0}, 0, RAYWHITE);
    EndDrawing();
}
