// One whole frame: input mapping, the current screen drawn into the canvas, the canvas
// presented letterboxed in the window.
#pragma once

#include "app/shell.h"

void runFrame(Shell& shell);
