// Collisions, sideways and downward blocking, locking and clearing rows with their score.
#include <cmath>

#include "tests/tetromino/tetromino_fixture.h"

namespace tetrominoTest {
namespace {

TEST(Collides, AtTheFloorTheWallsAndBlocksButNeverAboveTheBoard) {
    struct Case {
        const char* what;
        FallingPiece piece;
        Board board;
        bool expected;
    };
    const Case cases[] = {
        {"O resting on the floor", pieceAt(O, 0, 15, 20), {}, false},
        {"O one row into the floor", pieceAt(O, 0, 15, 21), {}, true},
        {"vertical I in board column 0", pieceAt(I, 1, 10, 10), {}, false},
        {"vertical I left of the board", pieceAt(I, 1, 9, 10), {}, true},
        {"vertical I in board column 9", pieceAt(I, 1, 19, 10), {}, false},
        {"vertical I right of the board", pieceAt(I, 1, 20, 10), {}, true},
        {"box far beyond the right wall", pieceAt(I, 0, 200, 10), {}, true},
        {"box far beyond the left wall", pieceAt(I, 0, -200, 10), {}, true},
        {"O on a block", pieceAt(O, 0, 15, 10), boardWith({{7, 1u << 6}}), true},
        {"O between blocks", pieceAt(O, 0, 15, 10), boardWith({{7, 0x3FF & ~0x060}}), false},
        {"O above a full row", pieceAt(O, 0, 15, 10), boardWith({{8, 0x3FF}, {5, 0x3FF}}), false},
        {"vertical I wholly above the board, beyond the wall", pieceAt(I, 1, 0, 2), {}, false},
        {"vertical I whose lowest cell reaches row 0, beyond the wall", pieceAt(I, 1, 0, 3), {}, true},
        {"horizontal I in cell row 5, beyond the wall", pieceAt(I, 0, 30, 3), {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(collides(c.piece, c.board), c.expected) << c.what;
}

TEST_F(TetrominoGame, SidewaysIsRefusedAtWallsAndBlocksAndNothingMoves) {
    place(I, 1, 10, 10);  // board column 0
    EXPECT_TRUE(blockedSideways(state, -1));
    EXPECT_FALSE(blockedSideways(state, 1));
    state.board[5] = 1u << 1;
    EXPECT_TRUE(blockedSideways(state, 1));
    EXPECT_EQ(state.piece.x, 10);

    // Only the wall test sees a cell that pokes out above the board.
    place(L, 1, 11, 4);  // box column 0 only in box row 1, which is cell row 5
    // One step left puts the cell in cell row 5 beyond the wall, yet still above the board, where
    // collides ignores it. The assertion below proves that premise, so the refusal must come from
    // a separate wall test.
    FallingPiece stepped = state.piece;
    stepped.x = 10;
    ASSERT_FALSE(collides(stepped, state.board));
    EXPECT_TRUE(blockedSideways(state, -1));
}

TEST_F(TetrominoGame, BelowIsRefusedByTheFloorAndByBlocks) {
    place(O, 0, 15, 20);
    EXPECT_TRUE(blockedBelow(state));
    place(O, 0, 15, 10);
    EXPECT_FALSE(blockedBelow(state));
    // The O at y 10 fills rows 6 and 7, so row 8 is the one directly below it.
    state.board[8] = 1u << 5;
    EXPECT_TRUE(blockedBelow(state));
    EXPECT_EQ(state.piece.y, 10);

    // One step down the O would cover rows 7 and 8, both free, so a check of the target position
    // alone would let it through.
    state.board[8] = 0;
    state.board[6] = 1u << 5;  // in the O's top row, with the rows below it free
    EXPECT_TRUE(blockedBelow(state)) << "a piece standing in a block does not step down through it";
}

TEST_F(TetrominoGame, LockMergesWithBlocksAndDropsCellsOffTheBoard) {
    struct Case {
        const char* what;
        FallingPiece piece;
        Board before, after;
    };
    const Case cases[] = {
        {"O on the floor merges with a block it overlaps", pieceAt(O, 0, 15, 20), boardWith({{17, 0x021}}),
         boardWith({{16, 0x060}, {17, 0x061}})},
        {"vertical I at spawn keeps only its two cells on the board",
         pieceAt(I, 1, 15, 4),
         {},
         boardWith({{0, 0x020}, {1, 0x020}})},
        {"horizontal I beyond the right wall keeps its cells on the board",
         pieceAt(I, 0, 18, 10),
         {},
         boardWith({{6, 0x380}})},
        {"horizontal I beyond the left wall keeps its cells on the board",
         pieceAt(I, 0, 9, 10),
         {},
         boardWith({{6, 0x003}})},
    };
    for (const Case& c : cases) {
        state.piece = c.piece;
        state.board = c.before;
        lockPiece(state);
        EXPECT_EQ(cellsOf(state.board), cellsOf(c.after)) << c.what;
    }
}

TEST_F(TetrominoGame, ClearingOneToFourRowsScoresOneThreeFiveOrEight) {
    const int32_t pointsFor[] = {0, 1, 3, 5, 8};
    // The n lowest rows are full and two partial rows lie on top, which must drop by n and keep
    // their order. With n = 2 they start in rows 15 and 14 and end in 17 and 16. With n = 0
    // nothing may change.
    for (int n = 0; n <= 4; ++n) {
        state.board = {};
        for (int r = 0; r < n; ++r) state.board[17 - r] = fullRow;
        state.board[17 - n] = 0x201;
        state.board[16 - n] = 0x0F0;
        state.points = 10;
        state.rows = 7;
        state.fallSpeed = 2.0f;
        clearFullRows(state);
        EXPECT_EQ(cellsOf(state.board), cellsOf(boardWith({{17, 0x201}, {16, 0x0F0}}))) << n << " rows";
        EXPECT_EQ(state.points, 10 + pointsFor[n]) << n << " rows";
        EXPECT_EQ(state.rows, 7 + n);
        EXPECT_EQ(state.fallSpeed, 2.0f + static_cast<float>(n) * 0.01f) << n << " rows";
    }
}

TEST_F(TetrominoGame, FullRowsApartAreRemovedInOnePass) {
    // Each remaining row drops by the number of full rows below it: row 16 by one, to 17, and rows
    // 14, 13 and 0 by two, to 16, 15 and 2. Two rows cleared together score 3 even when they do
    // not touch.
    state.board = boardWith({{17, fullRow}, {16, 0x00F}, {15, fullRow}, {14, 0x1F0}, {13, 0x001}, {0, 0x200}});
    clearFullRows(state);
    EXPECT_EQ(cellsOf(state.board), cellsOf(boardWith({{17, 0x00F}, {16, 0x1F0}, {15, 0x001}, {2, 0x200}})));
    EXPECT_EQ(state.points, 3);
    EXPECT_EQ(state.rows, 2);
}

TEST_F(TetrominoGame, ScoreAndSpeedAfterManyRows) {
    state.fallSpeed = 2.0f;
    // 25 clears of four rows make 100 rows, 25 * 8 = 200 points and a speed of 2 + 100 * 0.01 = 3.
    // The speed is compared with a tolerance because rounding errors add up over repeated
    // additions.
    for (int lock = 0; lock < 25; ++lock) {
        for (int r = 14; r < 18; ++r) state.board[r] = fullRow;
        clearFullRows(state);
    }
    EXPECT_EQ(state.rows, 100);
    EXPECT_EQ(state.points, 200);
    EXPECT_NEAR(state.fallSpeed, 3.0f, 1e-4f);
    EXPECT_EQ(state.board, Board{});

    // Clears of one to four rows add 1 + 2 + 3 + 4 = 10 rows, and so 0.1 to the speed.
    for (int n = 1; n <= 4; ++n) {
        for (int r = 0; r < n; ++r) state.board[17 - r] = fullRow;
        clearFullRows(state);
    }
    EXPECT_EQ(state.rows, 110);
    EXPECT_EQ(state.points, 200 + 1 + 3 + 5 + 8);
    EXPECT_NEAR(state.fallSpeed, 3.1f, 1e-4f);
}

}  // namespace
}  // namespace tetrominoTest
