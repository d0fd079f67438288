// A player at the real program's window: finds it, tells the shell's screens apart at any window
// size, finds the way back to the menu from any screen and picks a game there, with a patience to
// suit the program (under valgrind a frame takes a good part of a second): the wall-clock time its
// window may take to appear, and the program time (XSession::waitFor) any other wait may take.
#pragma once

#include <chrono>
#include <string>

#include "tests/x_driver/running_program.h"
#include "tests/x_driver/shell_screens.h"
#include "tests/x_driver/x_session.h"

class Player {
public:
    Player(XSession& x, RunningProgram& program, std::chrono::milliseconds patience);

    bool waitForMenu();  // the window, whose frames are watched from then on, and its first menu frame
    Window window() const { return window_; }
    CanvasView view();  // at the window's current size
    CanvasShot look();
    bool running();
    bool waitFor(const std::function<bool()>& condition);  // for as long as the patience lasts
    // Taps the key until the condition holds: a screen may ignore a key for a while (the game
    // over, for half a second), so a tap is tried again after a third of the patience, long
    // enough for a late answer to have shown.
    bool tapUntil(unsigned long keysym, const std::function<bool()>& condition);

    // Two captures a moment apart, both legible and neither the menu: only then may Escape go
    // out, which on the menu would end the program.
    bool seenAwayFromMenu();
    // From any screen, with the focus given back to the window: Escape leaves a game or its
    // pause, Enter leaves the game-over screen.
    bool backToMenu();
    bool selectEntry(int index);           // on the menu, with the arrow keys
    bool resizeTo(int width, int height);  // true once the window has taken the size and been redrawn
    // Back on the menu, Down moves the selection: the program is alive and reads its input.
    bool answersInput();
    // For a look at what a failing run saw: the window as it is now, written to
    // /tmp/quillmoor-WHO-PID.ppm while the program runs. Returns the path.
    std::string keepPicture(const std::string& who);

private:
    // The frame the program may be drawing at the old size, the one that reads the new size, and
    // one more for a slow server.
    static constexpr int framesToRedraw = 3;

    XSession& x_;
    RunningProgram& program_;
    std::chrono::milliseconds patience_;
    Window window_ = 0;
};
