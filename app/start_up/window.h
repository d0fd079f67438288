// The run's window with its canvas and font, through raylib alone: opened at the place given at
// start, closed at teardown. The bare program the collection's frames are measured against opens
// its window the same way.
#pragma once

#include "app/shell.h"
#include "app/start_up/window_fit.h"

inline constexpr int targetFps = 144;

// The window alone, at the place given. False when no window could be opened; then no further
// graphics call may be made.
bool openWindow(const char* title, const WindowPlace& place);
// The program's window, then its canvas and font, and the frame rate set; false as openWindow.
bool openWindowWithCanvasAndFont(Shell& shell, const WindowPlace& place);
// The font, the canvas, then the window released.
void tearDown(Shell& shell);
