// A running game of Tetromino Drop from a known seed, with helpers to place pieces, run frames
// and read which board cells a piece covers.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "games/tetromino/tetromino.h"
#include "tests/stand_in/raylib_stand_in.h"

namespace tetrominoTest {

using namespace tetromino;

enum Kind : uint8_t { I, O, T, S, Z, J, L };

// (board column, board row) pairs, row by row from the top, each row from the left.
using Cells = std::vector<std::pair<int, int>>;

inline Cells cellsOf(const Board& board) {
    Cells cells;
    for (int r = 0; r < boardRows; ++r)
        for (int c = 0; c < 16; ++c)
            if ((board[r] >> c) & 1u) cells.emplace_back(c, r);
    return cells;
}

// The board cells a piece covers: what a lock writes into an empty board.
inline Cells cellsOf(const FallingPiece& piece) {
    TetrominoState scratch{};
    scratch.piece = piece;
    lockPiece(scratch);
    return cellsOf(scratch.board);
}

struct BoardRow {
    int row;
    uint16_t mask;
};

inline Board boardWith(std::initializer_list<BoardRow> rows) {
    Board board{};
    for (BoardRow r : rows) board[r.row] = r.mask;
    return board;
}

inline FallingPiece pieceAt(Kind kind, uint64_t rotation, int16_t x, int16_t y) {
    FallingPiece piece{pieceShapes[kind], rotation, x, y, 0, 0};
    updateColumnBounds(piece);
    return piece;
}

// Gravity is stopped unless a test sets fallSpeed, so that only what the test does moves.
class TetrominoGame : public ::testing::Test {
protected:
    void SetUp() override {
        standIn::reset();
        startSeeded(state, 7);
        state.started = true;
        state.fallSpeed = 0;
    }
    void place(Kind kind, uint64_t rotation, int16_t x, int16_t y) { state.piece = pieceAt(kind, rotation, x, y); }
    // One frame of ft seconds; the keys listed go down on it and are released after it.
    bool frame(float ft, std::initializer_list<int> pressed = {}) {
        for (int key : pressed) standIn::press(key);
        standIn::input().frameTime = ft;
        const bool ended = update(state);
        standIn::nextFrame();
        for (int key : pressed) standIn::release(key);
        return ended;
    }
    TetrominoState state{};
};

}  // namespace tetrominoTest
