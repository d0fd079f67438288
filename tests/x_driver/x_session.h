// A test's side of the X connection: finds the program's window, reads its pixels and sends it
// real input through XTest, as a player's keyboard and mouse would. Taps and waits are paced by
// the frames the watched window presents, so that a slow frame neither drops a tap nor ends a
// wait early; the wall clock only guards against a program that presents nothing any more.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/x_driver/capture.h"
#include "tests/x_driver/x_connection.h"

// A rectangle of the screen, in screen pixels.
struct ScreenRect {
    int x, y, width, height;
};

// The window rectangle at (x, y) of that size, read over the connection; empty when it cannot be
// read (not wholly on the screen).
Capture captureOf(Display* display, Window window, int x, int y, int width, int height);

class XSession {
public:
    // Connects to the display named, or to $DISPLAY; throws without DAMAGE.
    explicit XSession(const std::string& displayName = {});
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The mapped top-level window of the process, once it has one, in a window manager's frame or not.
    std::optional<Window> windowOf(pid_t pid);
    std::string title(Window window);
    std::string windowClass(Window window);  // the class half of WM_CLASS, which desktops match
    void size(Window window, int& width, int& height);
    void minimumSize(Window window, int& width, int& height);
    void screenSize(int& width, int& height);  // of the display; a window beyond it cannot be read whole
    ScreenRect placeOf(Window window);         // where the window's own area lies on the screen
    // The window manager's frame round the window, title bar included, as it publishes it
    // (_NET_FRAME_EXTENTS): the window itself where it publishes none. Not the frame window's
    // geometry, which may hold invisible shadows.
    ScreenRect frameOf(Window window);
    // The screen without the panels, as the window manager publishes it (_NET_WORKAREA); the
    // whole screen without a window manager.
    ScreenRect workArea();
    Capture capture(Window window);

    // The window whose frames pace taps and waits from now on: the program's, once found.
    void watchFrames(Window window);
    // Until `frames` frames have been presented from now on; false when the guard ran out first.
    bool awaitFrames(int frames);
    // Polls the condition, after frames presented, until it holds or `programTime` of the
    // program's own time has passed: the server's time between frames, each counted up to the
    // quarter second the shell passes at most, so a stalled frame cannot use up the wait. A minute
    // without any frame is taken for a hung program. Without a watched window, polls for
    // `programTime` of wall time.
    bool waitFor(const std::function<bool()>& condition,
                 std::chrono::milliseconds programTime = std::chrono::seconds(10));
    void letRun(std::chrono::milliseconds programTime);  // until that much of its time has passed

    // raylib samples key and button states once a frame, so a tap stays down until the program
    // has presented framesHeld frames after the press, and up as long after the release.
    void tapKey(unsigned long keysym);
    void tapKeyWith(unsigned long modifier, unsigned long keysym);  // the key tapped while the modifier is held
    // For holds and chords of the caller's own; returns the server's time of the event.
    Time setKey(unsigned long keysym, bool down);
    void setButton(bool down);                      // the left button, at the pointer
    void movePointer(Window window, int x, int y);  // window pixels, seen by a frame before it returns
    void click(Window window, int x, int y);
    void resize(Window window, int width, int height);
    // Whether another client holds the keyboard: a window manager's menu open, say.
    bool keyboardHeldElsewhere();
    void focusElsewhere();
    void focus(Window window);         // raised too, over anything of ours
    void requestClose(Window window);  // the desktop's polite close request

    // The server's clock, read through a property change on a window of ours.
    Time serverNow();

    static constexpr int framesHeld = 2;

private:
    template <typename SetDown>
    void tap(SetDown setDown);
    void touchClock();    // a property change on our clock window, not yet sent
    Time clockTouched();  // the server's time of that change, once it comes back

    XConnection connection_;
    Display* display_;
    PresentedFrames* frames_;
    Window clockWindow_ = 0;
    Atom clock_ = 0;
    Window decoy_ = 0;  // a window of ours that can take the focus
};

// Polls until the condition holds or the wall-clock time is up; true when it held. For waits
// before there is a window to watch.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));
