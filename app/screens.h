// The four screen handlers. Each runs once per frame inside the canvas's texture mode, after
// the canvas has been cleared and given its status bar (the pause screen: cleared grey all over),
// and may decide the next screen.
#pragma once

#include "app/shell.h"

void menuScreen(Shell& shell);
void playingScreen(Shell& shell);
void pausedScreen(Shell& shell);
void gameOverScreen(Shell& shell);

// The handler of the current screen state.
void runScreen(Shell& shell);

// The whole canvas of the pause screen, which the frame clears to it.
inline constexpr Color pausedBackground = DARKGRAY;
