// The status line of Bricks & Paddle while the ball is in play, also its game-over text, and its
// pause text with the keys.
#include <cstdint>
#include <tuple>

#include "games/bricks/bricks.h"

namespace bricks {
namespace {

std::tuple<double, int32_t, int> statusValues(const BricksState& state) {
    return {static_cast<double>(state.time), state.points, static_cast<int>(state.lives)};
}

using Texts = GameTexts<BricksState, statusValues, "Time: %.1f   Points: %i   Lives: %i",
                        "[Left] / [Right]: Move & Aim\n[Space]: Launch">;

}  // namespace

const char* statusText(const BricksState& state) { return Texts::status(state); }

const char* pauseText(const BricksState& state) { return Texts::pause(state); }

}  // namespace bricks
