// The collection's screens as a player reaches them with the keyboard, told apart by their
// pixels; the window keeps its initial size, so the canvas fills it at 1.5 times.
#pragma once

#include <functional>
#include <string>

#include "bench/pipeline/frame_watch.h"
#include "tests/x_driver/shell_screens.h"
#include "tests/x_driver/x_session.h"

namespace pipeline {

// In the order one run of the program visits them.
enum class Screen { Menu, Snake, Paused, GameOver, Tetromino, Pills, Bricks };
inline constexpr Screen allScreens[] = {Screen::Menu,      Screen::Snake, Screen::Paused, Screen::GameOver,
                                        Screen::Tetromino, Screen::Pills, Screen::Bricks};

std::string describe(Screen screen);
bool isPlaying(Screen screen);  // a game's clock runs on it

class CollectionScreens {
public:
    CollectionScreens(XSession& keys, FrameWatch& eyes) : keys_(keys), eyes_(eyes) {}

    bool showsMenu();
    // Brings the program from the screen before `screen` in allScreens to `screen`.
    bool advanceTo(Screen screen);
    // The screen as it was first reached, should play have changed it: Tetromino Drop's stack, which
    // grows under gravity by a piece every few seconds played, started again before it reaches the top.
    bool renew(Screen screen);
    // A playing screen paused with P, so that its clock stands still, and back again.
    bool pause();
    bool resume();

    // The window region of the second menu entry, and whether it is the selected one.
    static Region secondEntry();
    static bool secondEntrySelected(const Capture& entry);

private:
    // What a screen is told by: a CanvasShot mark or one of the games' own.
    using Sight = std::function<bool(const CanvasShot&)>;

    CanvasShot look();  // the whole window, in one capture
    bool tap(unsigned long keysym, const Sight& shown);
    bool select(int entry);
    bool start(int entry, const Sight& shown);
    bool leaveResult();
    bool startTetromino();  // from the menu, with a few pieces dropped

    XSession& keys_;    // sends to the focused window, and waits on the frames of the shown one
    FrameWatch& eyes_;  // reads the watched one
};

}  // namespace pipeline
