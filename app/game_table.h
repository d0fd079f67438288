// The four games in menu order, each bound to the record it keeps for the whole run.
#pragma once

#include <array>

#include "app/shell.h"
#include "games/bricks/bricks.h"
#include "games/pills/pills.h"
#include "games/snake/snake.h"
#include "games/tetromino/tetromino.h"

// Created once, zero-filled, for the whole run: a new game keeps whatever its start does not reset.
struct GameRecords {
    snake::SnakeState snake;
    tetromino::TetrominoState tetromino;
    pills::PillsState pills;
    bricks::BricksState bricks;
};

inline std::array<GameModule, gameCount> buildGameTable(GameRecords& records) {
    return {snake::module(records.snake), tetromino::module(records.tetromino), pills::module(records.pills),
            bricks::module(records.bricks)};
}
