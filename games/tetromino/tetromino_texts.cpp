// The status line of Tetromino Drop once it has started, also its game-over text, and its pause
// text with the keys.
#include <cstdint>
#include <tuple>

#include "games/tetromino/tetromino.h"

namespace tetromino {
namespace {

std::tuple<double, int32_t, int32_t> statusValues(const TetrominoState& state) {
    return {static_cast<double>(state.time), state.points, state.rows};
}

using Texts = GameTexts<TetrominoState, statusValues, "Time: %.1f   Points: %i   Rows: %i",
                        "[A] / [D]: Turn\n[Arrows]: Move\n[Space]: Drop">;

}  // namespace

const char* statusText(const TetrominoState& state) { return Texts::status(state); }

const char* pauseText(const TetrominoState& state) { return Texts::pause(state); }

}  // namespace tetromino
