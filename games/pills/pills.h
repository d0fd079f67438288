// "Pills & Viruses": a placeholder entry with no playfield and no rules. It counts the time
// played and never ends by itself.
#pragma once

#include <cstdint>

#include "app/game_host.h"

namespace pills {

struct PillsState {
    int32_t points;
    float time;  // seconds, the sum of the frame times of every update since start
};

void start(PillsState& state);
bool update(PillsState& state);
void draw(const PillsState& state);
const char* statusText(const PillsState& state);  // also the game-over text
const char* pauseText(const PillsState& state);   // the status line with a note below it

GameModule module(PillsState& state);

}  // namespace pills
