#include "bench/pipeline/pictures.h"

namespace pipeline {
namespace {

int countOf(const Capture& c, Rgb colour) { return c.countNear(0, 0, c.width(), c.height(), colour, colourTolerance); }
bool all(const Capture& c, Rgb colour) { return c.width() > 0 && countOf(c, colour) == c.width() * c.height(); }

}  // namespace

bool showsMenuTitle(const Capture& band) {
    return countOf(band, canvasBlack) > 300 && countOf(band, canvasBackground) > band.width() * band.height() / 2;
}
bool showsFloorCanvas(const Capture& band) { return all(band, canvasBackground); }
bool showsFloorMarked(const Capture& band) { return all(band, canvasPurple); }

}  // namespace pipeline
