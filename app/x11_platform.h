// The collection is an X11 program: its focus, close request and window tests are X11's.
#pragma once

// Tells a GLFW that was built for both Wayland and X11 (as Debian 13's and later releases' are)
// to use X11, before raylib initialises it. Without it, such a GLFW tries Wayland first, and
// libwayland prints an error on every start in a session without XDG_RUNTIME_DIR. A GLFW built
// for X11 alone, or one too old to choose, needs nothing.
void chooseX11Platform();
