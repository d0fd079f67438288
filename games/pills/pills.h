// "Pills & Viruses": a placeholder entry with no playfield and no rules. It counts the time
// played and never ends by itself.
#pragma once

#include <cstdint>
#include <tuple>

#include "app/game_host.h"

namespace pills {

struct PillsState {
    int32_t points;
    float time;  // seconds, the sum of the frame times of every update since start
};

void start(PillsState& state);
bool update(PillsState& state);
void draw(const PillsState& state);
// Its texts, written as every game writes them: the status line, also the game-over text, and
// the pause text, the status line with the keys below it. Having no keys of its own, the game
// says so there, so that its pause screen does not look broken.
inline std::tuple<double, int32_t> statusValues(const PillsState& state) {
    return {static_cast<double>(state.time), state.points};
}
using Texts = GameTexts<PillsState, statusValues, "Time: %.1f   Points: %i ", "This game has no keys of its own">;
inline constexpr auto statusText = Texts::status;
inline constexpr auto pauseText = Texts::pause;

GameModule module(PillsState& state);

}  // namespace pills
