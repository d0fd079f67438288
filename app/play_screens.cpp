// The screens of a game under way: playing, paused and game over.
#include <raylib.h>

#include "app/canvas.h"
#include "app/centred_text.h"
#include "app/screens.h"

namespace {

// raylib does not cap the frame time: a longer frame carries a stall of the machine, and is
// paused rather than played unseen.
constexpr float longestPlayedFrame = 0.25f;
// Enter and Space also play some games, so the result stands this long before they leave it.
constexpr float resultReadingTime = 0.5f;

void endGame(Shell& shell) {
    shell.screen = ScreenState::GameOver;
    shell.gameOverShownTime = 0;
    shell.gameOverPresented = false;
}

}  // namespace

void playingScreen(Shell& shell) {
    drawPlayingHint();
    const GameModule& game = *shell.currentGame;
    // The long frame pauses before update runs, P and the focus only after it.
    if (GetFrameTime() > longestPlayedFrame) {  // NOLINT(bugprone-branch-clone)
        shell.screen = ScreenState::Paused;
    } else if (game.update(game.state)) {
        endGame(shell);
    } else if (IsKeyPressed(KEY_P) || !IsWindowFocused()) {
        shell.screen = ScreenState::Paused;
    } else if (IsKeyPressed(KEY_ESCAPE)) {
        shell.screen = ScreenState::Menu;
    }
    game.draw(game.state);
}

void pausedScreen(Shell& shell) {
    drawCentredText(shellText::paused, RAYWHITE, 170, 32);
    drawCentredText(shellText::pausedHint, RAYWHITE, 202, 16);
    drawCentredText(shell.currentGame->pauseText(shell.currentGame->state), RAYWHITE, 218, 16);
    if (IsKeyPressed(KEY_P) || IsKeyPressed(KEY_ESCAPE)) shell.screen = ScreenState::Playing;
}

void gameOverScreen(Shell& shell) {
    // A frame time is the length of the frame before, which in the first frame still drew the game.
    if (shell.gameOverPresented) shell.gameOverShownTime += GetFrameTime();
    shell.gameOverPresented = true;
    drawCentredText(shellText::gameOver, BLACK, 154, 32);
    drawCentredText(shell.currentGame->gameOverText(shell.currentGame->state), BLACK, 186, 16);
    drawCentredText(shellText::gameOverHint, BLACK, 202, 16);
    const bool readLongEnough = shell.gameOverShownTime >= resultReadingTime;
    if (readLongEnough && (IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_SPACE))) shell.screen = ScreenState::Menu;
}
