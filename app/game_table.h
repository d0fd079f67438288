// The four games in menu order, each bound to the record it keeps for the whole run.
#pragma once

#include <array>

#include "app/shell.h"
#include "games/bricks/bricks.h"
#include "games/pills/pills.h"
#include "games/tetromino/tetromino.h"

struct GameRecords {
    tetromino::TetrominoState tetromino;
    pills::PillsState pills;
    bricks::BricksState bricks;
};

std::array<GameModule, gameCount> buildGameTable(GameRecords& records);
