// What the shell's screens look like in the program's window: where the letterbox puts the
// canvas, the canvas colours as they arrive there, and the marks by which a player tells the
// menu, the pause and the game-over screens apart, all from the table of screen marks
// (tests/x_driver/screen_marks.txt, which the build makes into tests/x_driver/screen_marks.h);
// and the games' colours.
#pragma once

#include <array>
#include <cstddef>

#include "tests/x_driver/screen_mark.h"
#include "tests/x_driver/screen_marks.h"

using screenMarks::background;
using screenMarks::black;
using screenMarks::pauseGrey;
using screenMarks::selectedPurple;
using screenMarks::tolerance;

// The games' colours as they reach the window, through the RAYWHITE tint (c × 245/255), by which
// the drivers follow their play.
constexpr Rgb playfieldGrey = pauseGrey;      // also Snake's walls
constexpr Rgb lockedPurple = selectedPurple;  // Tetromino Drop's locked blocks, also the snake
constexpr Rgb fallingPurple{192, 117, 245};   // Tetromino Drop's falling piece
constexpr Rgb ballGreen{0, 152, 45};
constexpr Rgb oneHitBrick{192, 192, 192};
constexpr Rgb twoHitBrick{125, 125, 125};

// The menu's entries, one game each, one under another.
using screenMarks::menuEntryCount;
using screenMarks::menuEntryHeight;
constexpr float menuEntryTop(int index) {
    return screenMarks::menuFirstEntryTop + menuEntryHeight * static_cast<float>(index);
}

// Where the canvas lies in the window.
struct CanvasView {
    float x, y, scale;
    int windowX(float canvasX) const { return static_cast<int>(x + canvasX * scale); }
    int windowY(float canvasY) const { return static_cast<int>(y + canvasY * scale); }
    static CanvasView ofWindow(int width, int height);  // as large as fits, centred
};

// Pixels of the colour in the canvas rectangle [x0, x1) × [y0, y1) of a capture, and all of them.
int countInCanvas(const Capture& shot, const CanvasView& view, float x0, float y0, float x1, float y1, Rgb colour);
int canvasArea(const CanvasView& view, float x0, float y0, float x1, float y1);

// One capture of the window, read in canvas pixels.
class CanvasShot {
public:
    CanvasShot(Capture shot, CanvasView view) : shot_(std::move(shot)), view_(view) {}
    int count(float x0, float y0, float x1, float y1, Rgb colour) const {
        return countInCanvas(shot_, view_, x0, y0, x1, y1, colour);
    }
    int area(float x0, float y0, float x1, float y1) const { return canvasArea(view_, x0, y0, x1, y1); }

    // Whether the screens can be told apart: the window was on the screen to be read, the canvas
    // is shown at its own size or larger, and this frame was drawn for the window's present size
    // (its status bar, black or the pause's grey, is where the letterbox puts it), not one from
    // before a resize.
    bool legible() const;
    bool showsMenu() const;
    int selectedEntry() const;  // the menu entry drawn selected, or -1
    bool showsPause() const;
    bool showsGameOver() const;  // "GAME OVER" over an otherwise empty playfield
    // The placeholder game: an empty playfield over a status bar with two lines of text.
    bool showsEmptyPlayfield() const;
    bool showsFrameRateCounter() const;  // its text, in the top-left corner

private:
    bool holds(const CanvasMark& mark, float below = 0) const;  // `below`: canvas pixels lower
    template <std::size_t Count>
    bool holdsAll(const std::array<CanvasMark, Count>& marks, float below = 0) const;
    Capture shot_;
    CanvasView view_;
};
