#include <gtest/gtest.h>

#include <cmath>

#include "games/snake/snake.h"
#include "tests/snake/snake_fixture.h"

namespace {

using namespace snakeTest;
using snake::SnakeState;

double intervalCurve(double playTime) { return 0.05 + 0.1 * std::exp(-0.0018 * playTime); }

TEST(SnakeStepInterval, FallsFromPointFifteenTowardPointZeroFive) {
    EXPECT_EQ(snake::stepIntervalAt(0), 0.15f);
    for (float t : {1.0f, 60.0f, 300.0f, 385.0f, 1000.0f, 5000.0f})
        EXPECT_NEAR(snake::stepIntervalAt(t), intervalCurve(t), 2e-8) << "t = " << t;
    // In single precision throughout, with the factor 0.15f - 0.05f = 0.10000001f; with 0.1f
    // these would come out one unit lower in the last place.
    EXPECT_EQ(snake::stepIntervalAt(29), 0.144913912f);
    EXPECT_EQ(snake::stepIntervalAt(50.75f), 0.141269833f);
    EXPECT_NEAR(snake::stepIntervalAt(60), 0.140, 0.0005);
    EXPECT_NEAR(snake::stepIntervalAt(300), 0.108, 0.0005);
    EXPECT_NEAR(snake::stepIntervalAt(385), 0.100, 0.0005);
    for (int step = 0; step < 400; ++step) {
        const float t = 50.0f * static_cast<float>(step);
        EXPECT_GE(snake::stepIntervalAt(t), 0.05f);
        EXPECT_LE(snake::stepIntervalAt(t + 50), snake::stepIntervalAt(t));
    }
}

TEST(SnakeStepInterval, IsRecomputedAtEachStepFromThePlayTime) {
    SnakeState state = preparedBoard({{2, 10}}, snake::right);
    EXPECT_FALSE(playFrame(state, 0.15f));
    EXPECT_EQ(state.head, (CellPos{2, 10})) << "a step needs strictly more than the interval";
    EXPECT_EQ(state.stepInterval, 0.15f);

    EXPECT_FALSE(playFrame(state, 0.01f));
    EXPECT_EQ(state.head, (CellPos{3, 10}));
    EXPECT_NEAR(state.stepInterval, intervalCurve(0.16), 1e-7);
    EXPECT_EQ(state.slideSpeed, 16 / state.stepInterval);

    const float beforeFrames = state.stepInterval;
    playFrame(state, 0.05f);
    EXPECT_EQ(state.stepInterval, beforeFrames) << "unchanged between steps";

    state.time = 385;
    EXPECT_FALSE(playOneStep(state));
    EXPECT_NEAR(state.stepInterval, 0.1, 0.0005);
    EXPECT_NEAR(state.slideSpeed, 160, 1);
}

// A step takes the interval it was due at off the accumulator, and only then computes the next
// interval. The other order would leave other values in each case below.
TEST(SnakeStepInterval, AStepTakesOffItsOwnIntervalBeforeTheNextIsComputed) {
    struct Case {
        float playTime, frameTime;
        int steps;
    };
    const Case cases[] = {
        {0, 0.31f, 2},    // the other order: 0.010112 instead of 0.010056 left over
        {385, 0.2f, 1},   // the other order: 0.1 left, more than the new interval, a second step
        {1000, 0.3f, 3},  // intervals 0.15, then 0.0665 twice; the other order: a fourth step
    };
    for (const Case& c : cases) {
        SnakeState state = preparedBoard({{3, 10}}, snake::right);
        state.time = c.playTime;
        EXPECT_FALSE(playFrame(state, c.frameTime));
        const float playTime = c.playTime + c.frameTime;
        float left = c.frameTime - 0.15f;  // the first step is due at the start's interval
        for (int k = 1; k < c.steps; ++k) left -= snake::stepIntervalAt(playTime);
        EXPECT_EQ(state.head, (CellPos{static_cast<uint16_t>(3 + c.steps), 10})) << "at " << c.playTime << " s";
        EXPECT_EQ(state.stepAccumulator, left) << "at " << c.playTime << " s";
        EXPECT_EQ(state.stepInterval, snake::stepIntervalAt(playTime)) << "at " << c.playTime << " s";
    }
}

TEST(SnakeGlide, TheHeadGlidesOneCellPerStepTowardItsDirection) {
    const Direction directions[] = {snake::right, snake::left, snake::down, snake::up};
    for (Direction d : directions) {
        SnakeState state = preparedBoard({{10, 10}}, d);
        playFrame(state, 0.075f);  // half the first interval
        EXPECT_NEAR(state.headOffset.x, 8.0f * d.dx, 1e-4) << d;
        EXPECT_NEAR(state.headOffset.y, 8.0f * d.dy, 1e-4) << d;
        playFrame(state, 0.07f);
        EXPECT_NEAR(std::abs(state.headOffset.x + state.headOffset.y), 15.47, 0.01) << d;
        playFrame(state, 0.01f);
        EXPECT_EQ(state.headOffset.x, 0) << "a step sets the glide back";
        EXPECT_EQ(state.headOffset.y, 0);
    }
}

}  // namespace
