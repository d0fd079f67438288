#include "tools/bricks_report/scenarios.h"

#include <cmath>

#include "games/bricks/bricks.h"
#include "tests/bricks/bricks_fixture.h"
#include "tests/stand_in/raylib_stand_in.h"

namespace bricksReport {
namespace {

using bricksTest::straightDown;
using bricksTest::straightUp;
constexpr float widestTurn = 0.5235988f;  // 30 degrees off vertical
constexpr uint64_t scenarioSeedBase = 1000000;

bricks::BricksState gameWithBall(uint64_t seed, float x, float y, float angle, float speed) {
    bricks::BricksState state = bricksTest::freshGame(seed);
    bricksTest::putBall(state, x, y, angle, speed);
    return state;
}

}  // namespace

FastFallFigures fastBallsAtSixtyFps(int balls) {
    FastFallFigures figures{980, 1300, {}};
    GameRandom random;
    random.seed(scenarioSeedBase);
    for (int i = 0; i < balls; ++i) {
        // A ball below the wall whose straight path brings its whole span down onto a still paddle,
        // clear of the side edges.
        const float paddleX = uniform(random, 80, 368);
        const float angle = straightDown + uniform(random, -widestTurn, widestTurn);
        const float speed = uniform(random, figures.slowest, figures.fastest);
        const float startY = uniform(random, 380, 440);
        // The paddle is 64 pixels wide and the ball 8, so up to 56 the whole ball lies over it.
        const float xAtPaddle = uniform(random, paddleX, paddleX + 56);
        // Traces the path back from the paddle's top at y 496. From startY 400 the bottom has 88
        // pixels to fall, so at 30 degrees off vertical the ball starts 50.8 pixels to the side.
        const float startX = xAtPaddle - (496 - (startY + 8)) / std::tan(angle);
        bricks::BricksState state =
            gameWithBall(scenarioSeedBase + static_cast<uint64_t>(i), startX, startY, angle, speed);
        state.paddle.rect.x = paddleX;
        standIn::input().frameTime = 1.0f / 60;
        const uint16_t lives = state.lives;
        // Any point or lost life ends the trial. A ball still undecided after 60 frames counts as
        // not missed.
        for (int frames = 0; frames < 60 && state.points == 0 && state.lives == lives; ++frames)
            bricksTest::frame(state);
        figures.missed.add(state.lives < lives);
    }
    return figures;
}

RisingFigures risingBallInHalfSecondFrame(int balls) {
    RisingFigures figures{300, 600, {}, {}, {}};
    GameRandom random;
    random.seed(scenarioSeedBase + 1);
    for (int i = 0; i < balls; ++i) {
        const float x = uniform(random, 30, 474);
        const float angle = straightUp + uniform(random, -widestTurn, widestTurn);
        const float speed = uniform(random, figures.slowest, figures.fastest);
        // The ball's top 4 pixels under the bottom row, which spans y 354 to 366.
        bricks::BricksState state = gameWithBall(scenarioSeedBase + static_cast<uint64_t>(i), x, 370, angle, speed);
        // A copy from before the frame, since the update changes the bricks in place.
        const auto wall = state.bricks;
        standIn::input().frameTime = 0.5f;
        // Exactly one update: the ball's path is 150 to 300 pixels long, against rows 12 pixels
        // high.
        bricks::update(state);
        bool firstRow = false, any = false;
        for (int b = 0; b < bricks::brickCount; ++b) {
            if (state.bricks[b].hitPoints == wall[b].hitPoints) continue;
            any = true;
            firstRow = firstRow || b / bricks::brickColumns == bricks::brickRows - 1;
        }
        // Each ball is a hit in exactly one of the three counts, so their shares add up to the
        // whole; hitting the bottom row and a deeper one counts as the bottom row.
        figures.firstRowHit.add(firstRow);
        figures.deeperRowHitOnly.add(any && !firstRow);
        figures.carriedThrough.add(!any);
    }
    return figures;
}

}  // namespace bricksReport
