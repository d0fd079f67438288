// A test's side of the X connection: finds the program's window, reads its pixels and sends it
// real input through XTest, as a player's keyboard and mouse would.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Rgb {
    int r, g, b;
};

// One capture of a window's contents.
class Capture {
public:
    Capture(int width, int height, std::vector<Rgb> pixels);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Pixels within tolerance of colour in the window rectangle [x0, x1) × [y0, y1).
    int countNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance) const;
    void saveAsPpm(const std::string& path) const;  // for a look at what a failing run saw

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

class XSession {
public:
    XSession();  // connects to $DISPLAY
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The mapped top-level window of the process, once it has one.
    std::optional<Window> windowOf(pid_t pid);
    std::string title(Window window);
    std::string windowClass(Window window);  // the class half of WM_CLASS, which desktops match
    void size(Window window, int& width, int& height);
    void minimumSize(Window window, int& width, int& height);
    void screenSize(int& width, int& height);  // of the display; a window beyond it cannot be read whole
    Capture capture(Window window);

    void tapKey(unsigned long keysym);                              // held 100 ms or the set hold, as raylib needs
    void tapKeyWith(unsigned long modifier, unsigned long keysym);  // the key tapped while the modifier is held
    void setKey(unsigned long keysym, bool down);                   // for holds and chords of the caller's own
    void setButton(bool down);                                      // the left button, at the pointer
    void setHold(std::chrono::milliseconds hold);                   // for taps and clicks; longer for a slow program
    void movePointer(Window window, int x, int y);                  // window pixels
    void click(Window window, int x, int y);
    void resize(Window window, int width, int height);
    void focusElsewhere();
    void focus(Window window);
    void requestClose(Window window);  // the desktop's polite close request

private:
    Display* display_{nullptr};
    Window decoy_ = 0;  // a window of ours that can take the focus
    std::chrono::milliseconds hold_{100};
};

// Polls until the condition holds or the time is up; true when it held.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));
