// Playing allocates nothing: every global allocation in this test program is counted while a
// scripted game runs.
#include "tests/support/allocation_counter.h"
#include "tests/tetromino/tetromino_fixture.h"

namespace tetrominoTest {
namespace {

TEST(Playing, AllocatesNothing) {
    standIn::reset();
    TetrominoState state{};
    const int keys[] = {KEY_SPACE, KEY_A, KEY_D, KEY_LEFT, KEY_RIGHT, KEY_DOWN};
    int games = 0;
    const AllocationCount allocations;
    startSeeded(state, 11);
    const GameModule game = module(state);
    for (int f = 0; f < 3000; ++f) {
        standIn::clearLog();
        standIn::input().frameTime = 0.05f;
        standIn::press(keys[(f * 7 + f / 5) % 6]);
        if (update(state)) {
            game.gameOverText(game.state);
            startSeeded(state, static_cast<uint64_t>(f));
            ++games;
        }
        draw(state);
        pauseText(state);
        standIn::nextFrame();
        standIn::input().down.reset();
    }
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GT(games, 0) << "the script plays whole games";
}

}  // namespace
}  // namespace tetrominoTest
