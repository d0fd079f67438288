#include "app/game_table.h"

namespace {

// Stands in for a game that is not built yet: an empty playfield that never ends.
struct EmptyPlayfield {};
void startEmpty(EmptyPlayfield&) {}
bool updateEmpty(EmptyPlayfield&) { return false; }
void drawEmpty(const EmptyPlayfield&) {}
const char* noText(const EmptyPlayfield&) { return ""; }

EmptyPlayfield emptyPlayfield;

GameModule emptyGame(const char* name) {
    return makeGameModule<EmptyPlayfield, startEmpty, updateEmpty, drawEmpty, noText, noText>(name, emptyPlayfield);
}

}  // namespace

std::array<GameModule, gameCount> buildGameTable(GameRecords& records) {
    return {emptyGame("Snake"), tetromino::module(records.tetromino), pills::module(records.pills),
            bricks::module(records.bricks)};
}
