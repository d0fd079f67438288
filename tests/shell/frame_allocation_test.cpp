// The frame loop allocates nothing: every allocation of the process is counted while the real
// game table is played through the menu, every game, the pause and the game-over screens.
#include <gtest/gtest.h>

#include "app/game_table.h"
#include "app/shell.h"
#include "tests/stand_in/raylib_stand_in.h"
#include "tests/support/allocation_counter.h"

namespace {

// Keys that the games and the shell read, pressed now and then while playing.
constexpr int playKeys[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_SPACE, KEY_A, KEY_D, KEY_F};

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        standIn::reset();
        standIn::input().frameTime = 0.02f;
    }
    void frame(std::initializer_list<int> keys = {}) {
        for (int key : keys) standIn::press(key);
        runFrame(shell);
        for (int key : keys) standIn::release(key);
    }
    void playFrames(int count) {
        for (int i = 0; i < count && shell.screen == ScreenState::Playing; ++i) {
            const int key = playKeys[(i / 7) % std::size(playKeys)];
            if (i % 7 == 0) {
                frame({key});
            } else {
                if (i % 7 < 4) standIn::hold(key);  // some keys are held for a few frames
                frame();
                standIn::release(key);
            }
        }
    }

    GameRecords records{};
    Shell shell{buildGameTable(records)};
};

TEST_F(FrameLoop, AllocatesNothingOnAnyScreen) {
    frame();  // raylib-side statics settle in the first frame
    const AllocationCount allocations;
    for (int game = 0; game < gameCount; ++game) {
        for (int i = 0; i < 30; ++i) {
            standIn::input().windowMouse = {static_cast<float>(10 * i), static_cast<float>(150 + 20 * (i % 8))};
            frame();
        }
        shell.selectedIndex = game;
        frame({KEY_ENTER});
        playFrames(400);
        frame({KEY_P});
        for (int i = 0; i < 50; ++i) frame();
        frame({KEY_P});
        playFrames(3000);
        if (shell.screen == ScreenState::GameOver) {
            for (int i = 0; i < 50; ++i) frame();
            frame({KEY_ENTER});
        } else {
            frame({KEY_ESCAPE});
        }
        ASSERT_EQ(shell.screen, ScreenState::Menu) << "game " << game;
    }
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
