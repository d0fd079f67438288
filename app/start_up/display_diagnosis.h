// Why no window could be opened, as far as the X display named by DISPLAY tells. It asks Xlib,
// not raylib: after a failed InitWindow no further raylib call may be made.
#pragma once

#include <string>

// One line for the user: no display named (in a Wayland session: no Xwayland), the display
// unreachable, or no OpenGL (GLX) on it.
std::string whyNoWindow();
