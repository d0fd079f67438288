// Acquiring and releasing the run's resources: window, canvas and font.
#pragma once

#include "app/shell.h"

// False when no window could be opened; then no further graphics call may be made.
bool startUp(Shell& shell);
void tearDown(Shell& shell);
