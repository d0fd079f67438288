// The ball in play: walls, ceiling, floor and lives, the paddle hit, the bricks and the end.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/bricks/bricks_fixture.h"
#include "tests/stand_in/raylib_values.h"

namespace {

using bricks::BricksState;
using namespace bricksTest;

// Angles are in radians and y grows down the screen, so a positive sine means falling. The
// expected angle is 180 degrees minus the starting one: 240 gives -60, 300 gives -120.
struct SideCase {
    float x, angle, speed;
    float bouncesToX, bouncesToDegrees;
};

TEST(BricksBall, SideEdgesMirrorTheHorizontalDirection) {
    const SideCase cases[] = {
        {1, 4.1887903f, 300, 0, -60},       // up and to the left, off the left edge: up and to the right
        {503, 5.2359877f, 300, 504, -120},  // up and to the right, off the right edge
        {1, 2.0943952f, 300, 0, 60},        // down and to the left
        {0, 4.1887903f, 0, 0, -60},         // touching an edge is enough
        {504, 5.2359877f, 0, 504, -120},
    };
    for (const SideCase& c : cases) {
        BricksState state = freshGame();
        state.paddle.rect.x = 240;
        // One frame is 1/144 s, so 300 px/s moves the ball 2.08 px, half of it sideways at these
        // angles: x 1 would become -0.04 and is set back to 0. On the right the limit is 504,
        // where the 8 px ball ends at 512.
        putBall(state, c.x, 200, c.angle, c.speed);
        frame(state);
        EXPECT_EQ(state.ball.rect.x, c.bouncesToX) << "from " << c.x;
        EXPECT_NEAR(degrees(state.ball.angle), c.bouncesToDegrees, 0.001) << "from " << c.x;
    }
}

TEST(BricksBall, EachCeilingTouchAddsSixteenUntilThePaddleSetsItBack) {
    BricksState state = freshGame();
    for (const float speed : {316.0f, 332.0f, 348.0f}) {
        // The speed is handed back in because putBall would otherwise reset it to 300 and the
        // gains could not add up. From y 130 even the slowest move, 2.08 px, passes the ceiling
        // line at 128.
        putBall(state, 300, 130, straightUp, state.ball.speed);
        frame(state);
        EXPECT_EQ(state.ball.rect.y, 128);
        EXPECT_EQ(state.ball.speed, speed);
        EXPECT_GT(std::sin(state.ball.angle), 0.99f) << "sent back down";
    }
    // At 348 px/s the ball falls 2.4 px, which puts its bottom at 497.9, inside the paddle that
    // starts at 496. At 487 its bottom is at 495, one pixel clear.
    putBall(state, 268, 487.5f, straightDown, state.ball.speed);
    frame(state);
    EXPECT_EQ(state.points, 1);
    EXPECT_EQ(state.ball.speed, 300);
    EXPECT_EQ(state.ball.rect.y, 487) << "lifted clear of the paddle";
}

struct LineCase {
    const char* name;
    float ballY, angle;
    float speed;
    uint16_t lives;
};

TEST(BricksBall, TheCeilingActsOnTouchTheFloorOnlyOnceTheBallIsPastIt) {
    const LineCase cases[] = {
        {"still, against the ceiling: sped up from 0", 128, straightUp, 16, 3},
        {"bottom on the floor line", 504, straightDown, 0, 3},
        {"half a pixel past it: a new ball", 504.5f, straightDown, 300, 2},
    };
    for (const LineCase& c : cases) {
        BricksState state = freshGame();
        // With speed 0 the position alone decides. A bottom at 504 + 8 = 512 is still in play,
        // 512.5 costs a life, and the speed of 300 is then the new ball's.
        putBall(state, 20, c.ballY, c.angle, 0);
        frame(state);
        EXPECT_EQ(state.ball.speed, c.speed) << c.name;
        EXPECT_EQ(state.lives, c.lives) << c.name;
    }
}

struct PaddleContactCase {
    const char* name;
    float ballY, angle;
    int points;
};

TEST(BricksBall, OnlyABallMovingDownAndReallyOverlappingBouncesOffThePaddle) {
    const PaddleContactCase cases[] = {
        {"touching the top edge only", 488, straightDown, 0},
        {"overlapping by half a pixel", 488.5f, straightDown, 1},
        {"moving up through it", 492, straightUp, 0},
    };
    for (const PaddleContactCase& c : cases) {
        BricksState state = freshGame();
        putBall(state, 260, c.ballY, c.angle, 0);
        frame(state);
        EXPECT_EQ(state.points, c.points) << c.name;
        // The angle must stay exactly as given when no point is scored, and must change when one
        // is.
        EXPECT_EQ(state.ball.angle == c.angle, c.points == 0) << c.name;
    }
}

// The bounce angle follows the ball's centre, ballX + 4: 270 degrees from the paddle's middle at
// 272, up to 30 degrees either side at its ends. Without the limit, centre 306 would give about
// 301.9 instead of 300.
struct PaddleEndCase {
    float ballX, degrees;
};

TEST(BricksBall, ABallBeyondAnEndOfThePaddleLeavesAsFromThatEnd) {
    const PaddleEndCase cases[] = {
        {302, 300},  // centre 306, beyond the right end at 304
        {233, 240},  // centre 237, beyond the left end at 240
        {236, 240},  // centre on the left end
    };
    for (const PaddleEndCase& c : cases) {
        BricksState state = freshGame();
        putBall(state, c.ballX, 489, straightDown, 0);
        frame(state);
        EXPECT_EQ(state.points, 1) << "ball at " << c.ballX;
        EXPECT_NEAR(degrees(state.ball.angle), c.degrees, 0.001) << "ball at " << c.ballX;
    }
}

TEST(BricksBall, HitsOnlyTheLowestIndexedOfTwoBricksEnteredTogether) {
    BricksState state = freshGame();
    state.bricks[0].hitPoints = 1;
    state.bricks[1].hitPoints = 1;
    // The move ends near (47.6, 267.0), so the ball spans x 47.6 to 55.6 and overlaps both brick 0
    // (x 20 to 52) and brick 1 (x 54 to 86), whose bottoms are at y 268.
    putBall(state, 48, 269, 4.5f);  // rising under the gap between bricks 0 and 1
    EXPECT_FALSE(frame(state));
    EXPECT_EQ(state.bricks[0].hitPoints, 0);
    EXPECT_EQ(state.bricks[1].hitPoints, 1);
    EXPECT_EQ(state.points, 10);
    EXPECT_EQ(state.ball.angle, -4.5f) << "the sign flipped exactly";
    EXPECT_TRUE(CheckCollisionRecs(state.ball.rect, state.bricks[1].rect)) << "not moved out of the bricks";

    // Standing still, the ball overlaps brick 1 before the move as well as after it, and a hit
    // needs a brick that the move has newly entered.
    state.ball.speed = 0;
    EXPECT_FALSE(frame(state));
    EXPECT_EQ(state.bricks[1].hitPoints, 1) << "entered with brick 0: this touch is used up";

    putBall(state, 58, 269, 4.5f);  // a new touch
    EXPECT_FALSE(frame(state));
    EXPECT_EQ(state.bricks[1].hitPoints, 0);
    EXPECT_EQ(state.points, 20);
}

TEST(BricksBall, ABrickThatOnlyTouchesTheBallIsNotHit) {
    BricksState state = freshGame();
    putBall(state, 12, 268, straightUp, 0);  // right edge on brick 0's left edge, top on its bottom
    const int hitPoints = state.bricks[0].hitPoints;
    frame(state);
    EXPECT_EQ(state.bricks[0].hitPoints, hitPoints);
    EXPECT_EQ(state.points, 0);
}

TEST(BricksBall, LosingABallCostsALifeAndKeepsEverythingElse) {
    BricksState state = freshGame();
    state.bricks[3].hitPoints = 0;
    state.points = 40;
    state.time = 5;
    const auto wall = state.bricks;
    const float frameTime = 1.0f / 144;

    for (const int livesLeft : {2, 1}) {
        // The ball falls 2.08 px to 505.08, past the limit of 504. putBall also sets launched
        // again, which the previous loss cleared.
        putBall(state, 20, 503, straightDown);
        EXPECT_FALSE(frame(state));
        EXPECT_EQ(state.lives, livesLeft);
        EXPECT_FALSE(state.launched);
        EXPECT_EQ(state.ball.rect, (Rectangle{268, 487, 8, 8}));
        EXPECT_EQ(state.ball.angle, straightDown);
        EXPECT_EQ(state.ball.speed, 300);
        EXPECT_EQ(state.points, 40);
        for (int i = 0; i < 112; ++i) EXPECT_EQ(state.bricks[i].hitPoints, wall[i].hitPoints);
    }
    EXPECT_FLOAT_EQ(state.time, 5 + 2 * frameTime);

    // On the last life no new ball is laid out, so launched stays true. The clock reaches 5 +
    // 3/144 = 5.02, shown as 5.0.
    putBall(state, 20, 503, straightDown);
    EXPECT_TRUE(frame(state)) << "the third ball ends the game at once";
    EXPECT_EQ(state.lives, 0);
    EXPECT_TRUE(state.launched);
    EXPECT_STREQ(bricks::statusText(state), "Time: 5.0   Points: 40   Lives: 0");
}

struct LastBrickCase {
    float frameTime, ballY;
};

TEST(BricksBall, TheFrameThatTakesTheLastBrickReturnsFalseAndTheNextOneTrue) {
    // Brick 50 (row 3, column 8) spans y 298 to 310; the rising ball reaches it in the first
    // frame, in its only step or in one of many.
    const LastBrickCase cases[] = {{1.0f / 144, 311}, {0.1f, 330}, {0.5f, 400}};
    // The moves are 2.08, 30 and 150 px long. In the longest, the ball turns at the brick after
    // about 90 px and falls back to about y 368, short of the paddle, so the 10 points are the
    // brick's alone.
    for (const LastBrickCase& c : cases) {
        BricksState state = freshGame();
        clearWall(state);
        state.bricks[50].hitPoints = 1;
        putBall(state, 300, c.ballY, straightUp);
        standIn::input().frameTime = c.frameTime;
        EXPECT_FALSE(frame(state)) << c.frameTime;
        EXPECT_EQ(state.bricks[50].hitPoints, 0) << c.frameTime;
        EXPECT_EQ(state.points, 10) << c.frameTime;
        EXPECT_TRUE(frame(state)) << c.frameTime;
    }
}

// With no brick left the game is over, also when the frame's move ends with a lost ball and lives remain.
TEST(BricksBall, ABallLostWithNoBrickLeftEndsTheGameWithLivesLeft) {
    BricksState state = freshGame();
    clearWall(state);
    putBall(state, 20, 503, straightDown);
    EXPECT_TRUE(frame(state));
    EXPECT_EQ(state.lives, 2);
}

TEST(BricksBall, ARestingBallNeverEndsTheGameEvenWithNoBrickLeft) {
    BricksState state = freshGame();
    clearWall(state);
    EXPECT_FALSE(frame(state));
    standIn::press(KEY_SPACE);
    EXPECT_FALSE(frame(state)) << "the launch frame is still a resting one";
    EXPECT_TRUE(frame(state));
}

}  // namespace
