#include "app/frame.h"

#include "app/letterbox.h"
#include "app/screens.h"
#include "app/window.h"

namespace {

constexpr int fpsCounterX = 16;
constexpr int fpsCounterY = 0;

}  // namespace

void runFrame(Shell& shell) {
    shell.quitRequested = WindowShouldClose();
    mapMouseToCanvas(letterbox());

    BeginTextureMode(shell.canvas);
    ClearBackground(RAYWHITE);
    drawStatusBar();
    runScreen(shell);
    if (IsKeyPressed(KEY_F)) shell.showFps = !shell.showFps;
    if (shell.showFps) DrawFPS(fpsCounterX, fpsCounterY);
    EndTextureMode();

    presentCanvas(shell.canvas);
}
