// A new game: the wall and its hit points, the resting ball, aiming and the launch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/bricks/bricks_fixture.h"
#include "tests/stand_in/raylib_values.h"
#include "util/game_random.h"

namespace {

using bricks::BricksState;
using namespace bricksTest;

// A second generator with the same seed is stepped alongside the wall. One step too many or too
// few for a brick would shift the choices of all bricks after it.
TEST(BricksStart, LaysOutTheWallWithOneGeneratorStepPerBrick) {
    const BricksState state = freshGame(knownSeed);
    GameRandom sameSeed;
    sameSeed.seed(knownSeed);
    int twoHitBricks = 0;
    for (int i = 0; i < 112; ++i) {
        // Bricks are stored row by row, 14 to a row, with 2-pixel gaps. Brick 111 is column 13 of
        // row 7: x 20 + 13 * 34 = 462, y 256 + 7 * 14 = 354.
        const int column = i % 14, row = i / 14;
        EXPECT_EQ(state.bricks[i].rect, (Rectangle{20.0f + 34.0f * static_cast<float>(column),
                                                   256.0f + 14.0f * static_cast<float>(row), 32, 12}))
            << "brick " << i;
        const bool bit7 = (sameSeed.next() & 0x80) != 0;
        EXPECT_EQ(state.bricks[i].hitPoints, bit7 ? 2 : 1) << "brick " << i;
        twoHitBricks += state.bricks[i].hitPoints == 2;
    }
    // The known seed starts 0x...DF, 0x...07, 0x...FC: two hits, one hit, two hits.
    EXPECT_EQ(state.bricks[0].hitPoints, 2);
    EXPECT_EQ(state.bricks[1].hitPoints, 1);
    EXPECT_EQ(state.bricks[2].hitPoints, 2);
    // Loose bounds, equally far from the even split of 56, so that neither kind of brick can be
    // nearly absent.
    EXPECT_GT(twoHitBricks, 20);
    EXPECT_LT(twoHitBricks, 92);
    EXPECT_EQ(state.bricks[111].rect, (Rectangle{462, 354, 32, 12}));
}

// The record is filled with a nonsense byte first, so a field that the start fails to write shows
// up here instead of passing by luck as zero.
TEST(BricksStart, ResetsEveryFieldOfAPlayedRecord) {
    standIn::reset();
    BricksState state;
    std::memset(&state, 0x5A, sizeof state);  // whatever the previous game left
    bricks::startSeeded(state, 7);
    EXPECT_EQ(state.points, 0);
    EXPECT_EQ(state.time, 0.0f);
    EXPECT_EQ(state.lives, 3);
    EXPECT_FALSE(state.launched);
    EXPECT_EQ(state.paddle.rect, (Rectangle{240, 496, 64, 12}));
    EXPECT_EQ(state.paddle.velocity, 0.0f);
    EXPECT_EQ(state.paddle.acceleration, 10.0f);
    EXPECT_EQ(state.paddle.deceleration, 8.0f);
    EXPECT_EQ(state.paddle.maxSpeed, 180.0f);
    // Centred over the paddle (268 + 4 = 240 + 32), with the ball's bottom at 495, one pixel above
    // the paddle's top.
    EXPECT_EQ(state.ball.rect, (Rectangle{268, 487, 8, 8}));
    // A quarter turn, which is straight down because y grows downwards.
    EXPECT_EQ(state.ball.angle, 1.5707964f);
    EXPECT_EQ(state.ball.speed, 300.0f);
    for (const bricks::Brick& brick : state.bricks) EXPECT_TRUE(brick.hitPoints == 1 || brick.hitPoints == 2);
}

TEST(BricksStart, EveryStartFromTheClockDrawsANewPattern) {
    standIn::reset();
    // Both records begin zeroed, so a start that left the bricks alone would make them equal and
    // fail the test.
    BricksState first{}, second{};
    bricks::start(first);
    bricks::start(second);
    bool differ = false;
    for (int i = 0; i < 112; ++i) differ = differ || first.bricks[i].hitPoints != second.bricks[i].hitPoints;
    EXPECT_TRUE(differ) << "two games in a row with the same 112 random choices";
}

struct NudgeCase {
    const char* name;
    bool left, right;
    int frames;
    float paddleX;
};

// The range is 28 pixels either side of 240, so 100 frames are more than enough to reach its end.
// At 212 and at 268 the resting ball, x 268 to 276, is flush with one end of the paddle and still
// wholly above it.
TEST(BricksResting, ArrowsNudgeThePaddleOnePixelPerFrameWithinItsAimingRange) {
    const NudgeCase cases[] = {
        {"left 5 frames", true, false, 5, 235},
        {"left 100 frames stops at 212", true, false, 100, 212},
        {"right 100 frames stops at 268", false, true, 100, 268},
        {"both keys", true, true, 100, 240},
        {"no key", false, false, 100, 240},
    };
    for (const NudgeCase& c : cases) {
        BricksState state = freshGame();
        state.paddle.velocity = 37;         // left over from a lost ball; resting leaves it alone
        standIn::input().frameTime = 0.5f;  // the nudge ignores the frame time
        if (c.left) standIn::hold(KEY_LEFT);
        if (c.right) standIn::hold(KEY_RIGHT);
        for (int i = 0; i < c.frames; ++i) EXPECT_FALSE(frame(state)) << c.name;
        EXPECT_EQ(state.paddle.rect.x, c.paddleX) << c.name;
        EXPECT_EQ(state.paddle.velocity, 37.0f) << c.name;
        EXPECT_EQ(state.time, 0.0f) << c.name;
        EXPECT_EQ(state.ball.rect, (Rectangle{268, 487, 8, 8})) << c.name;
        EXPECT_FALSE(state.launched) << c.name;
    }
}

// The launch frame only sets the flag and nudges the paddle: the ball does not move and no time is
// counted until the frame after.
TEST(BricksResting, SpaceLaunchesFromTheNextFrameStraightDownOntoThePaddle) {
    BricksState state = freshGame();
    standIn::press(KEY_SPACE);
    standIn::hold(KEY_LEFT);  // the rest of the launch frame still aims
    EXPECT_FALSE(frame(state));
    EXPECT_TRUE(state.launched);
    EXPECT_EQ(state.paddle.rect.x, 239);
    EXPECT_EQ(state.ball.rect.y, 487);
    EXPECT_EQ(state.time, 0.0f);

    standIn::release(KEY_LEFT);
    // Undoes the nudge, so that the ball meets the exact middle of the paddle and the bounce is
    // vertical.
    state.paddle.rect.x = 240;
    EXPECT_FALSE(frame(state));  // 2 pixels down: into the paddle, which sends it straight up
    EXPECT_EQ(state.points, 1);
    EXPECT_EQ(state.ball.rect.y, 487);
    EXPECT_NEAR(degrees(state.ball.angle), 270, 0.01);
    EXPECT_FLOAT_EQ(state.time, 1.0f / 144);

    for (int i = 0; i < 20; ++i) frame(state);
    EXPECT_NEAR(state.ball.rect.x, 268, 0.001);
    // About 41.7 pixels up, to y 445.3. That is still below the wall, whose lowest row ends at
    // 366, so the score stays at the one point for the paddle hit.
    EXPECT_NEAR(state.ball.rect.y, 487 - 20 * 300.0f / 144, 0.01);
    EXPECT_EQ(state.points, 1);
}

struct LaunchCase {
    int key;  // held for 100 resting frames; 0 for none
    float paddleX;
    float degrees;
};

// The expected angles lie on one line: 240 degrees plus 60 times the share of the paddle's width
// left of the ball's middle, x 272. With the paddle at 268 that is 4 of 64 pixels, giving 243.75;
// at 212 it is 60 of 64, giving 296.25.
TEST(BricksResting, TheLaunchBounceDependsOnWhereThePaddleWasAimed) {
    const LaunchCase cases[] = {{KEY_RIGHT, 268, 243.75f}, {0, 240, 270}, {KEY_LEFT, 212, 296.25f}};
    for (const LaunchCase& c : cases) {
        BricksState state = freshGame();
        if (c.key != 0) standIn::hold(c.key);
        for (int i = 0; i < 100; ++i) frame(state);
        // Let go before the launch, because in play a held arrow would accelerate the paddle and
        // shift the point where the ball meets it.
        if (c.key != 0) standIn::release(c.key);
        ASSERT_EQ(state.paddle.rect.x, c.paddleX);
        standIn::press(KEY_SPACE);
        frame(state);
        // The frame before launched the ball; this one drops it onto the paddle.
        frame(state);
        EXPECT_EQ(state.points, 1) << "paddle at " << c.paddleX;
        EXPECT_NEAR(degrees(state.ball.angle), c.degrees, 0.01) << "paddle at " << c.paddleX;
    }
}

}  // namespace
