// The paddle while the ball is in play: velocity changed once per frame, movement by frame time,
// and the stops at the side edges.
#include <gtest/gtest.h>

#include <array>

#include "tests/bricks/bricks_fixture.h"

namespace {

using bricks::BricksState;
using namespace bricksTest;

enum Keys { None, Left, Right, Both };

void holdKeys(Keys keys) {
    if (keys == Left || keys == Both) standIn::hold(KEY_LEFT);
    if (keys == Right || keys == Both) standIn::hold(KEY_RIGHT);
}

// Only the position and velocity are set here; height, size, acceleration, deceleration and speed
// limit stay as a new game gives them.
BricksState paddleInPlay(float x, float velocity) {
    BricksState state = freshGame();
    parkBall(state);
    state.paddle.rect.x = x;
    state.paddle.velocity = velocity;
    return state;
}

TEST(BricksPaddle, WithNoKeyItSlowsByEightPerFrameAndStopsUnderTen) {
    // Each step takes 8 off: 180 gives 172, and so on down to 12. The next step would leave 4,
    // which is under 10, so the paddle stops dead. The last 0 shows that it then stays at rest.
    const std::array<float, 23> expected{172, 164, 156, 148, 140, 132, 124, 116, 108, 100, 92, 84,
                                         76,  68,  60,  52,  44,  36,  28,  20,  12,  0,   0};
    // The velocities add up to 1932, which at 0.1 s a frame is 193.2 pixels. From x 200 that
    // reaches neither edge (0 or 448) in either direction, so an edge stop cannot be mistaken for
    // braking.
    for (const float sign : {1.0f, -1.0f}) {
        BricksState state = paddleInPlay(200, sign * 180);
        standIn::input().frameTime = 0.1f;  // not scaled by the frame time
        for (size_t i = 0; i < expected.size(); ++i) {
            frame(state);
            EXPECT_EQ(state.paddle.velocity, sign * expected[i]) << "frame " << i + 1 << ", sign " << sign;
        }
    }
}

struct VelocityCase {
    const char* name;
    Keys keys;
    float velocity;
    int frames;
    float expected;
};

// One arrow changes the velocity by 10 per frame and the result is clipped to 180 either way: 175
// + 10 gives 180, not 185. With both arrows held the changes cancel and the braking of the no-key
// case does not set in either.
TEST(BricksPaddle, ArrowsAccelerateUpToTheLimitAndBothKeysGlide) {
    const VelocityCase cases[] = {
        {"left from rest", Left, 0, 1, -10},
        {"left up to the limit", Left, 0, 30, -180},
        {"right against the motion", Right, -30, 1, -20},
        {"right clipped to the limit", Right, 175, 1, 180},
        {"right up to the limit", Right, 0, 30, 180},
        {"both keys keep the velocity", Both, 100, 10, 100},
        {"both keys keep it leftwards too", Both, -55, 10, -55},
        {"exactly 10 is not under 10", None, 18, 1, 10},
        {"then it stops", None, 18, 2, 0},
        {"the same to the left", None, -18, 1, -10},
        {"a standing paddle stays", None, 0, 3, 0},
    };
    for (const VelocityCase& c : cases) {
        BricksState state = paddleInPlay(200, c.velocity);
        holdKeys(c.keys);
        for (int i = 0; i < c.frames; ++i) frame(state);
        EXPECT_EQ(state.paddle.velocity, c.expected) << c.name;
    }
}

// Both arrows are held to keep the velocity at 100, since without a key it would drop by 8 each
// frame. Four frames of 0.25 s then move the paddle 100 pixels, from 200 to 300.
TEST(BricksPaddle, MovesByFrameTimeTimesVelocity) {
    BricksState state = paddleInPlay(200, 100);
    holdKeys(Both);
    standIn::input().frameTime = 0.25f;
    for (int i = 0; i < 4; ++i) frame(state);
    EXPECT_FLOAT_EQ(state.paddle.rect.x, 300);
    EXPECT_EQ(state.paddle.rect.y, 496);
    EXPECT_FLOAT_EQ(state.time, 1);
}

// The right stop is 448 because x is the paddle's left side: the field's 512 less the paddle's
// width of 64.
struct EdgeCase {
    float x, velocity;
    Keys keys;
    float stopsAt;
};

TEST(BricksPaddle, StopsAtTheSideEdgesWithNoVelocityLeft) {
    const EdgeCase cases[] = {{2, -180, Left, 0}, {447, 180, Right, 448}, {5, -170, None, 0}, {440, 170, None, 448}};
    for (const EdgeCase& c : cases) {
        BricksState state = paddleInPlay(c.x, c.velocity);
        // Long enough for each case to overshoot. From 440 without a key, 170 first slows to 162,
        // and 162 / 20 = 8.1 pixels would end at 448.1, so the paddle is set to 448.
        standIn::input().frameTime = 1.0f / 20;
        holdKeys(c.keys);
        frame(state);
        EXPECT_EQ(state.paddle.rect.x, c.stopsAt) << "from " << c.x;
        EXPECT_EQ(state.paddle.velocity, 0.0f) << "from " << c.x;
    }
}

// Only a move past an edge stops the paddle: one that ends exactly on it keeps its velocity.
TEST(BricksPaddle, APaddleLandingExactlyOnAnEdgeKeepsItsVelocity) {
    // The velocity is already at the limit, so the held arrow leaves it there, and 425.5 + 22.5 is
    // 448 with no rounding.
    const EdgeCase cases[] = {{425.5f, 180, Right, 448}, {22.5f, -180, Left, 0}};
    for (const EdgeCase& c : cases) {
        BricksState state = paddleInPlay(c.x, c.velocity);
        standIn::input().frameTime = 0.125f;  // 22.5 pixels at full speed, exactly
        holdKeys(c.keys);
        frame(state);
        EXPECT_EQ(state.paddle.rect.x, c.stopsAt) << "from " << c.x;
        EXPECT_EQ(state.paddle.velocity, c.velocity) << "from " << c.x;
    }
}

TEST(BricksPaddle, ALostBallLeavesThePaddleWhereItWasUntilTheNextRestingFrame) {
    BricksState state = paddleInPlay(400, 120);
    holdKeys(Both);
    // The ball's bottom is at 511 and the paddle is far to the right, so the next move of about 2
    // pixels loses the ball.
    putBall(state, 20, 503, straightDown);
    frame(state);
    ASSERT_FALSE(state.launched);
    EXPECT_FLOAT_EQ(state.paddle.rect.x, 400 + 120.0f / 144);
    EXPECT_EQ(state.paddle.velocity, 120.0f);
    frame(state);  // resting: pulled back under the ball
    // The resting range ends at 268, so the paddle jumps there from about 400.8 in one frame,
    // while its velocity is left as it was.
    EXPECT_EQ(state.paddle.rect.x, 268);
    EXPECT_EQ(state.paddle.velocity, 120.0f);
}

}  // namespace
