// The window and the canvas presented in it, as the program opens and shows them; the bare
// program its frames are measured against opens and shows them the same way.
#pragma once

#include <raylib.h>

inline constexpr int targetFps = 144;

// False when no window could be opened; then no further graphics call may be made.
bool openWindow(const char* title);
RenderTexture2D loadCanvas();
// The canvas letterboxed into the black window, the frame ended.
void presentCanvas(const RenderTexture2D& canvas);
