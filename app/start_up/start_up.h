// The shell's part of start-up and teardown: acquiring and releasing the run's resources, window,
// canvas and font, through raylib alone.
#pragma once

#include "app/shell.h"
#include "app/start_up/window_fit.h"

// False when no window could be opened; then no further graphics call may be made.
bool startUp(Shell& shell, const WindowPlace& window);
void tearDown(Shell& shell);
