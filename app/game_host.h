// The shell as a game sees it, and all that a game includes of app/: the contract the shell runs
// it through, centred text, the status line and the canvas's size. The shell, in turn, includes
// the games in app/game_table.h only.
#pragma once

#include "app/canvas.h"
#include "app/centred_text.h"
#include "app/game_module.h"
