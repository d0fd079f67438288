// The program's whole start-up, in its order: GLFW told to use X11, raylib's log held, the
// window fitted to the desktop and opened with the canvas and the font, raylib's own keys kept
// away. Everything in it that reaches GLFW or X11 directly is the program's alone, out of the
// libraries the rule tests link to the raylib stand-in.
#pragma once

#include "app/shell.h"

// False when no window could be opened; the user has been told why, on standard error.
bool startUpOnTheDesktop(Shell& shell);
