// What Tetromino Drop shows: the board on its playfield, the pieces, the preview and its texts.
// The playfield itself is not drawn: it is the canvas's clear, in the colour the module declares
// (playfieldColour).
#include <raylib.h>

#include "games/tetromino/tetromino.h"

namespace tetromino {
namespace {

constexpr int cellSize = 16;
constexpr float previewX = 240;  // the spawn box's cell columns, above the board
constexpr float previewY = 16;

constexpr Color boardColour = RAYWHITE;
constexpr Color blockColour = DARKPURPLE;  // locked blocks and the preview
constexpr Color pieceColour = PURPLE;

// What the pause screen lists under the status line.
constexpr const char* pauseKeys = "[A] / [D]: Turn\n[Arrows]: Move\n[Space]: Drop";

void drawLockedBlocks(const Board& board) {
    for (int r = 0; r < boardRows; ++r) {
        if (board[r] == 0) continue;
        for (int c = 0; c < boardColumns; ++c) {
            if ((board[r] >> c & 1u) == 0) continue;
            DrawRectangle((boardLeftCell + c) * cellSize, (boardTopCell + r) * cellSize, cellSize, cellSize,
                          blockColour);
        }
    }
}

}  // namespace

// Nothing is clipped: cells above the board are drawn over the playfield.
void drawPiece(const PieceShape& shape, uint64_t rotation, Color colour, float px, float py) {
    const Rotation& rows = shape.rotations[rotation];
    constexpr auto size = static_cast<float>(cellSize);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if ((rows[i] >> (3 - j) & 1u) == 0) continue;
            DrawRectangleRec(
                Rectangle{px + size * static_cast<float>(j), py + size * static_cast<float>(i), size, size}, colour);
        }
    }
}

const char* statusText(const TetrominoState& state) {
    return TextFormat("Time: %.1f   Points: %i   Rows: %i", static_cast<double>(state.time), state.points, state.rows);
}

const char* pauseText(const TetrominoState& state) { return TextFormat("%s\n%s", statusText(state), pauseKeys); }

void draw(const TetrominoState& state) {
    DrawRectangle(boardLeftCell * cellSize, boardTopCell * cellSize, boardColumns * cellSize, boardRows * cellSize,
                  boardColour);
    drawLockedBlocks(state.board);
    const FallingPiece& piece = state.piece;
    // Pixel positions are formed in 16 bits, like the cell positions they come from.
    const auto px = static_cast<int16_t>(piece.x * cellSize);
    const auto py = static_cast<int16_t>(piece.y * cellSize);
    drawPiece(piece.shape, piece.rotation, pieceColour, static_cast<float>(px), static_cast<float>(py));
    drawPiece(state.nextShape, 0, blockColour, previewX, previewY);
    drawStatusLine(state.started ? statusText(state) : waitingText);
}

}  // namespace tetromino
