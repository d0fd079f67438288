// What a frame of Bricks & Paddle paints, in order, and the texts it hands out.
#include <gtest/gtest.h>

#include <vector>

#include "tests/bricks/bricks_fixture.h"
#include "tests/stand_in/raylib_values.h"
#include "tests/support/status_line.h"

namespace {

using bricks::BricksState;
using standIn::Call;
using standIn::Record;
using namespace bricksTest;

// Shared by all three strokes of the guide arrow; the arrow test compares each of them with it.
constexpr Color arrowColour{230, 230, 250, 255};

std::vector<Record> drawn(const BricksState& state) {
    standIn::clearLog();
    bricks::draw(state);
    return standIn::log();
}

// Runs drawn only for what it leaves in the shared log, then picks the records of one kind out of
// that log. Each call therefore paints the state afresh, and the result reflects the state as it
// is now.
std::vector<Record> drawnCalls(const BricksState& state, Call call) {
    drawn(state);
    return standIn::callsOf(call);
}

// Strips the records down to their kinds, so that the painting order can be checked with a single
// vector comparison.
std::vector<Call> callKinds(const std::vector<Record>& records) {
    std::vector<Call> kinds;
    kinds.reserve(records.size());
    for (const Record& r : records) kinds.push_back(r.call);
    return kinds;
}

TEST(BricksDraw, PaintsBandPaddleArrowBricksBallAndStatusInThatOrder) {
    BricksState state = freshGame();
    clearWall(state);
    // The first and last bricks of the wall, one with each hit-point value, so both fill colours
    // and both extremes of the grid are covered. Index 111 is row 7, column 13: x 20 + 13 * 34 =
    // 462, y 256 + 7 * 14 = 354.
    state.bricks[0].hitPoints = 1;
    state.bricks[111].hitPoints = 2;
    // A fractional position tells truncation from rounding, and shows which calls keep the
    // fraction: the gradients land on whole pixels, the outline stays at 100.7.
    state.paddle.rect.x = 100.7f;
    const std::vector<Record> records = drawn(state);

    const std::vector<Call> expected{Call::DrawRectangle,
                                     Call::DrawRectangleGradientH,
                                     Call::DrawRectangleGradientH,
                                     Call::DrawRectangleLinesEx,
                                     Call::DrawLineEx,
                                     Call::DrawLineEx,
                                     Call::DrawLineEx,
                                     Call::DrawRectangleRec,
                                     Call::DrawRectangleLinesEx,
                                     Call::DrawRectangleRec,
                                     Call::DrawRectangleLinesEx,
                                     Call::DrawCircleV,
                                     Call::DrawTextEx};
    // Has to be an ASSERT: the checks below index the records by position, which is valid only
    // when the count and order match.
    ASSERT_EQ(callKinds(records), expected);

    EXPECT_EQ(records[0].rect, (Rectangle{0, 0, 512, 128}));
    EXPECT_EQ(records[0].colour, colourBlack);

    // Dark ends, pale middle; positions and sizes truncated to whole pixels.
    EXPECT_EQ(records[1].rect, (Rectangle{101, 496, 31, 12}));
    EXPECT_EQ(records[1].colour, (Color{112, 31, 126, 255}));
    EXPECT_EQ(records[1].colour2, (Color{220, 180, 255, 255}));
    // The left half starts at 101 and is 31 wide, so it ends at 132, exactly where this half
    // begins: no gap and no overlap.
    EXPECT_EQ(records[2].rect, (Rectangle{132, 496, 32, 12}));
    EXPECT_EQ(records[2].colour, (Color{220, 180, 255, 255}));
    EXPECT_EQ(records[2].colour2, (Color{112, 31, 126, 255}));
    EXPECT_EQ(records[3].rect, (Rectangle{100.7f, 496, 64, 12}));
    EXPECT_EQ(records[3].size, 1);
    EXPECT_EQ(records[3].colour, (Color{200, 122, 255, 255}));

    // Each brick filled inside its one-pixel outline.
    EXPECT_EQ(records[7].rect, (Rectangle{21, 257, 30, 10}));
    EXPECT_EQ(records[7].colour, (Color{200, 200, 200, 255}));
    EXPECT_EQ(records[8].rect, (Rectangle{20, 256, 32, 12}));
    EXPECT_EQ(records[8].size, 1);
    EXPECT_EQ(records[8].colour, colourDarkgray);
    EXPECT_EQ(records[9].rect, (Rectangle{463, 355, 30, 10}));
    EXPECT_EQ(records[9].colour, (Color{130, 130, 130, 255}));
    EXPECT_EQ(records[10].rect, (Rectangle{462, 354, 32, 12}));

    // The circle is placed by its centre, the ball's rectangle by its corner: a ball resting at
    // (268, 487), 8 pixels wide, gives (272, 491) and radius 4.
    EXPECT_FLOAT_EQ(records[11].from.x, 272);
    EXPECT_FLOAT_EQ(records[11].from.y, 491);
    EXPECT_EQ(records[11].size, 4);
    EXPECT_EQ(records[11].colour, (Color{0, 158, 47, 255}));
}

// Each pass of the loop checks the fill for the current hit points and then takes one of them, so
// the colours must be listed from two hit points down to one. After both passes the brick has none
// left and nothing is filled.
TEST(BricksDraw, ATwoHitBrickTurnsPaleThenVanishesForTwentyPoints) {
    BricksState state = freshGame();
    clearWall(state);
    state.bricks[20].hitPoints = 2;  // row 1, column 6: (224, 270)

    const std::vector<Color> expectedFill{{130, 130, 130, 255}, {200, 200, 200, 255}};
    for (const Color fill : expectedFill) {
        const std::vector<Record> rects = drawnCalls(state, Call::DrawRectangleRec);
        // With the rest of the wall cleared, the only filled rectangle is this brick's; bricks
        // without hit points are not painted.
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].rect, (Rectangle{225, 271, 30, 10}));  // inside the outline
        EXPECT_EQ(rects[0].colour, fill);
        // The ball has to be placed again for every pass, since the hit sends it away. Its top at
        // 283 is one pixel below the brick's underside at 270 + 12 = 282, so one frame brings it
        // in.
        putBall(state, 230, 283, straightUp);  // rising into it from just under it
        frame(state);
    }
    EXPECT_EQ(state.points, 20);
    EXPECT_TRUE(drawnCalls(state, Call::DrawRectangleRec).empty());
}

struct Line {
    Vector2 from, to;
};

// An empty list of lines means that no arrow may be drawn at all.
struct ArrowCase {
    const char* name;
    float ballX, ballY, angle, paddleX;
    std::vector<Line> lines;  // shaft, then the two head strokes
};

// On the paddle, the arrow starts at the ball's centre on contact, y 496 - 4 = 492, and leans up
// to 30 degrees by distance from the paddle's middle: at the left end, 42 * sin 30 = 21 pixels
// left, from 240 to 219. On a miss it points straight down, its tip at y 508, the ball's centre on
// the floor. Paths past a side fold back: from centre (504, 404) at 60 degrees the ball would
// reach x 554.807, which folds around 508 to 461.193.
TEST(BricksDraw, TheGuideArrowShowsTheBounceOrTheLandingPoint) {
    const ArrowCase cases[] = {
        {"resting ball: straight up off the paddle centre",
         268,
         487,
         straightDown,
         240,
         {{{272, 492}, {272, 450}}, {{272, 450}, {275.381f, 457.250f}}, {{272, 450}, {268.619f, 457.250f}}}},
        {"missing the paddle, folded at the left edge",
         10,
         300,
         2.0943952f,
         240,
         {{{111.779f, 466}, {111.779f, 508}},
          {{111.779f, 508}, {108.399f, 500.750f}},
          {{111.779f, 508}, {115.160f, 500.750f}}}},
        {"onto the paddle, folded at the right edge",
         500,
         400,
         1.0471976f,
         440,
         {{{461.193f, 492}, {453.805f, 450.655f}},
          {{453.805f, 450.655f}, {458.409f, 457.198f}},
          {{453.805f, 450.655f}, {451.752f, 458.387f}}}},
        {"landing exactly on the paddle's left end",
         236,
         400,
         straightDown,
         240,
         {{{240, 492}, {219, 455.627f}},
          {{219, 455.627f}, {225.553f, 460.216f}},
          {{219, 455.627f}, {219.697f, 463.596f}}}},
        {"landing exactly on the paddle's right end",
         300,
         400,
         straightDown,
         240,
         {{{304, 492}, {325, 455.627f}},
          {{325, 455.627f}, {324.303f, 463.596f}},
          {{325, 455.627f}, {318.447f, 460.216f}}}},
        {"one pixel left of the paddle",
         235,
         400,
         straightDown,
         240,
         {{{239, 466}, {239, 508}}, {{239, 508}, {235.619f, 500.750f}}, {{239, 508}, {242.381f, 500.750f}}}},
        {"rising", 268, 300, straightUp, 240, {}},
        {"falling, already below the paddle's top", 100, 490, straightDown, 240, {}},
    };
    for (const ArrowCase& c : cases) {
        BricksState state = freshGame();
        putBall(state, c.ballX, c.ballY, c.angle);
        state.paddle.rect.x = c.paddleX;
        const std::vector<Record> lines = drawnCalls(state, Call::DrawLineEx);
        // Guards the indexing below, and is the whole check for the cases without an arrow, where
        // the inner loop never runs.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < lines.size(); ++i) {
            // The expected coordinates are written to three decimals, so the tolerance covers
            // their rounding as well as float error.
            EXPECT_NEAR(lines[i].from.x, c.lines[i].from.x, 0.002) << c.name << ", stroke " << i;
            EXPECT_NEAR(lines[i].from.y, c.lines[i].from.y, 0.002) << c.name << ", stroke " << i;
            EXPECT_NEAR(lines[i].to.x, c.lines[i].to.x, 0.002) << c.name << ", stroke " << i;
            EXPECT_NEAR(lines[i].to.y, c.lines[i].to.y, 0.002) << c.name << ", stroke " << i;
            EXPECT_EQ(lines[i].size, 2) << c.name;
            EXPECT_EQ(lines[i].colour, arrowColour) << c.name;
        }
    }
}

// The launched flag alone decides which text is drawn. The fields are set directly, with no frame
// run in between, so the numbers shown are exactly those given here; 12.34 comes out with one
// decimal as 12.3.
TEST(BricksDraw, TheStatusLineAsksForTheLaunchThenShowsTimePointsAndLives) {
    BricksState state = freshGame();
    std::vector<Record> texts = drawnCalls(state, Call::DrawTextEx);
    ASSERT_EQ(texts.size(), 1u);
    expectStatusLine(texts[0], "Press [Space] to shoot the ball!");

    state.launched = true;
    state.time = 12.34f;
    state.points = 57;
    state.lives = 2;
    texts = drawnCalls(state, Call::DrawTextEx);
    ASSERT_EQ(texts.size(), 1u);
    expectStatusLine(texts[0], "Time: 12.3   Points: 57   Lives: 2");
}

TEST(BricksModule, IsNamedForTheMenuAndShowsTheStatusAndKeysOnPauseTheStatusOnGameOver) {
    standIn::reset();
    BricksState state{};
    const GameModule game = bricks::module(state);
    EXPECT_STREQ(game.name, "Bricks & Paddle");
    EXPECT_EQ(game.state, &state);
    // The state is only value-initialised until start fills it in, so start must come before the
    // texts and update are used.
    game.start(game.state);
    EXPECT_EQ(state.lives, 3);
    // The pause text gives the status numbers even before the launch, when the drawn line asks for
    // Space instead.
    EXPECT_STREQ(game.pauseText(game.state),
                 "Time: 0.0   Points: 0   Lives: 3\n[Left] / [Right]: Move & Aim\n[Space]: Launch");
    state.launched = true;
    // Just under one second: even with the next frame's time added, only rounding to one decimal
    // gives 1.0, where cutting off would give 0.9.
    state.time = 0.96f;
    state.points = 311;
    // Marked as launched from rest, the ball still points straight down with its bottom at 495,
    // one pixel above the paddle's top, so this frame scores the paddle hit that turns 311 into
    // 312.
    EXPECT_FALSE(game.update(game.state));  // the ball meets the paddle: one point more
    EXPECT_STREQ(game.pauseText(game.state),
                 "Time: 1.0   Points: 312   Lives: 3\n[Left] / [Right]: Move & Aim\n[Space]: Launch");
    EXPECT_STREQ(game.gameOverText(game.state), "Time: 1.0   Points: 312   Lives: 3");
}

}  // namespace
