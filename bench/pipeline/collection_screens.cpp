#include "bench/pipeline/collection_screens.h"

#include <X11/keysym.h>

#include <chrono>

#include "bench/pipeline/pictures.h"

namespace pipeline {
namespace {

constexpr float scale = 1.5f;  // the canvas in the window at its initial size

constexpr Rgb background = canvasBackground;
constexpr Rgb black = canvasBlack;
constexpr Rgb purple = canvasPurple;  // also locked Tetromino blocks
constexpr Rgb grey{77, 77, 77};       // walls, the Tetromino playfield, the pause screen
constexpr Rgb ballGreen{0, 152, 45};

constexpr int hardDrops = 3;  // enough blocks to show, few enough that the game goes on

int px(float canvas) { return static_cast<int>(canvas * scale); }

Region canvasRegion(float x0, float y0, float x1, float y1) {
    return Region{px(x0), px(y0), px(x1) - px(x0), px(y1) - px(y0)};
}

}  // namespace

std::string describe(Screen screen) {
    switch (screen) {
        case Screen::Menu:
            return "menu";
        case Screen::Snake:
            return "Snake, before its first key";
        case Screen::Paused:
            return "paused (Snake)";
        case Screen::GameOver:
            return "game over (Snake)";
        case Screen::Tetromino:
            return "Tetromino Drop, blocks on the board";
        case Screen::Pills:
            return "Pills & Viruses";
        case Screen::Bricks:
            return "Bricks & Paddle, ball in flight";
    }
    return "";
}

bool isPlaying(Screen screen) {
    return screen == Screen::Snake || screen == Screen::Tetromino || screen == Screen::Pills ||
           screen == Screen::Bricks;
}

int CollectionScreens::count(float x0, float y0, float x1, float y1, Rgb colour) {
    const Capture c = eyes_.grab(canvasRegion(x0, y0, x1, y1));
    return c.countNear(0, 0, c.width(), c.height(), colour, colourTolerance);
}

int CollectionScreens::area(float x0, float y0, float x1, float y1) const {
    const Region r = canvasRegion(x0, y0, x1, y1);
    return r.width * r.height;
}

bool CollectionScreens::showsMenu() {
    return count(0, 32, 512, 64, black) > 300 && filled(4, 300, 508, 500, background);
}

Region CollectionScreens::secondEntry() { return canvasRegion(0, 164, 512, 188); }

bool CollectionScreens::secondEntrySelected(const Capture& entry) {
    return entry.countNear(0, 0, entry.width(), entry.height(), purple, colourTolerance) > 100;
}

int CollectionScreens::selectedEntry() {
    for (int i = 0; i < 4; ++i) {
        const float top = 128 + 32 * static_cast<float>(i);
        if (count(0, top + 4, 512, top + 28, purple) > 100) return i;
    }
    return -1;
}

// The walls round an open field.
bool CollectionScreens::showsSnake() {
    return count(0, 0, 512, 16, grey) > area(0, 0, 512, 16) * 9 / 10 &&
           count(16, 16, 496, 496, background) > area(16, 16, 496, 496) / 2;
}
bool CollectionScreens::showsPaused() { return filled(4, 300, 508, 508, grey) && filled(4, 520, 508, 540, grey); }
bool CollectionScreens::showsGameOver() {
    return count(0, 154, 512, 186, black) > 200 && filled(4, 4, 508, 150, background);
}
// The empty board below where the pieces come in, on the grey playfield.
bool CollectionScreens::showsTetromino() {
    return filled(180, 200, 332, 380, background) && filled(4, 4, 170, 500, grey);
}
bool CollectionScreens::showsStackedBlocks() { return count(176, 96, 336, 384, purple) > 1000; }
bool CollectionScreens::showsPills() {
    return filled(4, 24, 508, 508, background) && count(0, 513, 512, 543, background) > 100;
}
bool CollectionScreens::showsBricks() { return filled(0, 0, 512, 120, black) && !filled(4, 260, 508, 360, background); }
bool CollectionScreens::ballInFlight() { return count(264, 483, 282, 499, ballGreen) == 0; }

bool CollectionScreens::tap(unsigned long keysym, bool (CollectionScreens::*then)()) {
    keys_.tapKey(keysym);
    return waitFor([&] { return (this->*then)(); }, std::chrono::seconds(10));
}

// The result ignores Enter for its first half second, so a press too soon is made again.
bool CollectionScreens::leaveResult() {
    for (int press = 0; press < 3; ++press) {
        keys_.tapKey(XK_Return);
        if (waitFor([&] { return showsMenu(); }, std::chrono::seconds(2))) return true;
    }
    return false;
}

bool CollectionScreens::select(int entry) {
    for (int presses = 0; presses < 4 && selectedEntry() != entry; ++presses) {
        const int before = selectedEntry();
        keys_.tapKey(XK_Down);
        if (!waitFor([&] { return selectedEntry() != before; }, std::chrono::seconds(5))) return false;
    }
    return selectedEntry() == entry;
}

bool CollectionScreens::start(int entry, bool (CollectionScreens::*shown)()) {
    return select(entry) && tap(XK_Return, shown);
}

bool CollectionScreens::advanceTo(Screen screen) {
    switch (screen) {
        case Screen::Menu:
            return showsMenu();
        case Screen::Snake:
            return start(0, &CollectionScreens::showsSnake);
        case Screen::Paused:
            return tap(XK_p, &CollectionScreens::showsPaused);
        case Screen::GameOver:
            // Straight ahead to the left until it runs into a wall or an obstacle.
            return tap(XK_p, &CollectionScreens::showsSnake) && tap(XK_Left, &CollectionScreens::showsGameOver);
        case Screen::Tetromino:
            if (!leaveResult() || !start(1, &CollectionScreens::showsTetromino)) return false;
            for (int drop = 0; drop <= hardDrops; ++drop) keys_.tapKey(XK_space);  // the first one starts
            return waitFor([&] { return showsStackedBlocks(); }, std::chrono::seconds(10));
        case Screen::Pills:
            return tap(XK_Escape, &CollectionScreens::showsMenu) && start(2, &CollectionScreens::showsPills);
        case Screen::Bricks:
            return tap(XK_Escape, &CollectionScreens::showsMenu) && start(3, &CollectionScreens::showsBricks) &&
                   tap(XK_space, &CollectionScreens::ballInFlight);
    }
    return false;
}

bool CollectionScreens::pause() { return tap(XK_p, &CollectionScreens::showsPaused); }

bool CollectionScreens::resume() {
    keys_.tapKey(XK_p);
    return waitFor([&] { return !showsPaused(); }, std::chrono::seconds(10));
}

}  // namespace pipeline
