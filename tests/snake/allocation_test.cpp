/*
 * Plays a scripted game of up to 600 frames, drawing and status text included, and checks that no
 * allocation is counted from the first start to the last frame.
 */
#include <gtest/gtest.h>

#include "games/snake/snake.h"
#include "tests/snake/snake_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace snakeTest;

TEST(SnakeMemory, NothingIsAllocatedWhilePlaying) {
    standIn::reset();
    static snake::SnakeState state{};
    long allocations = 0;
    {
        const AllocationCount counted;
        snake::start(state);
        snake::startSeeded(state, 42);
        // Cleared of obstacles and fed, so that the game runs through steps, turns and meals.
        for (int x = 1; x < 31; ++x)
            for (int y = 1; y < 31; ++y)
                if (state.grid[x][y] == Cell::Wall) state.grid[x][y] = Cell::Empty;
        // Five meals in a row to the right of the start cell (16, 16), which the opening KEY_RIGHT
        // run eats.
        for (uint16_t x = 17; x < 22; ++x) state.grid[x][16] = Cell::Food;
        const int keys[] = {KEY_RIGHT, 0, 0, 0, 0, 0, KEY_DOWN, 0, KEY_LEFT, 0, 0, KEY_UP};
        bool ended = false;
        for (int frame = 0; frame < 600 && !ended; ++frame) {
            // Each entry lasts 8 frames of 0.02 s, so 0.16 s or about one step, and the script
            // repeats after 96 frames.
            const int key = keys[frame / 8 % 12];
            if (frame % 8 == 0 && key != 0) standIn::press(key);
            standIn::input().frameTime = 0.02f;
            ended = snake::update(state);
            snake::draw(state);
            snake::statusText(state);
            standIn::nextFrame();
            standIn::clearLog();
        }
        allocations = AllocationCount::count();
    }
    // Checked outside the counted scope, so the test framework's own work cannot add to the
    // number.
    EXPECT_EQ(allocations, 0);
    EXPECT_GE(state.points, 5u) << "the run should have eaten";
}

}  // namespace
