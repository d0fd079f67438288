// What the desktop offers the window, read through GLFW and the window manager: before the window
// opens, the primary monitor's work area (_NET_WORKAREA, the screen without its panels; the
// screen where none is published) and the frame the window manager says it puts round a window
// like the program's, so that the window opens once, at its size and place; once it is shown,
// the frame the window manager has put round it and the place it has given it, so that a window
// that does not fit after all is fitted once, in its first frames; and where no window opens,
// why.
#pragma once

#include <optional>
#include <string>

#include "app/start_up/window_fit.h"

// Nothing when GLFW cannot start or finds no monitor: then raylib cannot open a window either.
// Starts GLFW, which raylib then finds started and goes on with.
std::optional<Desktop> readDesktop();
// The window fitted to the desktop read, or the unfitted one; remembered for fitShownWindow.
WindowPlace windowForThisDesktop();
// Called once a frame from the window's first on: watches how the window manager shows the
// window and fits it once where its frame does not lie inside the work area. Does nothing once
// that is decided, a second or less after the window was shown.
void fitShownWindow();

// Why no window could be opened, as far as the X display named by DISPLAY tells, in one line for
// the user: no display named (in a Wayland session: no Xwayland), the display unreachable, or no
// OpenGL (GLX) on it. It asks Xlib, not raylib: after a failed InitWindow no further raylib call
// may be made.
std::string whyNoWindow();
