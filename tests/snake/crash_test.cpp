#include <gtest/gtest.h>

#include "games/snake/snake.h"
#include "tests/snake/snake_fixture.h"

namespace {

using namespace snakeTest;
using snake::Ahead;
using snake::SnakeState;

struct CrashCase {
    const char* into;
    std::initializer_list<CellPos> snake;  // tail first
    Direction direction;
    CellPos obstacle;  // {0, 0}: none added
};

const CrashCase crashCases[] = {
    {"the border wall", {{29, 10}, {30, 10}}, snake::right, {0, 0}},
    {"an obstacle", {{10, 10}}, snake::down, {10, 11}},
    {"its own body", {{10, 10}, {11, 10}, {12, 10}, {12, 11}, {11, 11}}, snake::up, {0, 0}},
    // The tail would leave (10, 10) in this very step; the cell still counts as body.
    {"the tail's cell", {{10, 10}, {11, 10}, {11, 11}, {10, 11}}, snake::up, {0, 0}},
    // Only on a prepared board: a head on the border, whose left neighbour wraps to x 65535.
    {"the edge of the grid", {{0, 5}}, snake::left, {0, 0}},
    {"the edge of the grid", {{31, 5}}, snake::right, {0, 0}},
    {"the edge of the grid", {{5, 0}}, snake::up, {0, 0}},
};

TEST(SnakeCrash, EndsTheGameWithTheHeadStillOnItsCell) {
    for (const CrashCase& c : crashCases) {
        SCOPED_TRACE(c.into);
        SnakeState state = preparedBoard(c.snake, c.direction);
        if (c.obstacle != CellPos{0, 0}) cellAt(state, c.obstacle) = Cell::Wall;
        const Grid before = state.grid;

        EXPECT_EQ(snake::lookAhead(state), Ahead::Blocked);
        EXPECT_FALSE(playFrame(state, 0.1f));
        EXPECT_EQ(state.headOffset.x, 0);
        EXPECT_EQ(state.headOffset.y, 0);
        EXPECT_TRUE(playOneStep(state));
        EXPECT_EQ(state.head, c.snake.end()[-1]);
        EXPECT_EQ(state.length, c.snake.size());
        EXPECT_EQ(state.headOffset.x, 0);
        EXPECT_EQ(state.headOffset.y, 0);
        EXPECT_TRUE(state.grid == before) << "a crash moves nothing";
    }
}

TEST(SnakeLongFrame, MakesEveryStepThatFallsDue) {
    SnakeState state = preparedBoard({{10, 10}}, snake::right);
    // 0.5 s: steps at 0.15 and about 0.1499 and 0.1499 s leave about 0.05 s toward the fourth.
    EXPECT_FALSE(playFrame(state, 0.5f));
    EXPECT_EQ(state.head, (CellPos{13, 10}));
    EXPECT_EQ(state.headIndex, 3u);
    EXPECT_NEAR(state.stepAccumulator, 0.5 - 0.15 - 2 * 0.14991, 1e-4);
    EXPECT_EQ(state.time, 0.5f);
}

TEST(SnakeLongFrame, StopsAtACrashAmongItsSteps) {
    SnakeState state = preparedBoard({{28, 10}}, snake::right);
    // Time for six steps; the third runs into the border wall.
    EXPECT_TRUE(playFrame(state, 0.9f));
    EXPECT_EQ(state.head, (CellPos{30, 10}));
    EXPECT_EQ(state.headIndex, 2u);
    EXPECT_EQ(state.headOffset.x, 0);
    EXPECT_EQ(state.time, 0.9f);
    EXPECT_GT(state.stepAccumulator, state.stepInterval) << "the steps after the crash are not made";
}

}  // namespace
