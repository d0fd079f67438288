// The collection's screens as a player reaches them with the keyboard, told apart by their
// pixels; the window keeps its initial size, so the canvas fills it at 1.5 times.
#pragma once

#include <string>

#include "bench/pipeline/frame_watch.h"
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
    // A playing screen paused with P, so that its clock stands still, and back again.
    bool pause();
    bool resume();

    // The window region of the second menu entry, and whether it is the selected one.
    static Region secondEntry();
    static bool secondEntrySelected(const Capture& entry);

private:
    int count(float x0, float y0, float x1, float y1, Rgb colour);
    int area(float x0, float y0, float x1, float y1) const;
    bool filled(float x0, float y0, float x1, float y1, Rgb colour) {
        return count(x0, y0, x1, y1, colour) == area(x0, y0, x1, y1);
    }
    int selectedEntry();
    bool select(int entry);
    bool start(int entry, bool (CollectionScreens::*shown)());
    bool tap(unsigned long keysym, bool (CollectionScreens::*then)());
    bool leaveResult();

    bool showsSnake();
    bool showsPaused();
    bool showsGameOver();
    bool showsTetromino();
    bool showsStackedBlocks();
    bool showsPills();
    bool showsBricks();
    bool ballInFlight();

    XSession& keys_;    // sends to the focused window
    FrameWatch& eyes_;  // reads the watched one
};

}  // namespace pipeline
