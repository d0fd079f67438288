#include "games/pills/pills.h"

#include <raylib.h>

#include "app/centred_text.h"

namespace pills {

void start(PillsState& state) {
    state.points = 0;
    state.time = 0;
}

bool update(PillsState& state) {
    state.time += GetFrameTime();
    return false;
}

const char* statusText(const PillsState& state) {
    return TextFormat("Time: %.1f   Points: %i ", static_cast<double>(state.time), state.points);
}

void draw(const PillsState& state) { drawStatusLine(statusText(state)); }

GameModule module(PillsState& state) {
    return makeGameModule<PillsState, start, update, draw, statusText, statusText>("Pills & Viruses", state);
}

}  // namespace pills
