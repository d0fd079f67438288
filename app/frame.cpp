#include "app/canvas.h"
#include "app/screens.h"
#include "app/shell.h"

namespace {

constexpr int fpsCounterX = 16;
constexpr int fpsCounterY = 0;
constexpr Color pausedBackground = DARKGRAY;

// The pause screen is grey all over, its status bar included; a game's playfield may have a
// colour of its own. Cleared so at once, neither is painted over a clear of another colour.
void clearCanvas(const Shell& shell) {
    if (shell.screen == ScreenState::Paused) {
        ClearBackground(pausedBackground);
        return;
    }
    ClearBackground(shell.screen == ScreenState::Playing ? shell.currentGame->background : RAYWHITE);
    drawStatusBar();
}

}  // namespace

void runScreen(Shell& shell) {
    switch (shell.screen) {
        case ScreenState::Menu:
            menuScreen(shell);
            break;
        case ScreenState::Playing:
            playingScreen(shell);
            break;
        case ScreenState::Paused:
            pausedScreen(shell);
            break;
        case ScreenState::GameOver:
            gameOverScreen(shell);
            break;
    }
}

void runFrame(Shell& shell) {
    shell.quitRequested = WindowShouldClose();
    mapMouseToCanvas(letterbox());

    BeginTextureMode(shell.canvas);
    clearCanvas(shell);
    runScreen(shell);
    if (IsKeyPressed(KEY_F)) shell.showFps = !shell.showFps;
    if (shell.showFps) DrawFPS(fpsCounterX, fpsCounterY);
    EndTextureMode();

    presentCanvas(shell.canvas);
}
