// The window and the canvas presented in it, as the program opens and shows them; the bare
// program its frames are measured against opens and shows them the same way.
#pragma once

#include <raylib.h>

#include "app/start_up/window_fit.h"

inline constexpr int targetFps = 144;

// The window opened at the place given. False when no window could be opened; then no further
// graphics call may be made.
bool openWindow(const char* title, const WindowPlace& place);
RenderTexture2D loadCanvas();
// The canvas letterboxed into the black window, the frame ended.
void presentCanvas(const RenderTexture2D& canvas);
