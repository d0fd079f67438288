// The ball in play: walls, ceiling, floor and lives, the paddle hit, the bricks and the end.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/bricks/bricks_fixture.h"
#include "tests/stand_in/raylib_values.h"

namespace {

using bricks::BricksState;
using namespace bricksTest;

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
        putBall(state, c.x, 200, c.angle, c.speed);
        frame(state);
        EXPECT_EQ(state.ball.rect.x, c.bouncesToX) << "from " << c.x;
        EXPECT_NEAR(degrees(state.ball.angle), c.bouncesToDegrees, 0.001) << "from " << c.x;
    }
}

TEST(BricksBall, EachCeilingTouchAddsSixteenUntilThePaddleSetsItBack) {
    BricksState state = freshGame();
    for (const float speed : {316.0f, 332.0f, 348.0f}) {
        putBall(state, 300, 130, straightUp, state.ball.speed);
        frame(state);
        EXPECT_EQ(state.ball.rect.y, 128);
        EXPECT_EQ(state.ball.speed, speed);
        EXPECT_GT(std::sin(state.ball.angle), 0.99f) << "sent back down";
    }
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
        EXPECT_EQ(state.ball.angle == c.angle, c.points == 0) << c.name;
    }
}

TEST(BricksBall, ABallOverTheRightEndOfThePaddleLeavesAtThreeHundredDegrees) {
    BricksState state = freshGame();
    putBall(state, 302, 489, straightDown, 0);  // centre 306: beyond the end, limited to it
    frame(state);
    EXPECT_NEAR(degrees(state.ball.angle), 300, 0.001);
}

TEST(BricksBall, HitsOnlyTheLowestIndexedOfTwoOverlappedBricksEachFrame) {
    BricksState state = freshGame();
    state.bricks[0].hitPoints = 1;
    state.bricks[1].hitPoints = 1;
    putBall(state, 48, 260, 4.5f, 0);  // across the gap between bricks 0 and 1
    EXPECT_FALSE(frame(state));
    EXPECT_EQ(state.bricks[0].hitPoints, 0);
    EXPECT_EQ(state.bricks[1].hitPoints, 1);
    EXPECT_EQ(state.points, 10);
    EXPECT_EQ(state.ball.angle, -4.5f) << "the sign flipped exactly";
    EXPECT_EQ(state.ball.rect, (Rectangle{48, 260, 8, 8})) << "not moved out of the brick";

    EXPECT_FALSE(frame(state));  // the destroyed brick is passed over
    EXPECT_EQ(state.bricks[1].hitPoints, 0);
    EXPECT_EQ(state.points, 20);
    EXPECT_EQ(state.ball.angle, 4.5f);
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

    putBall(state, 20, 503, straightDown);
    EXPECT_TRUE(frame(state)) << "the third ball ends the game at once";
    EXPECT_EQ(state.lives, 0);
    EXPECT_TRUE(state.launched);
    EXPECT_STREQ(bricks::statusText(state), "Time: 5.0   Points: 40   Lifes: 0");
}

TEST(BricksBall, TheFrameThatTakesTheLastBrickReturnsFalseAndTheNextOneTrue) {
    BricksState state = freshGame();
    clearWall(state);
    state.bricks[50].hitPoints = 1;  // row 3, column 8: (292, 298)
    putBall(state, 300, 305, straightUp, 0);
    EXPECT_FALSE(frame(state));
    EXPECT_EQ(state.bricks[50].hitPoints, 0);
    EXPECT_EQ(state.points, 10);
    EXPECT_TRUE(frame(state));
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
