// The collection is an X11 program: its focus, close request and window tests are X11's. These
// calls reach GLFW directly, around raylib, so only the program links them.
#pragma once

// Tells a GLFW that was built for both Wayland and X11 (as Debian 13's and later releases' are)
// to use X11, before raylib initialises it. Without it, such a GLFW tries Wayland first, and
// libwayland prints an error on every start in a session without XDG_RUNTIME_DIR. A GLFW built
// for X11 alone, or one too old to choose, needs nothing.
void chooseX11Platform();

// raylib acts on some keys by itself, as its build options say: its default build saves a
// screenshot into the working folder on F12 (with or without Ctrl), and the collection writes
// nothing to disk. Once the window is open, such keys are taken out of the window's key events
// before raylib's own handler sees them, so that no build of raylib can act on them.
void keepRaylibsOwnKeysAway();
