// What the X display and its window manager tell the program, asked over an X connection of the
// program's own so that GLFW's events are left alone: the frame round the window and its place.
// Nothing here waits on the window manager without a bound:
// some offer an answer they never give (Fluxbox the frame of a window not yet shown).
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "app/start_up/window_fit.h"

// The frame the window manager would put round a window like the program's, asked of a window
// never shown (_NET_REQUEST_FRAME_EXTENTS); nothing when it does not offer to tell, or has not
// told within a quarter second.
std::optional<FrameExtents> frameBeforeShowing(Display* display);
// The frame it has put round the window, once it has published it (_NET_FRAME_EXTENTS).
std::optional<FrameExtents> publishedFrame(Display* display, Window window);
// Where the window's content lies on the screen; nothing once the window is gone.
std::optional<ScreenArea> contentOnScreen(Display* display, Window window);
