// The canvas a frame's recorded calls paint, pixel by pixel, as raylib would: shapes and texts
// wait in raylib's batch until it is drawn (an explicit flush, the start or end of texture mode),
// while a clear acts on the canvas at once. A rectangle covers the pixels whose centres lie inside
// it. The stand-in knows no glyph shapes, so a character paints the even pixel rows of its box,
// fully opaque like the collection's hard-edged glyphs, and leaves the odd rows to what lies
// under it. A call it cannot paint is reported, never skipped.
#pragma once

#include <raylib.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/canvas.h"
#include "tests/stand_in/raylib_stand_in.h"

namespace canvasPainter {

struct Picture {
    std::vector<Color> pixels =
        std::vector<Color>(static_cast<std::size_t>(canvasWidth) * canvasHeight, Color{0, 0, 0, 0});
    Color at(int x, int y) const { return pixels[y * canvasWidth + x]; }
};

struct Painted {
    Picture picture;
    std::vector<std::string> unpainted;  // the calls inside texture mode it could not paint
};

// The canvas after the last texture mode in `log`, started from an empty canvas.
Painted paint(const std::vector<standIn::Record>& log);

// A picture as text, one line a run of equal pixels in reading order ("count rrggbbaa"), and back.
std::string runsOf(const Picture& picture);
Picture pictureOf(const std::string& runs);  // throws on malformed text

struct Difference {
    int x, y;
    Color expected, actual;
};
std::vector<Difference> differences(const Picture& expected, const Picture& actual);

}  // namespace canvasPainter
