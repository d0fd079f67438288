#include "bench/frame_cost/coverage.h"

#include <cmath>
#include <numbers>

namespace frameCost {
namespace {

constexpr double pi = std::numbers::pi;

double area(const standIn::Record& r) {
    using standIn::Call;
    switch (r.call) {
        case Call::DrawRectangle:
        case Call::DrawRectangleRec:
        case Call::DrawRectangleGradientH:
            return static_cast<double>(r.rect.width) * r.rect.height;
        case Call::DrawRectangleLinesEx:
            return 2.0 * (r.rect.width + r.rect.height) * r.size;
        case Call::DrawLineEx:
            return std::hypot(r.to.x - r.from.x, r.to.y - r.from.y) * r.size;
        case Call::DrawCircleV:
            return pi * r.size * r.size;
        case Call::DrawTextEx: {
            // Every glyph is a quad of its box, drawn whether its pixels are set or not.
            const Vector2 box = MeasureTextEx(Font{}, r.text, r.size, r.to.x);
            return static_cast<double>(box.x) * box.y;
        }
        default:
            return 0;  // clears, the presenting copy and set-up: the floor has them too
    }
}

}  // namespace

double coveredPixels(Scene& scene) {
    scene.restore();
    standIn::clearLog();
    standIn::setRecording(true);
    scene.play(0, wholeFrame);
    standIn::setRecording(false);
    double pixels = 0;
    for (const standIn::Record& r : standIn::log()) pixels += area(r);
    standIn::clearLog();
    scene.restore();
    return pixels;
}

}  // namespace frameCost
