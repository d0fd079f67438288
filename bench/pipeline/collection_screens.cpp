/*
 * Walks the program through its screens by sending keys and judging the outcome from the window's
 * pixels. advanceTo chooses the steps for a screen, and the sight functions decide from one
 * CanvasShot whether the expected picture is up. A step that needs a new screen waits until it
 * shows, so that its key does not land on the old one. The steps for a screen begin where those
 * for the one before it ended, so the order of visits matters.
 */
#include "bench/pipeline/collection_screens.h"

#include <X11/keysym.h>

#include <chrono>

namespace pipeline {
namespace {

// The window at its initial size.
constexpr int windowWidth = 768, windowHeight = 816;
// Fixed for the initial size: 768 window pixels at 1.5 times are 512 canvas pixels across. A
// resized window would put every sight's coordinates in the wrong place.
const CanvasView view = CanvasView::ofWindow(windowWidth, windowHeight);

constexpr int hardDrops = 3;  // enough blocks to show, few enough that the game goes on

Region canvasRegion(float x0, float y0, float x1, float y1) {
    const int left = view.windowX(x0), top = view.windowY(y0);
    return Region{left, top, view.windowX(x1) - left, view.windowY(y1) - top};
}

// Exact: a single pixel of another colour in the rectangle makes it false.
bool filled(const CanvasShot& s, float x0, float y0, float x1, float y1, Rgb colour) {
    return s.count(x0, y0, x1, y1, colour) == s.area(x0, y0, x1, y1);
}

// The walls round an open field.
bool showsSnake(const CanvasShot& s) {
    // Shares rather than exact counts, so that the snake and obstacles inside the field do not
    // spoil the match.
    return s.count(0, 0, 512, 16, playfieldGrey) > s.area(0, 0, 512, 16) * 9 / 10 &&
           s.count(16, 16, 496, 496, background) > s.area(16, 16, 496, 496) / 2;
}
// The empty board below where the pieces come in, on the grey playfield.
bool showsTetromino(const CanvasShot& s) {
    return filled(s, 180, 200, 332, 380, background) && filled(s, 4, 4, 170, 500, playfieldGrey);
}
bool showsStackedBlocks(const CanvasShot& s) { return s.count(176, 96, 336, 384, lockedPurple) > 1000; }
bool showsBricks(const CanvasShot& s) {
    return filled(s, 0, 0, 512, 120, black) && !filled(s, 4, 260, 508, 360, background);
}
// Judged by the green missing from the ball's place before launch, which also holds on other
// screens; advanceTo therefore asks only after showsBricks has matched.
bool ballInFlight(const CanvasShot& s) { return s.count(264, 483, 282, 499, ballGreen) == 0; }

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

CanvasShot CollectionScreens::look() { return CanvasShot(eyes_.grab(Region{0, 0, windowWidth, windowHeight}), view); }

bool CollectionScreens::showsMenu() { return look().showsMenu(); }

// The selected entry's mark, read in the second entry.
Region CollectionScreens::secondEntry() {
    // The mark's coordinates count from the top of its entry, so adding menuEntryTop(1) moves it
    // to the second one.
    const CanvasMark& mark = screenMarks::selectedEntry[0];
    const float top = menuEntryTop(1);
    return canvasRegion(mark.x0, top + mark.y0, mark.x1, top + mark.y1);
}

bool CollectionScreens::secondEntrySelected(const Capture& entry) {
    const CanvasMark& mark = screenMarks::selectedEntry[0];
    return entry.countNear(0, 0, entry.width(), entry.height(), mark.colour, tolerance) > mark.count;
}

// A sight that already holds on the old screen would end the wait before the key has acted, so
// `shown` has to tell the two screens apart.
bool CollectionScreens::tap(unsigned long keysym, const Sight& shown) {
    keys_.tapKey(keysym);
    return keys_.waitFor([&] { return shown(look()); }, std::chrono::seconds(10));
}

// The result ignores Enter for its first half second, so a press too soon is made again.
bool CollectionScreens::leaveResult() {
    for (int press = 0; press < 3; ++press) {
        // Pressed again only if the menu has not shown within two seconds, because Enter on the
        // menu starts the selected game.
        keys_.tapKey(XK_Return);
        if (keys_.waitFor([&] { return showsMenu(); }, std::chrono::seconds(2))) return true;
    }
    return false;
}

bool CollectionScreens::select(int entry) {
    for (int presses = 0; presses < 4; ++presses) {
        const int before = look().selectedEntry();
        if (before == entry) return true;
        keys_.tapKey(XK_Down);
        // Waiting for the mark to move keeps one press from being judged twice. From entry 0 to
        // entry 2, two presses are sent and the third turn returns true.
        if (!keys_.waitFor([&] { return look().selectedEntry() != before; }, std::chrono::seconds(5))) return false;
    }
    return look().selectedEntry() == entry;
}

bool CollectionScreens::start(int entry, const Sight& shown) { return select(entry) && tap(XK_Return, shown); }

bool CollectionScreens::advanceTo(Screen screen) {
    switch (screen) {
        case Screen::Menu:
            return showsMenu();
        case Screen::Snake:
            return start(0, showsSnake);
        case Screen::Paused:
            return tap(XK_p, &CanvasShot::showsPause);
        // The first P lifts the pause that the previous screen left; Left is then the snake's
        // first key.
        case Screen::GameOver:
            // Straight ahead to the left until it runs into a wall or an obstacle.
            return tap(XK_p, showsSnake) && tap(XK_Left, &CanvasShot::showsGameOver);
        case Screen::Tetromino:
            return leaveResult() && startTetromino();
        case Screen::Pills:
            return tap(XK_Escape, &CanvasShot::showsMenu) && start(2, &CanvasShot::showsEmptyPlayfield);
        case Screen::Bricks:
            return tap(XK_Escape, &CanvasShot::showsMenu) && start(3, showsBricks) && tap(XK_space, ballInFlight);
    }
    return false;
}

bool CollectionScreens::startTetromino() {
    if (!start(1, showsTetromino)) return false;
    // With hardDrops at 3 the loop taps four times: one to start and three to drop pieces.
    for (int drop = 0; drop <= hardDrops; ++drop) keys_.tapKey(XK_space);  // the first one starts
    return keys_.waitFor([&] { return showsStackedBlocks(look()); }, std::chrono::seconds(10));
}

bool CollectionScreens::renew(Screen screen) {
    if (screen != Screen::Tetromino) return true;
    return tap(XK_Escape, &CanvasShot::showsMenu) && startTetromino();
}

bool CollectionScreens::pause() { return tap(XK_p, &CanvasShot::showsPause); }

bool CollectionScreens::resume() {
    keys_.tapKey(XK_p);
    // Waits for the pause sign to go, not for a certain picture, since any of the playing screens
    // may be underneath.
    return keys_.waitFor([&] { return !look().showsPause(); }, std::chrono::seconds(10));
}

}  // namespace pipeline
