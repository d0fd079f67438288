// How far a capture of the window lies from a committed picture of it. The parts of a picture
// that change from run to run are left out: regions of play drawn from the clock's seed, and the
// figures of text lines that set labels and figures in turn ("Time: 1.4   Points: 22"), whose
// labels are still compared. A pixel counts as differing only when nothing within a pixel of it
// in the other image is near its colour, so that an edge another GL driver rounds one pixel
// over does not count, while a changed glyph does.
#pragma once

#include <string>
#include <vector>

#include "tests/x_driver/capture.h"
#include "tests/x_driver/shell_screens.h"

// A rectangle [x0, x1) × [y0, y1) in canvas pixels.
struct CanvasRegion {
    float x0, y0, x1, y1;
};

struct PictureMasks {
    std::vector<CanvasRegion> regions;  // left out whole
    std::vector<float> figureLines;     // the canvas tops of 16-pixel lines of labels and figures in turn
};

// Channel differences up to this much are the drivers' rounding, not a change of the picture.
inline constexpr int nearColour = 48;

struct PictureDifference {
    bool sameSize = true;
    int compared = 0;                  // pixels outside the masks
    int differing = 0;                 // of them, with no pixel near their colour within a pixel of them
    int notIdentical = 0;              // of them, not of exactly the same colour
    int largestChannelDifference = 0;  // over the compared pixels, each with its own counterpart
};

// For every pixel of the picture, whether it is left out. The figures' places are read from the
// picture itself: in a figure line every second word is a figure.
std::vector<bool> maskedPixels(const Capture& picture, const CanvasView& view, const PictureMasks& masks);

// The words of a text line as runs [first, last) of window columns, left to right.
struct ColumnRun {
    int first, last;
};
std::vector<ColumnRun> wordsOfLine(const Capture& picture, const CanvasView& view, float lineTop);

PictureDifference differenceBetween(const Capture& picture, const Capture& shot, const std::vector<bool>& masked);

// One line with every figure of the difference, for the log.
std::string describe(const PictureDifference& difference);
