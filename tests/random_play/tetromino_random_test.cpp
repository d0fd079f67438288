// Tetromino Drop played at random over frame times from 0 to 30 s: turns, sideways presses and
// holds, soft and hard drops at random. After every frame, the rules that always hold. Replaying
// a reported seed: see random_run.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "games/tetromino/tetromino.h"
#include "tests/random_play/drawn_checks.h"
#include "tests/random_play/random_run.h"

namespace randomPlay {
namespace {

using tetromino::FallingPiece;
using tetromino::PieceShape;
using tetromino::TetrominoState;

// Where a new piece's box stands, in cells of the canvas grid and not of the board. The row is
// also the highest any piece's box may be.
constexpr int16_t spawnX = 15;
constexpr int16_t spawnY = 4;
// The sideways repeat timer must stay between 0 and this.
constexpr float repeatDelay = 0.25f;
constexpr float fallSpeedPerRow = 0.01f;
// Indexed by the rows cleared in one frame: 2 rows give 3 points, 4 rows give 8.
constexpr std::array<int32_t, 5> pointsForRows{0, 1, 3, 5, 8};
constexpr float statusFontSize = 16;

constexpr KeyHabit restlessKeys[] = {
    {KEY_LEFT, 0.02, 0.1}, {KEY_RIGHT, 0.02, 0.1}, {KEY_A, 0.02, 0.5},
    {KEY_D, 0.02, 0.5},    {KEY_DOWN, 0.01, 0.05}, {KEY_SPACE, 0.004, 0.5},
};

// Plain ints, so that subtracting the board's top or left cell can go negative and be tested.
struct BoardCell {
    int column;  // cell column of the canvas grid
    int row;
};

// The occupied cells of a piece's box, as many as its row masks hold.
struct PieceCells {
    // The box is 4 by 4, so 16 slots hold even a full one.
    std::array<BoardCell, 16> cells{};
    int count = 0;
    const BoardCell* begin() const { return cells.data(); }
    const BoardCell* end() const { return cells.data() + count; }
};

// Read from its rotation's row masks (8 is box column 0).
PieceCells pieceCells(const FallingPiece& piece) {
    PieceCells out;
    // The remainder keeps the table read in range even for a wrong rotation, which
    // expectPieceRules reports.
    const tetromino::Rotation& rows = piece.shape.rotations[piece.rotation % 4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if ((rows[i] >> (3 - j)) & 1u) out.cells[out.count++] = BoardCell{piece.x + j, piece.y + i};
    return out;
}

// Board rows run the other way from piece masks: bit 0 is the leftmost column. Cells off the board
// count as no block, and the range tests come first so that the index and the shift stay valid.
bool onBoardBlock(const tetromino::Board& board, BoardCell cell) {
    const int r = cell.row - tetromino::boardTopCell;
    const int c = cell.column - tetromino::boardLeftCell;
    return r >= 0 && r < tetromino::boardRows && c >= 0 && c < tetromino::boardColumns && ((board[r] >> c) & 1u);
}

bool isTableShape(const PieceShape& shape) {
    // The kind is tested first because it indexes the table; then every byte of the shape must
    // match its entry.
    return shape.kind < tetromino::pieceShapes.size() &&
           std::memcmp(&shape, &tetromino::pieceShapes[shape.kind], sizeof shape) == 0;
}

bool atSpawn(const FallingPiece& piece) { return piece.x == spawnX && piece.y == spawnY && piece.rotation == 0; }

void expectPieceRules(Invariants& rules, const TetrominoState& state) {
    const FallingPiece& piece = state.piece;
    rules.expect(isTableShape(piece.shape) && isTableShape(state.nextShape) && piece.rotation < 4,
                 "the piece (kind %d, rotation %llu) or the preview (kind %d) is not a shape of the table",
                 piece.shape.kind, static_cast<unsigned long long>(piece.rotation), state.nextShape.kind);
    // lockedThisFrame depends on this: a piece followed by one of its own kind would hide the
    // lock.
    rules.expect(state.nextShape.kind != piece.shape.kind, "the preview shows the falling piece's kind %d",
                 piece.shape.kind);
    rules.expect(piece.y >= spawnY, "the piece's box is at cell row %d, above where pieces spawn", piece.y);
    for (const BoardCell cell : pieceCells(piece)) {
        rules.expect(cell.column >= tetromino::boardLeftCell && cell.column <= tetromino::boardRightCell &&
                         cell.row <= tetromino::boardBottomCell,
                     "a cell of the piece lies at cell (%d, %d), outside the walls", cell.column, cell.row);
    }
}

void expectBoardRules(Invariants& rules, const TetrominoState& state) {
    for (int r = 0; r < tetromino::boardRows; ++r) {
        // Full rows must be cleared within the frame that completes them.
        rules.expect(state.board[r] != tetromino::fullRow, "board row %d is full after the frame", r);
        rules.expect((state.board[r] & ~tetromino::fullRow) == 0, "board row %d has bits beyond the walls: 0x%x", r,
                     state.board[r]);
    }
}

// A lock is seen by its new piece: two pieces in a row never have the same kind.
bool lockedThisFrame(const TetrominoState& before, const TetrominoState& state) {
    // This sees at most one lock a frame. If the kinds went 1, 2, 1 within one frame it would
    // answer no, and expectFrameRules would then report the changed board.
    return state.piece.shape.kind != before.piece.shape.kind;
}

void expectFrameRules(Invariants& rules, const TetrominoState& before, const TetrominoState& state, bool ended) {
    const bool locked = lockedThisFrame(before, state);
    // Before Space starts the game a frame must leave board and clock at zero, and the rules for a
    // running game don't apply yet. It is before that is asked, so the frame that starts the game
    // is held to this too.
    if (!before.started) {
        rules.expect(!ended && !locked && state.time == 0 && state.board == tetromino::Board{},
                     "something happened while the game waited for Space");
        return;
    }
    const int32_t rowsCleared = state.rows - before.rows;
    // A piece's box is four rows high, so one lock can't fill more than four.
    rules.expect(rowsCleared >= 0 && rowsCleared <= 4, "%d rows cleared in one frame", rowsCleared);
    // The number of rows is an index into pointsForRows next.
    if (!rules.held()) return;
    rules.expect(state.points - before.points == pointsForRows[static_cast<size_t>(rowsCleared)],
                 "%d rows cleared gave %d points", rowsCleared, state.points - before.points);
    // Two rows must raise the speed by 0.02. The tolerance of 0.0001 takes up float rounding and
    // is still far below the 0.01 of a single row.
    rules.expect(
        std::fabs(state.fallSpeed - before.fallSpeed - fallSpeedPerRow * static_cast<float>(rowsCleared)) < 1e-4f,
        "gravity went from %.9g to %.9g with %d rows cleared", static_cast<double>(before.fallSpeed),
        static_cast<double>(state.fallSpeed), rowsCleared);
    rules.expect(state.time >= before.time, "time fell from %g to %g", static_cast<double>(before.time),
                 static_cast<double>(state.time));
    // Whole rows have been turned into steps down by the end of a frame, so only a fraction may be
    // left.
    rules.expect(state.fallProgress >= 0 && state.fallProgress < 1, "gravity's progress is %g rows",
                 static_cast<double>(state.fallProgress));
    rules.expect(state.repeatTimer >= 0 && state.repeatTimer <= repeatDelay, "the sideways repeat timer is %g",
                 static_cast<double>(state.repeatTimer));
    if (locked) {
        // The new piece must still be untouched at the end of the frame that brought it, so
        // nothing may move it in that frame after the lock.
        rules.expect(state.piece.shape.kind == before.nextShape.kind && atSpawn(state.piece),
                     "after a lock the piece (kind %d at %d, %d) is not the preview (kind %d) at the spawn",
                     state.piece.shape.kind, state.piece.x, state.piece.y, before.nextShape.kind);
        rules.expect(!ended, "the frame of a lock ended the game");
    } else {
        rules.expect(state.board == before.board && rowsCleared == 0 && state.nextShape.kind == before.nextShape.kind,
                     "the board, the score or the preview changed without a lock");
        // A block in the top row ends the game, but in a frame without a lock: the frame that puts
        // it there goes on, and a later one ends.
        rules.expect(ended == (state.board[0] != 0), "a frame without a lock %s with %s top row",
                     ended ? "ended the game" : "went on", state.board[0] != 0 ? "a block in the" : "an empty");
    }
}

// Tests the floor and the fixed blocks only. The side walls are left to the caller, and cells
// above the board don't block.
bool blockedAt(const FallingPiece& piece, const tetromino::Board& board) {
    return std::ranges::any_of(pieceCells(piece), [&](const BoardCell cell) {
        return cell.row > tetromino::boardBottomCell || onBoardBlock(board, cell);
    });
}

// The board with the piece's cells added where it stands; cells above the board are left out.
tetromino::Board withPiece(tetromino::Board board, const FallingPiece& piece) {
    for (const BoardCell cell : pieceCells(piece)) {
        const int r = cell.row - tetromino::boardTopCell;
        if (r >= 0) board[r] |= static_cast<uint16_t>(1u << (cell.column - tetromino::boardLeftCell));
    }
    return board;
}

// How good a board is to play on: full rows count for it; holes, height and unevenness against.
int boardScore(const tetromino::Board& board) {
    // Full rows are not taken out first, so they also count toward the heights. The -1 marks that
    // there is no column to the left yet.
    int full = 0, holes = 0, height = 0, unevenness = 0, previous = -1;
    for (uint16_t row : board) full += row == tetromino::fullRow;
    for (int c = 0; c < tetromino::boardColumns; ++c) {
        int top = tetromino::boardRows;
        for (int r = 0; r < tetromino::boardRows; ++r) {
            const bool block = (board[r] >> c) & 1u;
            if (block && top == tetromino::boardRows) top = r;
            // Once the column's topmost block is found, each empty cell below it is a hole. A
            // column whose only block is in the last row but one has height 2 and one hole, and so
            // costs 35 + 10 = 45.
            holes += !block && top < r;
        }
        const int columnHeight = tetromino::boardRows - top;
        height += columnHeight;
        if (previous >= 0) unevenness += std::abs(columnHeight - previous);
        previous = columnHeight;
    }
    // One full row outweighs two holes, 80 against 70.
    return 80 * full - 35 * holes - 5 * height - 2 * unevenness;
}

// Holds no row, because the drop decides it.
struct Placement {
    uint64_t rotation;
    int16_t x;
};

// A player who picks where the piece should land: every rotation and column, dropped straight down
// from where it is now, the best board afterwards; or, careless, any of them.
Placement choosePlacement(const TetrominoState& state, RandomStandInInput& input, bool careless) {
    // Stays the answer when no placement fits, so the piece is then dropped where it is.
    Placement best{state.piece.rotation, state.piece.x};
    int bestScore = 0;
    bool found = false;
    for (uint64_t rotation = 0; rotation < 4; ++rotation) {
        // Starts three columns left of the board because a box's left columns can be empty: a
        // piece with cells only in box column 3 touches the left wall from there.
        for (int16_t x = tetromino::boardLeftCell - 3; x <= tetromino::boardRightCell; ++x) {
            FallingPiece piece = state.piece;
            piece.rotation = rotation;
            piece.x = x;
            bool inside = true;
            for (const BoardCell cell : pieceCells(piece))
                inside &= cell.column >= tetromino::boardLeftCell && cell.column <= tetromino::boardRightCell;
            // Judged at the piece's present height. Whether the way across is free is not looked
            // at, so steerToward may not get there.
            if (!inside || blockedAt(piece, state.board)) continue;
            // One copy goes a row ahead and the piece follows while that row is free, which leaves
            // it on the last free one. The floor blocks too, so the loop ends.
            for (FallingPiece lower = piece; ++lower.y, !blockedAt(lower, state.board);) piece = lower;
            // The careless player's score is a pure draw, so any placement can win; the other's
            // small draw only varies the choice between nearly equal boards.
            const int score = careless ? input.below(1000) : boardScore(withPiece(state.board, piece)) + input.below(6);
            // Scores can be negative, so the first placement is taken through found and not by
            // beating the initial 0.
            if (!found || score > bestScore) {
                best = Placement{rotation, x};
                bestScore = score;
                found = true;
            }
        }
    }
    return best;
}

// Turns and moves the piece toward the placement, one key at a time with a frame up between, then
// drops it.
void steerToward(const TetrominoState& state, const Placement& target) {
    constexpr int keys[] = {KEY_D, KEY_LEFT, KEY_RIGHT, KEY_SPACE};
    bool anyDown = false;
    for (int key : keys) {
        // Read before the release, so a key pressed in the last frame is noticed and this frame
        // passes with all four up. The next press then counts as a new one.
        anyDown |= standIn::input().down.test(key);
        standIn::release(key);
    }
    if (anyDown) return;
    // Space does two jobs here: it starts a waiting game and drops a piece that has reached its
    // target.
    if (!state.started || (state.piece.x == target.x && state.piece.rotation == target.rotation)) {
        standIn::press(KEY_SPACE);
    } else if (state.piece.rotation != target.rotation) {
        standIn::press(KEY_D);
    } else {
        standIn::press(state.piece.x < target.x ? KEY_RIGHT : KEY_LEFT);
    }
}

struct TetrominoTally {
    long locks = 0;
    // Indexed by the rows a lock cleared, 0 to 4.
    std::array<long, 5> clears{};
    long spawnsOverBlocks = 0;
    int32_t mostRows = 0;
};

bool overlapsBlocks(const TetrominoState& state) {
    return std::ranges::any_of(pieceCells(state.piece),
                               [&](const BoardCell cell) { return onBoardBlock(state.board, cell); });
}

// A piece stands inside fixed blocks only where it spawned on top of them: every step down, step
// sideways and turn into blocks is refused.
void expectPieceOutsideBlocks(Invariants& rules, const TetrominoState& state) {
    rules.expect(!overlapsBlocks(state) || atSpawn(state.piece),
                 "the piece (kind %d, rotation %llu) stands inside fixed blocks at %d, %d, away from its spawn",
                 state.piece.shape.kind, static_cast<unsigned long long>(state.piece.rotation), state.piece.x,
                 state.piece.y);
}

// A piece that stands inside blocks locks there: a step down out of them is refused. Seen when
// the piece keeps its column and rotation and moves down, or when it locks in a frame that cleared
// no row and could not have moved it sideways or turned it, somewhere else than where it stood.
void expectPieceInsideBlocksLocksThere(Invariants& rules, const TetrominoState& before, const TetrominoState& state) {
    if (!before.started || !overlapsBlocks(before)) return;
    const FallingPiece& was = before.piece;
    if (!lockedThisFrame(before, state)) {
        // A piece that moved sideways or turned may have left the blocks, and may then fall as
        // usual.
        if (state.piece.x == was.x && state.piece.rotation == was.rotation)
            rules.expect(state.piece.y == was.y, "the piece (kind %d) inside blocks at %d, %d stepped down to row %d",
                         was.shape.kind, was.x, was.y, state.piece.y);
        return;
    }
    const standIn::Input& in = standIn::input();
    // Turns are looked up among the keys pressed in this frame, sideways moves among those held
    // down, since holding repeats them.
    const bool mayHaveMoved =
        in.pressed.test(KEY_A) || in.pressed.test(KEY_D) || in.down.test(KEY_LEFT) || in.down.test(KEY_RIGHT);
    // Clearing rows shifts the board, so it could no longer be compared with the old one plus the
    // piece.
    if (mayHaveMoved || state.rows != before.rows) return;
    rules.expect(state.board == withPiece(before.board, was),
                 "the piece (kind %d) inside blocks at %d, %d locked somewhere else", was.shape.kind, was.x, was.y);
}

TEST(RandomPlay, TetrominoDrop) {
    TetrominoTally tally;
    playAllRuns("Tetromino Drop", [&tally](RandomRun& run) {
        TetrominoState state{};
        bool steered = false;
        bool careless = false;
        Placement target{};
        // The game must be started first, because choosePlacement reads its piece and board. The
        // draws are made whether or not the game is steered.
        const auto newGame = [&] {
            tetromino::startSeeded(state, run.beginGame());
            steered = run.input().chance(0.5);
            careless = run.input().chance(0.5);
            target = choosePlacement(state, run.input(), careless);
        };
        newGame();
        while (run.playing()) {
            const TetrominoState before = state;
            standIn::input().frameTime = run.input().frameTime();
            if (steered) {
                steerToward(state, target);
            } else {
                run.input().playKeys(restlessKeys);
            }
            const bool ended = playGameFrame(run, state, tetromino::update, tetromino::draw);

            Invariants rules;
            expectPieceRules(rules, state);
            expectBoardRules(rules, state);
            expectFrameRules(rules, before, state, ended);
            expectPieceOutsideBlocks(rules, state);
            expectPieceInsideBlocksLocksThere(rules, before, state);
            expectGameDrawingInPlace(rules);
            expectTextFits(rules, tetromino::pauseText(state), statusFontSize);
            run.frameDone(rules);

            // Has to follow every lock, since the old target was chosen for another piece and
            // another board.
            if (lockedThisFrame(before, state)) target = choosePlacement(state, run.input(), careless);
            if (before.started && lockedThisFrame(before, state)) {
                ++tally.locks;
                // The clamp keeps the index inside the array even in a frame that broke the rule
                // on cleared rows.
                ++tally.clears[static_cast<size_t>(std::clamp(state.rows - before.rows, 0, 4))];
                tally.spawnsOverBlocks += overlapsBlocks(state);
            }
            tally.mostRows = std::max(tally.mostRows, state.rows);
            // Comes after the tally, which still needs the rows and blocks of the finished game.
            if (ended) newGame();
        }
    });
    std::printf(
        "Tetromino Drop: %ld locks clearing 1, 2, 3, 4 rows: %ld, %ld, %ld, %ld; %ld pieces spawned over "
        "blocks; most rows in a game %d\n",
        tally.locks, tally.clears[1], tally.clears[2], tally.clears[3], tally.clears[4], tally.spawnsOverBlocks,
        tally.mostRows);
}

}  // namespace
}  // namespace randomPlay
