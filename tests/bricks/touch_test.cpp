// One touch, one hit: a brick is hit on the move that brings the ball into it, and not again
// while the ball stays in it, however the frames fall.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/bricks/bricks_fixture.h"

namespace {

using bricks::BricksState;
using namespace bricksTest;

constexpr int target = 20;             // row 1, column 6: x 224 to 256, y 270 to 282
constexpr float upRight = 5.2359877f;  // 300 degrees

const std::vector<float> steady{1.0f / 144};
// Frame times as a busy machine hands them out; a long frame followed by a short one leaves
// the ball inside the brick it has just struck.
const std::vector<float> uneven{0.012f, 0.004f, 0.007f, 0.0105f, 0.006f, 0.009f};

struct TouchCase {
    const char* name;
    float x, y, angle;
    const std::vector<float>& frameTimes;
};

// Runs frames cycling through the frame times until the ball is well clear of the target.
void playTouch(BricksState& state, const std::vector<float>& frameTimes) {
    for (int i = 0; i < 40; ++i) {
        standIn::input().frameTime = frameTimes[static_cast<size_t>(i) % frameTimes.size()];
        frame(state);
    }
}

TEST(BricksTouch, ATwoHitBrickLosesOnePointPerTouch) {
    const TouchCase cases[] = {
        {"from below, steady", 230, 282.5f, straightUp, steady},
        {"from below, uneven frames", 230, 282.5f, straightUp, uneven},
        {"into its side, steady", 215.5f, 272, upRight, steady},
        {"into its side, uneven frames", 215.5f, 272, upRight, uneven},
        {"grazing its corner, uneven frames", 215.5f, 279, upRight, uneven},
    };
    for (const TouchCase& c : cases) {
        BricksState state = freshGame();
        clearWall(state);
        state.bricks[target].hitPoints = 2;
        putBall(state, c.x, c.y, c.angle);
        playTouch(state, c.frameTimes);
        EXPECT_EQ(state.bricks[target].hitPoints, 1) << c.name;
        EXPECT_EQ(state.points, 10) << c.name;
        EXPECT_GT(std::sin(state.ball.angle), 0) << c.name << ": sent down, not on";
        EXPECT_FALSE(CheckCollisionRecs(state.ball.rect, state.bricks[target].rect)) << c.name;

        putBall(state, c.x, c.y, c.angle);  // the second touch takes the second point
        playTouch(state, c.frameTimes);
        EXPECT_EQ(state.bricks[target].hitPoints, 0) << c.name;
        EXPECT_EQ(state.points, 20) << c.name;
    }
}

TEST(BricksTouch, ABallStillInABrickItAlreadyOverlappedDoesNotHitIt) {
    BricksState state = freshGame();
    const int hitPoints = state.bricks[target].hitPoints;
    putBall(state, 230, 274, straightUp, 0);  // put inside, not moved in
    frame(state);
    state.ball.speed = 300;  // moving within the brick
    frame(state);
    EXPECT_EQ(state.bricks[target].hitPoints, hitPoints);
    EXPECT_EQ(state.points, 0);
}

}  // namespace
