/*
 * An entry's position here is the index the menu lists and starts it by.
 */
#include "app/game_table.h"

std::array<GameModule, gameCount> buildGameTable(GameRecords& records) {
    return {snake::module(records.snake), tetromino::module(records.tetromino), pills::module(records.pills),
            bricks::module(records.bricks)};
}
