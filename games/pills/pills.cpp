// The placeholder's rules and picture: time counted, the status line drawn.
#include "games/pills/pills.h"

#include <raylib.h>

namespace pills {

void start(PillsState& state) {
    state.points = 0;
    state.time = 0;
}

bool update(PillsState& state) {
    state.time += GetFrameTime();
    return false;
}

void draw(const PillsState& state) { drawStatusLine(statusText(state)); }

GameModule module(PillsState& state) {
    return makeGameModule<PillsState, start, update, draw, pauseText, statusText>("Pills & Viruses", state);
}

}  // namespace pills
