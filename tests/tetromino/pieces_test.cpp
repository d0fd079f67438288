// The shape table, where pieces appear, their column bounds and the order of the random draws.
#include <algorithm>
#include <set>

#include "tests/tetromino/tetromino_fixture.h"

namespace tetrominoTest {
namespace {

// Box cells (column, row) of one rotation, read with bit 3 as the leftmost column.
std::vector<std::pair<int, int>> boxCells(const Rotation& rows) {
    std::vector<std::pair<int, int>> cells;
    // Shifting by 3 - j reads the mask from the left: 0x6 is binary 0110 and gives columns 1 and
    // 2. Board masks run the other way, with bit 0 as the leftmost column, so the two kinds cannot
    // be mixed without mirroring.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if ((rows[i] >> (3 - j)) & 1u) cells.emplace_back(j, i);
    return cells;
}

// Shifted to touch the box's top and left, so that shapes compare regardless of place.
std::set<std::pair<int, int>> normalised(const std::vector<std::pair<int, int>>& cells) {
    // 99 exceeds any coordinate used here, so the first cell replaces it. Turned cells have
    // negative x values, which the subtraction brings back to start at 0. The set makes the order
    // of the cells irrelevant.
    int left = 99, top = 99;
    for (auto [x, y] : cells) left = std::min(left, x), top = std::min(top, y);
    std::set<std::pair<int, int>> out;
    for (auto [x, y] : cells) out.emplace(x - left, y - top);
    return out;
}

TEST(PieceShapes, HoldTheTabledRowMasksAndTheirOwnIndexAsKind) {
    // One line per kind in the order I, O, T, S, Z, J, L, each with its four rotations, and each
    // rotation with its four box rows from the top down. The position in the table must equal the
    // stored kind, since other code finds a shape by indexing with it.
    const std::array<std::array<Rotation, 4>, 7> expected{{
        {{{0x0, 0x0, 0xF, 0x0}, {0x4, 0x4, 0x4, 0x4}, {0x0, 0x0, 0xF, 0x0}, {0x4, 0x4, 0x4, 0x4}}},
        {{{0x0, 0x0, 0x6, 0x6}, {0x0, 0x0, 0x6, 0x6}, {0x0, 0x0, 0x6, 0x6}, {0x0, 0x0, 0x6, 0x6}}},
        {{{0x0, 0x0, 0xE, 0x4}, {0x0, 0x4, 0xC, 0x4}, {0x0, 0x4, 0xE, 0x0}, {0x0, 0x4, 0x6, 0x4}}},
        {{{0x0, 0x0, 0x6, 0xC}, {0x0, 0x8, 0xC, 0x4}, {0x0, 0x0, 0x6, 0xC}, {0x0, 0x8, 0xC, 0x4}}},
        {{{0x0, 0x0, 0xC, 0x6}, {0x0, 0x4, 0xC, 0x8}, {0x0, 0x0, 0xC, 0x6}, {0x0, 0x4, 0xC, 0x8}}},
        {{{0x0, 0x0, 0xE, 0x2}, {0x0, 0x4, 0x4, 0xC}, {0x0, 0x8, 0xE, 0x0}, {0x0, 0x6, 0x4, 0x4}}},
        {{{0x0, 0x0, 0xE, 0x8}, {0x0, 0xC, 0x4, 0x4}, {0x0, 0x2, 0xE, 0x0}, {0x0, 0x4, 0x4, 0x6}}},
    }};
    for (size_t k = 0; k < pieceShapes.size(); ++k) {
        EXPECT_EQ(pieceShapes[k].kind, k);
        EXPECT_EQ(pieceShapes[k].rotations, expected[k]) << "kind " << k;
    }
}

TEST(PieceShapes, EveryRotationIsAQuarterTurnClockwiseOfThePreviousOne) {
    for (const PieceShape& shape : pieceShapes) {
        for (size_t r = 0; r < 4; ++r) {
            const Rotation& rows = shape.rotations[r];
            const auto cells = boxCells(rows);
            EXPECT_EQ(cells.size(), 4u) << "kind " << +shape.kind << " rotation " << r;
            // Spawning relies on this row: with y 4 it falls on board row 0, so each new piece has
            // a block in the top row.
            EXPECT_NE(rows[2], 0) << "box row 2 is never empty";
            for (RowMask mask : rows) EXPECT_EQ(mask & 0xF0, 0);
            // On the screen, y grows downwards: a clockwise quarter turn takes (x, y) to (-y, x).
            std::vector<std::pair<int, int>> turned;
            turned.reserve(cells.size());
            for (auto [x, y] : cells) turned.emplace_back(-y, x);
            // Shapes are compared without their place because the tabled turns do not keep the
            // box's centre fixed. T's rotation 0 has cells (0,2), (1,2), (2,2), (1,3); turned and
            // shifted they become (1,0), (1,1), (1,2), (0,1), which is rotation 1 shifted the same
            // way. The index wraps, so rotation 3 must lead back to 0.
            EXPECT_EQ(normalised(turned), normalised(boxCells(shape.rotations[(r + 1) % 4])))
                << "kind " << +shape.kind << " rotation " << r;
        }
    }
    // These kinds look the same after a half turn but still store four rotations, so the rotation
    // number can run from 0 to 3 for every kind.
    for (Kind kind : {I, S, Z}) {
        const auto& rotations = pieceShapes[kind].rotations;
        EXPECT_EQ(rotations[0], rotations[2]);
        EXPECT_EQ(rotations[1], rotations[3]);
        EXPECT_NE(rotations[0], rotations[1]);
    }
    for (const Rotation& rows : pieceShapes[O].rotations) EXPECT_EQ(rows, pieceShapes[O].rotations[0]);
}

TEST_F(TetrominoGame, EachKindSpawnsAtItsTabledCells) {
    // Board cells as (column, row), in the order of the shape table. Spawning at x 15, y 4 puts
    // box column 0 on board column 4 and box row 2 on board row 0.
    const std::array<Cells, 7> spawnCells{{
        {{4, 0}, {5, 0}, {6, 0}, {7, 0}},
        {{5, 0}, {6, 0}, {5, 1}, {6, 1}},
        {{4, 0}, {5, 0}, {6, 0}, {5, 1}},
        {{5, 0}, {6, 0}, {4, 1}, {5, 1}},
        {{4, 0}, {5, 0}, {5, 1}, {6, 1}},
        {{4, 0}, {5, 0}, {6, 0}, {6, 1}},
        {{4, 0}, {5, 0}, {6, 0}, {4, 1}},
    }};
    for (size_t k = 0; k < pieceShapes.size(); ++k) {
        state.nextShape = pieceShapes[k];
        // A leftover rotation, which spawnPiece has to set back to 0. Without it the test could
        // pass even if the old piece's rotation were kept.
        state.piece.rotation = 2;
        spawnPiece(state);
        EXPECT_EQ(state.piece.shape.kind, k);
        EXPECT_EQ(state.piece.rotation, 0u);
        EXPECT_EQ(state.piece.x, 15);
        EXPECT_EQ(state.piece.y, 4);
        EXPECT_EQ(cellsOf(state.piece), spawnCells[k]) << "kind " << k;
    }
}

TEST(ColumnBounds, FollowTheOccupiedBoxColumnsOfTheCurrentRotation) {
    struct Case {
        Kind kind;
        uint64_t rotation;
        int16_t minColumn, maxColumn;
    };
    const Case cases[] = {
        {I, 0, 0, 3}, {I, 1, 1, 1}, {O, 2, 1, 2}, {T, 0, 0, 2}, {T, 1, 0, 1}, {T, 3, 1, 2},
        {S, 1, 0, 1}, {Z, 0, 0, 2}, {J, 1, 0, 1}, {J, 3, 1, 2}, {L, 1, 0, 1}, {L, 2, 0, 2},
    };
    for (const Case& c : cases) {
        // The stale bounds lie outside the box on both sides, -7 below and 9 above. A search that
        // started from the old values instead of afresh would keep them and fail.
        FallingPiece piece{pieceShapes[c.kind], c.rotation, 15, 4, -7, 9};  // stale bounds
        updateColumnBounds(piece);
        EXPECT_EQ(piece.minColumn, c.minColumn) << "kind " << +c.kind << " rotation " << c.rotation;
        EXPECT_EQ(piece.maxColumn, c.maxColumn) << "kind " << +c.kind << " rotation " << c.rotation;
    }
}

// The draws from rng in their order: the first piece, then the preview redrawn until it differs.
struct ShadowDraws {
    // A second generator, given the same seed, repeats the expected draws on its own, so the tests
    // need no recorded piece sequences.
    GameRandom rng;
    uint8_t draw() { return static_cast<uint8_t>(rng.intRange(0, 7)); }
    // Each rejected draw still advances the generator. Skipping a kind in some other way, such as
    // adding one, would give a valid preview but put every later draw out of step.
    uint8_t drawOtherThan(uint8_t kind) {
        uint8_t k = draw();
        while (k == kind) k = draw();
        return k;
    }
};

TEST(SeededStart, DrawsTheFirstPieceThenThePreviewAndLaterOnlyThePreview) {
    for (uint64_t seed : {0ull, 1ull, 42ull, 0xDEADBEEFull, 123456789012345ull}) {
        TetrominoState state{};
        startSeeded(state, seed);
        ShadowDraws shadow;
        shadow.rng.seed(seed);
        const uint8_t first = shadow.draw();
        uint8_t next = shadow.drawOtherThan(first);
        EXPECT_EQ(state.piece.shape.kind, first) << "seed " << seed;
        EXPECT_EQ(state.nextShape.kind, next) << "seed " << seed;
        state.started = true;
        for (int spawn = 0; spawn < 20; ++spawn) {
            // Only one new kind is chosen per spawn: the old preview falls and the new preview
            // must differ from it. A fresh draw for the falling piece as well would break the
            // match at once.
            spawnPiece(state);
            EXPECT_EQ(state.piece.shape.kind, next) << "the preview becomes the falling piece";
            next = shadow.drawOtherThan(next);
            EXPECT_EQ(state.nextShape.kind, next) << "seed " << seed << " spawn " << spawn;
        }
        // Equal raw values here mean that both generators have advanced equally far, which catches
        // a surplus draw whose result was thrown away.
        EXPECT_EQ(state.rng.next(), shadow.rng.next()) << "no draw beyond those";
    }
}

TEST(SeededStart, ThePreviewNeverShowsTheFallingKindAndEveryKindComes) {
    TetrominoState state{};
    startSeeded(state, 2024);
    state.started = true;
    std::set<int> kindsSeen;
    for (int spawn = 0; spawn < 500; ++spawn) {
        // The loop stops at the first repeat, because the remaining spawns would add nothing to
        // the report.
        ASSERT_NE(state.nextShape.kind, state.piece.shape.kind) << "spawn " << spawn;
        kindsSeen.insert(state.nextShape.kind);
        spawnPiece(state);
    }
    EXPECT_EQ(kindsSeen.size(), 7u);
}

// The record is filled with values a real game could leave, then started again with the same seed.
// A zeroed record started with that seed serves as the reference, so anything carried over from
// the earlier play shows up as a difference.
TEST(SeededStart, ResetsEveryFieldOfAPlayedRecord) {
    TetrominoState state{};
    startSeeded(state, 5);
    state.points = 40;
    state.rows = 12;
    state.time = 99;
    state.fallProgress = 0.5f;
    state.fallSpeed = 2.7f;
    state.repeatTimer = 0.2f;
    state.board.fill(0x155);
    state.started = true;
    state.piece = pieceAt(I, 3, 12, 20);

    startSeeded(state, 5);
    TetrominoState fresh{};
    startSeeded(fresh, 5);
    EXPECT_EQ(state.points, 0);
    EXPECT_EQ(state.rows, 0);
    EXPECT_EQ(state.time, 0);
    EXPECT_EQ(state.fallProgress, 0);
    EXPECT_EQ(state.fallSpeed, 2.0f);
    EXPECT_EQ(state.repeatTimer, 0);
    EXPECT_EQ(state.board, Board{});
    EXPECT_FALSE(state.started);
    EXPECT_EQ(state.piece.shape.kind, fresh.piece.shape.kind);
    EXPECT_EQ(state.piece.rotation, 0u);
    EXPECT_EQ(state.piece.x, 15);
    EXPECT_EQ(state.piece.y, 4);
    EXPECT_EQ(state.piece.minColumn, fresh.piece.minColumn);
    EXPECT_EQ(state.piece.maxColumn, fresh.piece.maxColumn);
    EXPECT_EQ(state.nextShape.kind, fresh.nextShape.kind);
    // Calling next advances both generators, so this comparison comes after all others. It shows
    // that seeding replaced the old generator state.
    EXPECT_EQ(state.rng.next(), fresh.rng.next());
}

TEST(Module, IsNamedAndRunsOnTheGivenRecord) {
    TetrominoState state{};
    const GameModule game = module(state);
    EXPECT_STREQ(game.name, "Tetromino Drop");
    EXPECT_EQ(game.state, &state);
    state.board.fill(0x3FE);
    state.started = true;
    // The game is started through the module's pointers and the result is read from the local
    // record, which works only because the module refers to that record and holds no copy. The
    // test passes no seed, so it checks just what holds for whichever pieces are drawn.
    game.start(game.state);
    EXPECT_EQ(state.board, Board{});
    EXPECT_FALSE(state.started);
    EXPECT_EQ(state.fallSpeed, 2.0f);
    EXPECT_NE(state.nextShape.kind, state.piece.shape.kind);
}

}  // namespace
}  // namespace tetrominoTest
