/*
 * Chooses a resting place for the falling piece by trying every turn and column on a copy of the
 * game, then gives the one key that brings the piece nearer to it. Nothing is remembered between
 * calls: the choice is made afresh from the piece's current position each time. Row 0 is the top
 * of the board, and a row is a bit mask with one bit a column.
 */
#include "bench/frame_cost/tetromino_stacker.h"

#include <bit>
#include <limits>

namespace frameCost {
namespace {

using tetromino::Board;
using tetromino::FallingPiece;
using tetromino::TetrominoState;

constexpr uint16_t keptFreeColumn = 1u << (tetromino::boardColumns - 1);

struct Place {
    uint64_t rotation;
    int16_t x;
};

// Lower stacks and fewer covered holes are better.
int badness(const Board& board) {
    // Going down from the top, `covered` gathers the columns that already have a block, so an
    // empty cell under one is a hole. Rows 0110 over 0010 at the bottom have one hole and height
    // 2: 20 + 25 = 45.
    int holes = 0;
    uint16_t covered = 0;
    for (uint16_t row : board) {
        holes += std::popcount(static_cast<uint16_t>(covered & ~row));
        covered |= row;
    }
    return stackHeight(board) * 10 + holes * 25;
}

// Where the piece would come to rest, dropped straight down from where it is, turned to
// `rotation` and moved to column x; false when it cannot get there or would use the free column.
bool landing(const TetrominoState& state, Place place, Board& after) {
    FallingPiece piece = state.piece;
    piece.rotation = place.rotation;
    piece.x = place.x;
    tetromino::updateColumnBounds(piece);
    if (tetromino::wallOffset(piece) != 0 || tetromino::collides(piece, state.board)) return false;
    TetrominoState scratch = state;
    scratch.piece = piece;
    while (!tetromino::blockedBelow(scratch)) ++scratch.piece.y;
    tetromino::lockPiece(scratch);
    // Tests the whole board, so a block already in the free column rules out every place, and
    // bestPlace then keeps the piece where it is.
    for (int r = 0; r < tetromino::boardRows; ++r)
        if ((scratch.board[r] & keptFreeColumn) != 0) return false;
    after = scratch.board;
    return true;
}

Place bestPlace(const TetrominoState& state) {
    Place best{state.piece.rotation, state.piece.x};
    int bestBadness = std::numeric_limits<int>::max();
    for (uint64_t rotation = 0; rotation < 4; ++rotation) {
        for (int16_t x = tetromino::boardLeftCell - 3; x <= tetromino::boardRightCell; ++x) {
            Board after{};
            if (!landing(state, Place{rotation, x}, after)) continue;
            const int b = badness(after);
            // On a tie the first place found stays: the lowest rotation, then the leftmost column.
            if (b < bestBadness) {
                bestBadness = b;
                best = Place{rotation, x};
            }
        }
    }
    return best;
}

}  // namespace

ScriptedFrame stackerInput(const TetrominoState& state, bool hardDrop) {
    const Place place = bestPlace(state);
    ScriptedFrame input;
    // The turn comes before the shift, and the drop only when both are right.
    if (state.piece.rotation != place.rotation) {
        input.pressed = KEY_D;
    } else if (state.piece.x < place.x) {
        input.pressed = KEY_RIGHT;
    } else if (state.piece.x > place.x) {
        input.pressed = KEY_LEFT;
    } else if (hardDrop) {
        input.pressed = KEY_SPACE;
    }
    return input;
}

int stackHeight(const Board& board) {
    for (int r = 0; r < tetromino::boardRows; ++r)
        if (board[r] != 0) return tetromino::boardRows - r;
    return 0;
}

int blocksOn(const Board& board) {
    int blocks = 0;
    for (uint16_t row : board) blocks += std::popcount(row);
    return blocks;
}

}  // namespace frameCost
