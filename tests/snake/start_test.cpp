/*
 * Checks the board and record that starting a game produces, both on a new record and on one
 * already played. Seeded starts are compared with expectedStart, which lays out the same board
 * independently, so the order and number of random draws count as well as the result. The
 * remaining tests cover what a restart clears, what it keeps, and the cases where a draw meets the
 * start cell.
 */
#include <gtest/gtest.h>

#include "games/snake/snake.h"
#include "tests/snake/snake_fixture.h"

namespace {

using namespace snakeTest;
using snake::SnakeState;

// Each side contributes 31 of its 32 cells, so that no corner is counted twice: 124 in all.
constexpr int borderCells = 4 * 31;

// Border and obstacles share the code Cell::Wall, so obstacles can only be told apart by
// subtracting the fixed border.
int obstacles(const SnakeState& state) { return countCells(state, Cell::Wall) - borderCells; }

TEST(SnakeStart, LaysOutWallsObstaclesHeadAndFoodInTheGeneratorsOrder) {
    constexpr uint64_t seed = 42;
    const ExpectedStart expected = expectedStart(seed);
    // If an obstacle fell on (16, 16), the head would overwrite it and the count of 24 below would
    // be wrong for this seed.
    ASSERT_FALSE(expected.obstacleOnStartCell) << "this seed is meant to keep all 24 obstacles";

    SnakeState state{};
    snake::startSeeded(state, seed);
    EXPECT_TRUE(state.grid == expected.grid) << "walls, obstacles, head and food, drawn x then y";
    EXPECT_TRUE(sameGenerator(state.rng, expected.rng)) << "25 cells drawn and nothing more";
    EXPECT_EQ(obstacles(state), 24);
    EXPECT_EQ(countCells(state, Cell::Food), 1);
    EXPECT_EQ(countCells(state, Cell::Body), 1);
    EXPECT_EQ(state.grid[16][16], Cell::Body);

    EXPECT_EQ(state.head, (CellPos{16, 16}));
    EXPECT_EQ(state.body[0], (CellPos{16, 16}));
    EXPECT_EQ(state.headIndex, 0u);
    EXPECT_EQ(state.length, 1u);
    EXPECT_EQ(state.points, 0u);
    EXPECT_EQ(state.stepInterval, 0.15f);
    // A cell is 16 pixels wide and a step takes 0.15 s, so the head glides one whole cell per
    // step.
    EXPECT_EQ(state.slideSpeed, 16 / 0.15f);
    EXPECT_NEAR(state.slideSpeed, 106.66666, 1e-5);
    EXPECT_FALSE(state.started);
    EXPECT_EQ(state.turnQueue.count, 0u);
}

TEST(SnakeStart, AnObstacleDrawnOnTheStartCellIsLostUnderTheHead) {
    // Searches for a fitting seed instead of naming one. With 24 draws over about 900 cells,
    // roughly one seed in forty puts an obstacle on the start cell.
    uint64_t seed = 1;
    while (seed < 10000 && !expectedStart(seed).obstacleOnStartCell) ++seed;
    ASSERT_LT(seed, 10000u) << "no seed in range draws an obstacle on (16, 16)";

    SnakeState state{};
    snake::startSeeded(state, seed);
    EXPECT_EQ(obstacles(state), 23) << "seed " << seed;
    EXPECT_EQ(state.grid[16][16], Cell::Body);
    EXPECT_TRUE(state.grid == expectedStart(seed).grid);
}

TEST(SnakeStart, BeginsAFreshGameOnAPlayedRecordAndKeepsTheDirection) {
    standIn::reset();
    SnakeState state{};  // as the shell creates it
    snake::start(state);
    EXPECT_EQ(state.direction, (Direction{0, 0}));
    // No seed is given to start here, so an obstacle may or may not have landed under the head;
    // both counts are valid.
    EXPECT_GE(obstacles(state), 23);
    EXPECT_LE(obstacles(state), 24);
    EXPECT_EQ(countCells(state, Cell::Food), 1);

    snake::startSeeded(state, 42);
    // The keys, steps and part of an interval played here give the record values that the second
    // start has to clear.
    playFrame(state, 0.01f, {KEY_LEFT});
    for (int i = 0; i < 5; ++i) playOneStep(state, {KEY_UP});
    playFrame(state, 0.01f, {KEY_RIGHT});
    ASSERT_TRUE(state.started);
    ASSERT_GT(state.time, 0);
    const Direction played = state.direction;

    snake::startSeeded(state, 42);
    SnakeState fresh{};
    snake::startSeeded(fresh, 42);
    EXPECT_TRUE(state.grid == fresh.grid) << "the same seed replays the same board";
    EXPECT_FALSE(state.started);
    EXPECT_EQ(state.time, 0);
    EXPECT_EQ(state.stepAccumulator, 0);
    EXPECT_EQ(state.headOffset.x, 0);
    EXPECT_EQ(state.headOffset.y, 0);
    EXPECT_EQ(state.length, 1u);
    EXPECT_EQ(state.headIndex, 0u);
    EXPECT_EQ(state.head, (CellPos{16, 16}));
    EXPECT_EQ(state.turnQueue.count, 0u);
    // The stored keys must be zeroed too, not just the count.
    EXPECT_EQ(state.turnQueue.keys, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(state.direction, played) << "the last game's direction stays until the first key";
}

TEST(SnakeStart, ClearsTheScoreOfAGameThatAte) {
    SnakeState state = preparedBoard({{10, 10}, {11, 10}}, snake::right);
    cellAt(state, {12, 10}) = Cell::Food;
    ASSERT_FALSE(playOneStep(state));
    // These asserts make sure there is a score and a grew flag to clear; otherwise the checks
    // after the restart would prove nothing.
    ASSERT_EQ(state.points, 1u);
    ASSERT_TRUE(state.grew);

    snake::start(state);
    EXPECT_EQ(state.points, 0u);
    EXPECT_EQ(state.length, 1u);
    EXPECT_FALSE(state.grew);
    // The meal's step took 0.151 s, so a clock that was not cleared would show 0.2 here.
    EXPECT_STREQ(snake::statusText(state), "Time: 0.0   Points: 0 ");
}

TEST(SnakeStart, TheFirstFoodNeverLiesUnderTheHead) {
    // Over a few thousand seeds some food draw lands on (16, 16); the head is marked first, so
    // that draw is rejected and the board still holds exactly one food.
    SnakeState state{};
    // All starts reuse one record, so a count of one also shows that the previous board's food is
    // gone.
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        snake::startSeeded(state, seed);
        ASSERT_EQ(countCells(state, Cell::Food), 1) << "seed " << seed;
        ASSERT_EQ(state.grid[16][16], Cell::Body) << "seed " << seed;
    }
}

}  // namespace
