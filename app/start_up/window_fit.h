// Where the window opens and how large: 1.5 times the canvas where the desktop has room for it,
// else as large as fits, in the canvas's own shape, down to the canvas's size. The frame the
// window manager puts round it, title bar included, lies inside the work area whenever it fits,
// and its title bar stays on the screen where it does not. Once the window is shown, where the
// window manager framed or placed it otherwise than foreseen, it is fitted once more.
#pragma once

#include <optional>

// A rectangle of the screen, in screen pixels.
struct ScreenArea {
    int x, y, width, height;
    bool operator==(const ScreenArea&) const = default;
};

// The window manager's frame round the window's content: all zero without a window manager.
struct FrameExtents {
    int left, right, top, bottom;
    bool operator==(const FrameExtents&) const = default;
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

// The window for a desktop that could not be read: 768 x 816, placed by raylib.
extern const WindowPlace unfittedWindow;

WindowPlace fitWindow(const Desktop& desktop);

// What the program learns of its window once the window manager has shown it.
struct ShownWindow {
    Desktop desktop;     // the frame as the window manager publishes it now, else as known before
    ScreenArea content;  // where the window's content lies on the screen
    ScreenPoint asked;   // where the program asked it to go
};

// The window fitted again where its frame does not lie inside the work area; nothing where it
// does, or where the fit is where the window already is. A window manager that places windows
// itself keeps them where it put them, so such a window is fitted into the room from there to the
// work area's far edges.
std::optional<WindowPlace> refitShownWindow(const ShownWindow& shown);
