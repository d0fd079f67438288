/*
 * Picks the handler once per frame, so a screen change made by a handler shows from the next frame
 * on.
 */
#include "app/screens.h"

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
