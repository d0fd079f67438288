// The rules of Tetromino Drop: pieces, the board, and one frame of play. Drawing and the texts
// are in tetromino_draw.cpp.
#include "games/tetromino/tetromino.h"

#include <raylib.h>

#include <algorithm>
#include <bit>

namespace tetromino {
namespace {

constexpr int16_t spawnX = 15;  // the box covers board columns 4 to 7
constexpr int16_t spawnY = 4;   // and reaches from two rows above the board to board row 1
constexpr float startFallSpeed = 2.0f;
constexpr float fallSpeedRisePerRow = 0.01f;
constexpr float softDropFactor = 4.0f;
// A held arrow steps again once it has been held for longer than this.
constexpr float repeatDelay = 0.25f;
// Points by the number of rows one lock clears.
constexpr std::array<int32_t, 5> pointsForRows{0, 1, 3, 5, 8};

// A box row is turned into board-column bits shifted up by wallMargin, so that cells beyond
// either wall keep bits of their own and one AND tests walls and blocks together.
constexpr int wallMargin = 4;
constexpr int widestShift = 28;  // the box's four bits still fit in 32
constexpr uint32_t boardBits = uint32_t{fullRow} << wallMargin;

// Box column j to bit j.
constexpr uint32_t mirrored(RowMask m) { return ((m >> 3) & 1u) | ((m >> 1) & 2u) | ((m << 1) & 4u) | ((m << 3) & 8u); }

uint32_t cellsWithMargin(RowMask mask, int16_t x) {
    const int shift = x - boardLeftCell + wallMargin;
    // A box that lies wholly beyond a wall only needs a bit outside the board.
    if (shift < 0 || shift > widestShift) return mask == 0 ? 0 : 1;
    return mirrored(mask) << shift;
}

const Rotation& currentRotation(const FallingPiece& piece) { return piece.shape.rotations[piece.rotation]; }

const PieceShape& randomShape(GameRandom& rng) {
    return pieceShapes[static_cast<size_t>(rng.intRange(0, pieceShapes.size()))];
}

void stepSideways(TetrominoState& state, int16_t d) {
    if (!blockedSideways(state, d)) state.piece.x = static_cast<int16_t>(state.piece.x + d);
}

// A quarter turn, pushed back between the walls by one column at most; refused whole when the
// piece then collides. The box never moves up or down.
void turn(TetrominoState& state, uint64_t quarterTurnsClockwise) {
    const FallingPiece before = state.piece;
    state.piece.rotation = (state.piece.rotation + quarterTurnsClockwise) % 4;
    updateColumnBounds(state.piece);
    state.piece.x = static_cast<int16_t>(state.piece.x + wallOffset(state.piece));
    if (collides(state.piece, state.board)) state.piece = before;
}

// Both arrows at once cancel each other and only restart the repeat delay.
void sidewaysPress(TetrominoState& state) {
    const bool left = IsKeyPressed(KEY_LEFT);
    const bool right = IsKeyPressed(KEY_RIGHT);
    if (!left && !right) return;
    if (left != right) stepSideways(state, left ? -1 : 1);
    state.repeatTimer = 0;
}

void sidewaysHold(TetrominoState& state, float ft) {
    const bool left = IsKeyDown(KEY_LEFT);
    const bool right = IsKeyDown(KEY_RIGHT);
    if (left && right) {
        state.repeatTimer = 0;
    } else if (left || right) {
        state.repeatTimer += ft;
        if (state.repeatTimer > repeatDelay) {
            stepSideways(state, left ? -1 : 1);
            state.repeatTimer = 0;  // also after a refused step, so a blocked piece waits again
        }
    }
}

void lockAndSpawn(TetrominoState& state) {
    state.fallProgress = 0;
    lockPiece(state);
    clearFullRows(state);
    spawnPiece(state);
}

}  // namespace

void start(TetrominoState& state) { startSeeded(state, clockSeed()); }

void startSeeded(TetrominoState& state, uint64_t seed) {
    state.points = 0;
    state.rows = 0;
    state.time = 0;
    state.fallProgress = 0;
    state.fallSpeed = startFallSpeed;
    state.repeatTimer = 0;
    state.board.fill(0);
    state.started = false;
    state.rng.seed(seed);
    spawnPiece(state);
}

// Only the first piece of a game is drawn here; every later one is the previous preview.
// The preview is redrawn until it differs from the falling piece.
void spawnPiece(TetrominoState& state) {
    const PieceShape shape = state.started ? state.nextShape : randomShape(state.rng);
    state.piece = FallingPiece{shape, 0, spawnX, spawnY, 0, 0};
    updateColumnBounds(state.piece);
    do {
        state.nextShape = randomShape(state.rng);
    } while (state.nextShape.kind == state.piece.shape.kind);
}

void updateColumnBounds(FallingPiece& piece) {
    piece.minColumn = 4;
    piece.maxColumn = -1;
    for (RowMask mask : currentRotation(piece)) {
        if (mask == 0) continue;
        // Masks use the low four bits, so an 8-bit count has four leading zeros to spare.
        const auto left = static_cast<int16_t>(std::countl_zero(mask) - 4);
        const auto right = static_cast<int16_t>(3 - std::countr_zero(mask));
        piece.minColumn = std::min(left, piece.minColumn);
        piece.maxColumn = std::max(right, piece.maxColumn);
    }
}

int16_t wallOffset(const FallingPiece& piece) {
    if (static_cast<int16_t>(piece.x + piece.minColumn) < boardLeftCell) return 1;
    if (static_cast<int16_t>(piece.x + piece.maxColumn) > boardRightCell) return -1;
    return 0;
}

// Cells above the board are never tested, not even against the walls: a piece may turn while
// it still pokes out above the top.
bool collides(const FallingPiece& piece, const Board& board) {
    const Rotation& rows = currentRotation(piece);
    for (int i = 0; i < 4; ++i) {
        if (rows[i] == 0) continue;
        const int cellRow = piece.y + i;
        if (cellRow < boardTopCell) continue;
        if (cellRow > boardBottomCell) return true;
        const uint32_t blocked = (uint32_t{board[cellRow - boardTopCell]} << wallMargin) | ~boardBits;
        if ((cellsWithMargin(rows[i], piece.x) & blocked) != 0) return true;
    }
    return false;
}

bool blockedSideways(const TetrominoState& state, int16_t d) {
    FallingPiece moved = state.piece;
    moved.x = static_cast<int16_t>(moved.x + d);
    return wallOffset(moved) != 0 || collides(moved, state.board);
}

// A piece standing in blocks (only ever one spawned over them) may not step down either: the
// rows below can be free, and it would pass through the blocks it stands in.
bool blockedBelow(const TetrominoState& state) {
    if (collides(state.piece, state.board)) return true;
    FallingPiece moved = state.piece;
    moved.y = static_cast<int16_t>(moved.y + 1);
    return collides(moved, state.board);
}

// Cells merge with blocks they overlap; cells off the board are dropped.
void lockPiece(TetrominoState& state) {
    const Rotation& rows = currentRotation(state.piece);
    for (int i = 0; i < 4; ++i) {
        const int cellRow = state.piece.y + i;
        if (cellRow < boardTopCell || cellRow > boardBottomCell) continue;
        const uint32_t cells = cellsWithMargin(rows[i], state.piece.x) & boardBits;
        state.board[cellRow - boardTopCell] |= static_cast<uint16_t>(cells >> wallMargin);
    }
}

// One pass from the bottom up: every kept row falls by the number of full rows below it.
// A lock touches four rows at most, and no full row outlives a lock, so at most four are full.
void clearFullRows(TetrominoState& state) {
    int write = boardRows - 1;
    int cleared = 0;
    for (int read = boardRows - 1; read >= 0; --read) {
        if (state.board[read] == fullRow) {
            ++cleared;
            ++state.rows;
        } else {
            state.board[write--] = state.board[read];
        }
    }
    for (; write >= 0; --write) state.board[write] = 0;
    if (cleared == 0) return;
    state.points += pointsForRows[static_cast<size_t>(cleared)];
    state.fallSpeed += static_cast<float>(cleared) * fallSpeedRisePerRow;
}

// One frame. A piece locks as soon as the hard drop or gravity finds it blocked below; the game
// ends on the first frame without a lock of its own that finds a block in the top row.
bool update(TetrominoState& state) {
    const float ft = GetFrameTime();
    if (!state.started) {
        // Only a fresh press starts: a [Space] still held from the menu does not.
        if (IsKeyPressed(KEY_SPACE)) state.started = true;
        return false;
    }
    state.time += ft;

    const bool turnPressed = IsKeyPressed(KEY_A) || IsKeyPressed(KEY_D);
    if (IsKeyPressed(KEY_A)) {
        turn(state, 3);
    } else if (IsKeyPressed(KEY_D)) {
        turn(state, 1);
    }
    if (!turnPressed) sidewaysPress(state);
    const float fallRate = IsKeyDown(KEY_DOWN) ? state.fallSpeed * softDropFactor : state.fallSpeed;
    sidewaysHold(state, ft);

    if (IsKeyPressed(KEY_SPACE)) {
        while (!blockedBelow(state)) ++state.piece.y;
        lockAndSpawn(state);
        return false;
    }

    state.fallProgress += ft * fallRate;
    while (state.fallProgress >= 1.0f) {
        if (blockedBelow(state)) {
            lockAndSpawn(state);
            return false;
        }
        ++state.piece.y;
        state.fallProgress -= 1.0f;
    }
    return state.board[0] != 0;
}

GameModule module(TetrominoState& state) {
    return makeGameModule<TetrominoState, start, update, draw, pauseText, statusText>("Tetromino Drop", state,
                                                                                      playfieldColour);
}

}  // namespace tetromino
