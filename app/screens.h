// The four screen handlers. Each runs once per frame inside the canvas's texture mode, after
// the frame has cleared the canvas, and may decide the next screen.
#pragma once

#include "app/shell.h"

void menuScreen(Shell& shell);
void playingScreen(Shell& shell);
void pausedScreen(Shell& shell);
void gameOverScreen(Shell& shell);

// The handler of the current screen state.
void runScreen(Shell& shell);
