// A long game played frame by frame, drawn every frame, with every heap allocation counted.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/bricks/bricks_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using bricks::BricksState;
using namespace bricksTest;

// The ball launched straight up from the paddle's start position rises and falls through
// column 7 alone (x 258 to 290), so it takes that column and nothing else.
TEST(BricksSession, AStraightLaunchClearsItsColumnWithoutAllocatingAnything) {
    BricksState state = freshGame();
    const auto wall = state.bricks;
    int columnHits = 0;
    for (int row = 0; row < 8; ++row) columnHits += wall[row * 14 + 7].hitPoints;

    standIn::press(KEY_SPACE);
    const AllocationCount allocations;
    bool ended = false;
    float fastest = 0;
    for (int i = 0; i < 20000 && !ended; ++i) {
        standIn::clearLog();
        ended = bricks::update(state);
        bricks::draw(state);
        standIn::nextFrame();
        fastest = std::max(state.ball.speed, fastest);
    }
    EXPECT_EQ(allocations.count(), 0);

    EXPECT_FALSE(ended);
    for (int i = 0; i < 112; ++i) EXPECT_EQ(state.bricks[i].hitPoints, i % 14 == 7 ? 0 : wall[i].hitPoints) << i;
    EXPECT_NEAR(state.ball.rect.x, 268, 0.01) << "still flying straight";
    EXPECT_EQ(state.lives, 3);
    EXPECT_EQ(fastest, 316) << "the ceiling was reached once the column was gone, then the paddle reset it";
    EXPECT_GT(state.points, 10 * columnHits);
    EXPECT_NEAR(state.time, 20000.0f / 144, 0.05);
}

}  // namespace
