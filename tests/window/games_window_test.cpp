// Each game started from the menu in the real program: what a player sees when it begins and
// after the first few keys.
#include "tests/window/program_fixture.h"

namespace {

TEST_F(TheProgram, SnakeRunsIntoTheWallAndTheGameEnds) {
    startEntry(0);
    ASSERT_TRUE(waitFor([&] {
        const Capture s = shot();
        return count(s, 3, 3, 13, 509, playfieldGrey) == area(3, 3, 13, 509) &&
               count(s, 499, 3, 509, 509, playfieldGrey) == area(499, 3, 509, 509) &&
               count(s, 258, 258, 270, 270, lockedPurple) == area(258, 258, 270, 270);
    })) << "the walls and the snake on its start cell";

    x().tapKey(XK_Right);
    ASSERT_TRUE(waitFor([&] { return showsGameOver(); })) << "the snake crashed";
    // The result stands half a second of the program's time before Enter leaves it.
    x().letRun(std::chrono::milliseconds(600));
    x().tapKey(XK_Return);
    EXPECT_TRUE(waitFor([&] { return showsMenu(); }));
}

TEST_F(TheProgram, TetrominoDropWaitsThenHardDropsAPieceToTheFloor) {
    startEntry(1);
    ASSERT_TRUE(waitFor([&] {
        const Capture s = shot();
        return count(s, 8, 100, 168, 500, playfieldGrey) == area(8, 100, 168, 500) &&
               count(s, 180, 140, 332, 380, background) == area(180, 140, 332, 380) &&
               count(s, 240, 16, 304, 80, lockedPurple) > 500;
    })) << "the board, the grey playfield and the preview";

    x().tapKey(XK_space);  // leaves the waiting state
    x().tapKey(XK_space);  // hard drop
    EXPECT_TRUE(waitFor([&] { return count(shot(), 176, 368, 336, 384, lockedPurple) > 300; }))
        << "a locked piece on the bottom row";
}

TEST_F(TheProgram, BricksAndPaddleLaunchesTheRestingBall) {
    startEntry(3);
    const float restX0 = 264, restY0 = 483, restX1 = 280, restY1 = 499;  // around the resting ball
    ASSERT_TRUE(waitFor([&] {
        const Capture s = shot();
        return count(s, 3, 3, 509, 125, black) == area(3, 3, 509, 125) &&
               count(s, 20, 256, 494, 366, oneHitBrick) + count(s, 20, 256, 494, 366, twoHitBrick) > 20000 &&
               count(s, restX0, restY0, restX1, restY1, ballGreen) > 20 &&
               count(s, 242, 497, 302, 507, background) == 0;
    })) << "the black band, the bricks, the paddle and the resting ball";

    x().tapKey(XK_space);
    EXPECT_TRUE(waitFor([&] {
        const Capture s = shot();
        return count(s, restX0, restY0, restX1, restY1, ballGreen) == 0 && count(s, 4, 130, 508, 480, ballGreen) > 20;
    })) << "the ball left its resting place";
}

}  // namespace
