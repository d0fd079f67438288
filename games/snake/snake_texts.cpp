// Snake's status line, also its game-over text, and its pause text with the keys.
#include <tuple>

#include "games/snake/snake.h"

namespace snake {
namespace {

std::tuple<double, int> statusValues(const SnakeState& state) {
    return {static_cast<double>(state.time), static_cast<int>(state.points)};
}

using Texts = GameTexts<SnakeState, statusValues, "Time: %.1f   Points: %i ", "[Arrows]: Steer">;

}  // namespace

const char* statusText(const SnakeState& state) { return Texts::status(state); }

const char* pauseText(const SnakeState& state) { return Texts::pause(state); }

}  // namespace snake
