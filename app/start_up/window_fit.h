// Where the window opens and how large: 1.5 times the canvas where the desktop has room for it,
// else as large as fits, in the canvas's own shape, down to the canvas's size. The frame the
// window manager puts round it, title bar included, lies inside the work area whenever it fits,
// and its title bar stays on the screen where it does not.
#pragma once

#include <optional>

// A rectangle of the screen, in screen pixels.
struct ScreenArea {
    int x, y, width, height;
};

// The window manager's frame round the window's content: all zero without a window manager.
struct FrameExtents {
    int left, right, top, bottom;
};

// What the program reads of the desktop before its window opens.
struct Desktop {
    ScreenArea workArea;  // the monitor without the panels the window manager knows of
    FrameExtents frame;
};

struct ScreenPoint {
    int x, y;
};

// The window's content area; without a position raylib places it itself.
struct WindowPlace {
    int width, height;
    std::optional<ScreenPoint> at;
};

// The window for a desktop that could not be read: the size of old, placed by raylib.
extern const WindowPlace unfittedWindow;

WindowPlace fitWindow(const Desktop& desktop);
