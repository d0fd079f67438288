// "Tetromino Drop": a falling-blocks game on a board 10 columns wide and 18 rows high. The seven
// tetrominoes fall one after another, full rows vanish and score, and gravity quickens with every
// row cleared. The game ends when a locked block is left in the board's top row.
//
// Positions are cells of 16 by 16 canvas pixels: cell (X, Y) covers pixels 16X..16X+15 across and
// 16Y..16Y+15 down. The board covers cell columns 11..20 and cell rows 6..23.
#pragma once

#include <raylib.h>

#include <array>
#include <cstdint>

#include "app/game_host.h"
#include "util/game_random.h"

namespace tetromino {

inline constexpr int boardColumns = 10;
inline constexpr int boardRows = 18;
inline constexpr int16_t boardLeftCell = 11;
inline constexpr int16_t boardRightCell = boardLeftCell + boardColumns - 1;
inline constexpr int16_t boardTopCell = 6;
inline constexpr int16_t boardBottomCell = boardTopCell + boardRows - 1;
inline constexpr uint16_t fullRow = 0x3FF;
// The shell clears the canvas to it while the game plays (the module's background): draw paints
// the board and pieces on it, and no playfield of its own.
inline constexpr Color playfieldColour = DARKGRAY;

// One row of a piece's 4 by 4 box: 8 (bit 3) is box column 0, the leftmost; 1 is column 3.
using RowMask = uint8_t;
using Rotation = std::array<RowMask, 4>;  // box rows from the top down

struct PieceShape {
    uint8_t kind;                       // its index in pieceShapes
    std::array<Rotation, 4> rotations;  // each next one a quarter turn clockwise on the screen
};

inline constexpr std::array<PieceShape, 7> pieceShapes{{
    {0, {{{0x0, 0x0, 0xF, 0x0}, {0x4, 0x4, 0x4, 0x4}, {0x0, 0x0, 0xF, 0x0}, {0x4, 0x4, 0x4, 0x4}}}},  // I
    {1, {{{0x0, 0x0, 0x6, 0x6}, {0x0, 0x0, 0x6, 0x6}, {0x0, 0x0, 0x6, 0x6}, {0x0, 0x0, 0x6, 0x6}}}},  // O
    {2, {{{0x0, 0x0, 0xE, 0x4}, {0x0, 0x4, 0xC, 0x4}, {0x0, 0x4, 0xE, 0x0}, {0x0, 0x4, 0x6, 0x4}}}},  // T
    {3, {{{0x0, 0x0, 0x6, 0xC}, {0x0, 0x8, 0xC, 0x4}, {0x0, 0x0, 0x6, 0xC}, {0x0, 0x8, 0xC, 0x4}}}},  // S
    {4, {{{0x0, 0x0, 0xC, 0x6}, {0x0, 0x4, 0xC, 0x8}, {0x0, 0x0, 0xC, 0x6}, {0x0, 0x4, 0xC, 0x8}}}},  // Z
    {5, {{{0x0, 0x0, 0xE, 0x2}, {0x0, 0x4, 0x4, 0xC}, {0x0, 0x8, 0xE, 0x0}, {0x0, 0x6, 0x4, 0x4}}}},  // J
    {6, {{{0x0, 0x0, 0xE, 0x8}, {0x0, 0xC, 0x4, 0x4}, {0x0, 0x2, 0xE, 0x0}, {0x0, 0x4, 0x4, 0x6}}}},  // L
}};

struct FallingPiece {
    PieceShape shape;
    uint64_t rotation;  // 0..3, changed only modulo 4
    int16_t x;          // cell column of the box's left edge
    int16_t y;          // cell row of the box's top edge
    int16_t minColumn;  // leftmost and rightmost occupied box column of the current rotation
    int16_t maxColumn;
};

// Row 0 is the top row; bit c is board column c, bit 0 the leftmost.
using Board = std::array<uint16_t, boardRows>;

struct TetrominoState {
    FallingPiece piece;
    GameRandom rng;
    int32_t points;
    int32_t rows;        // rows cleared in this game
    float time;          // seconds played since the game left the waiting state
    float fallProgress;  // rows, toward gravity's next one-row step
    float fallSpeed;     // rows per second
    float repeatTimer;   // seconds an arrow has been held since the last sideways step or press
    Board board;
    bool started;  // false while the game waits for the first [Space]
    PieceShape nextShape;
};

// The status line while the game waits for its first [Space].
inline constexpr const char* waitingText = "Press [Space] to start!";

// The game module.
void start(TetrominoState& state);
// start with a known seed, so that a game can be replayed draw for draw.
void startSeeded(TetrominoState& state, uint64_t seed);
bool update(TetrominoState& state);
void draw(const TetrominoState& state);
const char* statusText(const TetrominoState& state);  // once the game has started; also the game-over text
const char* pauseText(const TetrominoState& state);   // the status line with the game's keys below it
GameModule module(TetrominoState& state);

// The rules inside a frame.
void spawnPiece(TetrominoState& state);
void updateColumnBounds(FallingPiece& piece);
int16_t wallOffset(const FallingPiece& piece);  // -1, 0 or +1: the push back between the walls
bool collides(const FallingPiece& piece, const Board& board);
bool blockedSideways(const TetrominoState& state, int16_t d);
bool blockedBelow(const TetrominoState& state);  // also while the piece stands in blocks
void lockPiece(TetrominoState& state);
void clearFullRows(TetrominoState& state);
void drawPiece(const PieceShape& shape, uint64_t rotation, Color colour, float px, float py);

}  // namespace tetromino
