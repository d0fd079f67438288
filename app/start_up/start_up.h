// The program's whole start-up, in its order: GLFW told to use X11, raylib's log held, the window
// fitted to the desktop and opened with the canvas and the font, raylib's own keys kept away; or,
// where no window opens, the user told why. Everything here that reaches GLFW or X11 directly,
// around raylib, is the program's alone, out of the libraries the rule tests link to the raylib
// stand-in.
#pragma once

#include "app/shell.h"

// False when no window could be opened; the user has been told why, on standard error.
bool startUp(Shell& shell);

// Tells a GLFW that was built for both Wayland and X11 (as Debian 13's and later releases' are)
// to use X11, before raylib initialises it. Without it, such a GLFW tries Wayland first, and
// libwayland prints an error on every start in a session without XDG_RUNTIME_DIR. A GLFW built
// for X11 alone, or one too old to choose, needs nothing. The bare programs measured beside the
// collection call it too.
void chooseX11Platform();
