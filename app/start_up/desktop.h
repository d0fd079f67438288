// What the desktop offers the window before it opens, read through GLFW: the primary monitor's
// work area, as the window manager publishes it (_NET_WORKAREA, the screen without its panels),
// and the frame it puts round a window like the program's, which it tells of a window not yet
// shown (_NET_REQUEST_FRAME_EXTENTS), so that the window opens once, at its size and place.
#pragma once

#include <optional>

#include "app/start_up/window_fit.h"

// Nothing when GLFW cannot start or finds no monitor: then raylib cannot open a window either.
// Starts GLFW, which raylib then finds started and goes on with.
std::optional<Desktop> readDesktop();
// The window fitted to the desktop read, or the unfitted one.
WindowPlace windowForThisDesktop();
