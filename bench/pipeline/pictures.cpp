#include "bench/pipeline/pictures.h"

namespace pipeline {
namespace {

constexpr int tolerance = 8;
// Canvas colours as they reach the window, through the presenting tint (c × 245/255).
constexpr Rgb background{235, 235, 235};
constexpr Rgb black{0, 0, 0};
constexpr Rgb marked{108, 30, 121};

int countOf(const Capture& c, Rgb colour) { return c.countNear(0, 0, c.width(), c.height(), colour, tolerance); }
bool all(const Capture& c, Rgb colour) { return c.width() > 0 && countOf(c, colour) == c.width() * c.height(); }

}  // namespace

bool showsMenuTitle(const Capture& band) {
    return countOf(band, black) > 300 && countOf(band, background) > band.width() * band.height() / 2;
}
bool showsFloorCanvas(const Capture& band) { return all(band, background); }
bool showsFloorMarked(const Capture& band) { return all(band, marked); }

}  // namespace pipeline
