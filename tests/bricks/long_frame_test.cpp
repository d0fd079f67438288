// Long frames: the ball's move is made in sub-steps of at most 4 pixels, so that one frame
// carries it neither past the paddle nor through a brick, while a frame that moves it 4 pixels
// or less is a single step with the whole frame time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "tests/bricks/bricks_fixture.h"
#include "tests/stand_in/raylib_values.h"

namespace {

using bricks::BricksState;
using namespace bricksTest;

struct FallCase {
    const char* name;
    float frameTime;
    int frames;
    float x, y, angle, speed;
};

TEST(BricksLongFrame, AFallingBallIsCaughtByThePaddleWhateverTheFrameTime) {
    // The paddle spans x 240 to 304 and y 496 to 508; one whole move would put each ball past
    // the floor without ever overlapping the paddle.
    const FallCase cases[] = {
        {"one 0.1 s frame", 0.1f, 1, 268, 480, straightDown, 300},
        {"one 0.3 s frame", 0.3f, 1, 268, 420, straightDown, 300},
        {"one 0.3 s frame, slanting", 0.3f, 1, 285, 420, 1.7453293f, 300},  // 100 degrees
        {"one 0.5 s frame", 0.5f, 1, 268, 400, straightDown, 300},
        {"60 fps, 1000 px/s", 1.0f / 60, 4, 268, 437.8f, straightDown, 1000},
        {"60 fps, 1200 px/s", 1.0f / 60, 4, 268, 427.5f, straightDown, 1200},
    };
    for (const FallCase& c : cases) {
        BricksState state = freshGame();
        clearWall(state);
        putBall(state, c.x, c.y, c.angle, c.speed);
        standIn::input().frameTime = c.frameTime;
        for (int i = 0; i < c.frames; ++i) frame(state);
        EXPECT_EQ(state.lives, 3) << c.name;
        EXPECT_TRUE(state.launched) << c.name;
        EXPECT_EQ(state.points, 1) << c.name;
        EXPECT_LT(std::sin(state.ball.angle), 0) << c.name << ": on its way up";
        EXPECT_LE(state.ball.rect.y + state.ball.rect.height, 496) << c.name;
    }
}

struct RisingCase {
    float speed;
    int points;  // the brick, and the paddle once the ball is fast enough to come back to it
};

TEST(BricksLongFrame, ARisingBallInOneHalfSecondFrameHitsTheFirstBrickInItsPath) {
    constexpr int firstInPath = 105;  // row 7, column 7: x 258 to 290, y 354 to 366
    for (const RisingCase& c : {RisingCase{300, 10}, RisingCase{600, 11}}) {
        BricksState state = freshGame();
        const auto wall = state.bricks;
        putBall(state, 268, 400, straightUp, c.speed);
        standIn::input().frameTime = 0.5f;
        EXPECT_FALSE(frame(state)) << c.speed;
        for (int i = 0; i < 112; ++i)
            EXPECT_EQ(state.bricks[i].hitPoints, wall[i].hitPoints - (i == firstInPath ? 1 : 0))
                << "brick " << i << " at " << c.speed;
        EXPECT_EQ(state.points, c.points) << c.speed;
        EXPECT_GE(state.ball.rect.y, 366) << c.speed << ": sent back below the wall";
    }
}

struct SingleStepCase {
    float frameTime, speed, angle;
};

TEST(BricksLongFrame, AMoveOfFourPixelsOrLessIsOneStepWithTheWholeFrameTime) {
    const SingleStepCase cases[] = {
        {1.0f / 144, 300, 4.3f}, {1.0f / 144, 576, 5.1f}, {1.0f / 60, 240, 1.9f}, {1.0f / 128, 512, 1.3f}};
    for (const SingleStepCase& c : cases) {
        BricksState state = freshGame();
        putBall(state, 100.3f, 200.7f, c.angle, c.speed);
        standIn::input().frameTime = c.frameTime;
        frame(state);
        EXPECT_EQ(state.ball.rect.x, 100.3f + c.frameTime * c.speed * cosf(c.angle)) << c.speed;
        EXPECT_EQ(state.ball.rect.y, 200.7f + c.frameTime * c.speed * sinf(c.angle)) << c.speed;
    }
}

struct CeilingCase {
    const char* name;
    float speed;
    float endY;  // sped up by 16, the ball flies on for the rest of the frame
};

TEST(BricksLongFrame, TheCeilingTurnsTheBallMidFrameAndLaterStepsStayWithinFourPixels) {
    // 1/16 s from 12 pixels under the ceiling: up to it, then down for the rest of the frame.
    const CeilingCase cases[] = {
        {"8 steps of 4 px, the last 5 longer once sped up: shared out again", 512, 128 + 5.0f / 128 * 528},
        {"7 steps of 3.6 px, the last 3 stay as they are", 400, 128 + 3.0f / 112 * 416},
    };
    for (const CeilingCase& c : cases) {
        BricksState state = freshGame();
        putBall(state, 300, 140, straightUp, c.speed);
        standIn::input().frameTime = 1.0f / 16;
        frame(state);
        EXPECT_EQ(state.ball.speed, c.speed + 16) << c.name;
        EXPECT_GT(std::sin(state.ball.angle), 0.99f) << c.name;
        EXPECT_NEAR(state.ball.rect.y, c.endY, 0.01) << c.name;
        EXPECT_LE(state.ball.rect.y - state.ballBeforeLastMove.rect.y, 4) << c.name << ": the last step";
    }
}

struct LostCase {
    uint16_t lives;
    bool ends;
};

TEST(BricksLongFrame, ALostBallEndsTheFramesMove) {
    for (const LostCase& c : {LostCase{3, false}, LostCase{1, true}}) {
        BricksState state = freshGame();
        state.lives = c.lives;
        putBall(state, 100, 420, straightDown);  // far from the paddle at 240
        standIn::input().frameTime = 0.5f;
        EXPECT_EQ(frame(state), c.ends) << c.lives;
        EXPECT_EQ(state.lives, c.lives - 1) << c.lives;
        EXPECT_EQ(state.launched, c.ends) << "a new ball rests unless the game is over";
        if (c.ends) {
            EXPECT_EQ(state.ball.rect.y, 504) << "left on the floor line";
        } else {
            EXPECT_EQ(state.ball.rect, (Rectangle{268, 487, 8, 8})) << "the new ball where it rests";
        }
        EXPECT_EQ(state.points, 0) << c.lives;
    }
}

struct AnyFrameCase {
    const char* name;
    float frameTime;
    float playedAs;
};

BricksState risingToTheWall() {
    BricksState state = freshGame();
    putBall(state, 268, 400, straightUp);
    return state;
}

void expectSameGame(const BricksState& a, const BricksState& b, const char* name) {
    EXPECT_EQ(a.time, b.time) << name;
    EXPECT_EQ(a.points, b.points) << name;
    EXPECT_EQ(a.lives, b.lives) << name;
    EXPECT_EQ(a.launched, b.launched) << name;
    EXPECT_EQ(a.ball.rect, b.ball.rect) << name;
    EXPECT_EQ(a.ball.angle, b.ball.angle) << name;
    EXPECT_EQ(a.ball.speed, b.ball.speed) << name;
    EXPECT_EQ(a.paddle.rect, b.paddle.rect) << name;
    for (int i = 0; i < bricks::brickCount; ++i) EXPECT_EQ(a.bricks[i].hitPoints, b.bricks[i].hitPoints) << name;
}

// Called by tests, tools and benchmarks too, update takes any frame time: one longer than half a
// minute is played as half a minute, a negative or NaN one as none, each in well under a second
// (a frame of 1e7 s once took minutes) and, in the sanitized build, without undefined behaviour.
TEST(BricksLongFrame, EveryFrameTimeIsPlayedInBoundedTime) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const AnyFrameCase cases[] = {
        {"zero", 0, 0},
        {"the smallest float", std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
        {"a microsecond", 1e-6f, 1e-6f},
        {"29.5 s", 29.5f, 29.5f},
        {"half a minute", 30, 30},
        {"31 s", 31, 30},
        {"a minute", 60, 30},
        {"3e7 s", 3e7f, 30},
        {"the largest float", std::numeric_limits<float>::max(), 30},
        {"infinite", inf, 30},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), 0},
        {"negative", -1, 0},
        {"minus infinity", -inf, 0},
    };
    for (const AnyFrameCase& c : cases) {
        BricksState played = risingToTheWall();
        standIn::input().frameTime = c.frameTime;
        const auto started = std::chrono::steady_clock::now();
        const bool ended = frame(played);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        EXPECT_LT(took.count(), 1) << c.name;
        EXPECT_EQ(played.time, c.playedAs) << c.name;

        BricksState expected = risingToTheWall();
        standIn::input().frameTime = c.playedAs;
        EXPECT_EQ(ended, frame(expected)) << c.name;
        expectSameGame(played, expected, c.name);
    }
}

}  // namespace
