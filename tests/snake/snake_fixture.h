// Scripting Snake frame by frame, preparing small boards in its record, and an independent
// replay of the generator's cell draws to hold the game's draw order against.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

#include "games/snake/snake.h"
#include "tests/stand_in/raylib_stand_in.h"

namespace snake {

inline std::ostream& operator<<(std::ostream& out, CellPos c) { return out << "(" << c.x << ", " << c.y << ")"; }
inline std::ostream& operator<<(std::ostream& out, Direction d) { return out << "(" << d.dx << ", " << d.dy << ")"; }

}  // namespace snake

namespace snakeTest {

using snake::Cell;
using snake::CellPos;
using snake::Direction;
using snake::SnakeState;
using Grid = decltype(SnakeState::grid);

// One frame of play: the keys go down on this frame, which lasts frameTime seconds.
inline bool playFrame(SnakeState& state, float frameTime, std::initializer_list<int> keys = {}) {
    for (int key : keys) standIn::press(key);
    standIn::input().frameTime = frameTime;
    const bool ended = snake::update(state);
    standIn::nextFrame();
    return ended;
}

// A frame just long enough for exactly one step.
inline bool playOneStep(SnakeState& state, std::initializer_list<int> keys = {}) {
    return playFrame(state, state.stepInterval - state.stepAccumulator + 0.001f, keys);
}

inline Cell& cellAt(SnakeState& state, CellPos cell) { return state.grid[cell.x][cell.y]; }

// A game under way on a board that has only its border walls and whatever the test adds: the
// snake lies on `cells`, tail first, its tail entry at ring index `tailAt`. No food.
inline SnakeState preparedBoard(std::initializer_list<CellPos> cells, Direction direction, uint64_t tailAt = 0) {
    standIn::reset();
    SnakeState state{};
    snake::startSeeded(state, 7);
    for (int x = 1; x < snake::gridSize - 1; ++x)
        for (int y = 1; y < snake::gridSize - 1; ++y) state.grid[x][y] = Cell::Empty;
    uint64_t index = tailAt;
    for (CellPos cell : cells) {
        state.body[index] = cell;
        cellAt(state, cell) = Cell::Body;
        state.headIndex = index;
        index = (index + 1) % snake::bodyCapacity;
    }
    state.length = cells.size();
    state.head = state.body[state.headIndex];
    state.direction = direction;
    state.started = true;
    return state;
}

inline int countCells(const SnakeState& state, Cell code) {
    int count = 0;
    for (const auto& column : state.grid)
        for (Cell cell : column) count += cell == code;
    return count;
}

inline bool sameGenerator(const GameRandom& a, const GameRandom& b) {
    return a.s0 == b.s0 && a.s1 == b.s1 && a.s2 == b.s2 && a.s3 == b.s3;
}

// The cell draw of the rules, replayed: x first, then y, each from 1 to 30, redrawn until the
// cell is Empty.
inline CellPos drawEmptyCell(GameRandom& rng, const Grid& grid) {
    for (;;) {
        const auto x = static_cast<uint16_t>(rng.intRange(1, 31));
        const auto y = static_cast<uint16_t>(rng.intRange(1, 31));
        if (grid[x][y] == Cell::Empty) return CellPos{x, y};
    }
}

struct ExpectedStart {
    Grid grid;
    GameRandom rng;  // after the last draw
    bool obstacleOnStartCell;
};

// What a start from `seed` must lay out: walls, 24 obstacle draws, the head's cell, the food.
inline ExpectedStart expectedStart(uint64_t seed) {
    ExpectedStart expected{};
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            expected.grid[x][y] = (x == 0 || y == 0 || x == 31 || y == 31) ? Cell::Wall : Cell::Empty;
    expected.rng.seed(seed);
    for (int i = 0; i < 24; ++i) {
        const CellPos cell = drawEmptyCell(expected.rng, expected.grid);
        expected.grid[cell.x][cell.y] = Cell::Wall;
        expected.obstacleOnStartCell |= cell == CellPos{16, 16};
    }
    expected.grid[16][16] = Cell::Body;
    const CellPos food = drawEmptyCell(expected.rng, expected.grid);
    expected.grid[food.x][food.y] = Cell::Food;
    return expected;
}

}  // namespace snakeTest
