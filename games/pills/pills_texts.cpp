// The status line of Pills & Viruses, also its game-over text, and its pause text.
#include <cstdint>
#include <tuple>

#include "games/pills/pills.h"

namespace pills {
namespace {

std::tuple<double, int32_t> statusValues(const PillsState& state) {
    return {static_cast<double>(state.time), state.points};
}

using Texts = GameTexts<PillsState, statusValues, "Time: %.1f   Points: %i ", "This game has no keys of its own">;

}  // namespace

const char* statusText(const PillsState& state) { return Texts::status(state); }

const char* pauseText(const PillsState& state) { return Texts::pause(state); }

}  // namespace pills
