// The placeholder's rules, picture and texts: time counted, the status line drawn.
#include "games/pills/pills.h"

#include <raylib.h>

namespace pills {
namespace {

// Shown under the status line, where the other games list their keys, so that the pause screen
// does not look broken.
constexpr const char* pauseNote = "This game has no keys of its own";

}  // namespace

void start(PillsState& state) {
    state.points = 0;
    state.time = 0;
}

bool update(PillsState& state) {
    // Adding frame seconds keeps the clock's pace independent of the frame rate.
    state.time += GetFrameTime();
    return false;
}

const char* statusText(const PillsState& state) {
    return TextFormat("Time: %.1f   Points: %i ", static_cast<double>(state.time), state.points);
}

const char* pauseText(const PillsState& state) { return TextFormat("%s\n%s", statusText(state), pauseNote); }

void draw(const PillsState& state) { drawStatusLine(statusText(state)); }

GameModule module(PillsState& state) {
    return makeGameModule<PillsState, start, update, draw, pauseText, statusText>("Pills & Viruses", state);
}

}  // namespace pills
