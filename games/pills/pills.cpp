/*
 * Keeps a clock and a score in the caller's PillsState and prints both as text; start zeroes them,
 * and update then advances only the clock, so the points stay at 0.
 */
#include "games/pills/pills.h"

#include <raylib.h>

#include "app/centred_text.h"

namespace pills {
namespace {

constexpr char statusFormat[] = "Time: %.1f   Points: %i ";
constexpr auto pauseFormat = withKeysHelp(statusFormat, "This game has no keys of its own");

// The format must take a double, then an int. The result lies in raylib's own reused buffers, so
// copy it to keep it.
const char* formatted(const char* format, const PillsState& state) {
    return TextFormat(format, static_cast<double>(state.time), state.points);
}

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

const char* statusText(const PillsState& state) { return formatted(statusFormat, state); }

const char* pauseText(const PillsState& state) { return formatted(pauseFormat.data(), state); }

void draw(const PillsState& state) { drawStatusLine(statusText(state)); }

GameModule module(PillsState& state) {
    return makeGameModule<PillsState, start, update, draw, pauseText, statusText>("Pills & Viruses", state);
}

}  // namespace pills
