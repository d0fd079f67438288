#include "bench/pipeline/pictures.h"

namespace pipeline {
namespace {

int countOf(const Capture& c, Rgb colour) { return c.countNear(0, 0, c.width(), c.height(), colour, tolerance); }
bool all(const Capture& c, Rgb colour) { return c.width() > 0 && countOf(c, colour) == c.width() * c.height(); }

}  // namespace

bool showsMenuTitle(const Capture& band) {
    return countOf(band, black) > 300 && countOf(band, background) > band.width() * band.height() / 2;
}
bool showsFloorCanvas(const Capture& band) { return all(band, background); }
// DARKPURPLE, as the menu's selected entry arrives in the window.
bool showsFloorMarked(const Capture& band) { return all(band, selectedPurple); }

}  // namespace pipeline
