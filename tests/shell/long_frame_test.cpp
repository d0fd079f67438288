// A frame that carries a stall of the machine pauses every real game before it can move.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/game_table.h"
#include "app/shell.h"
#include "tests/stand_in/raylib_stand_in.h"

namespace {

// Copies a record's raw bytes, so that records of different types can be compared in one loop and
// a change in any field shows.
std::vector<unsigned char> bytesOf(const void* record, size_t size) {
    std::vector<unsigned char> bytes(size);
    std::memcpy(bytes.data(), record, size);
    return bytes;
}

class LongFrame : public ::testing::Test {
protected:
    void SetUp() override { standIn::reset(); }
    void frame(std::initializer_list<int> keys = {}, float frameTime = 1.0f / 144) {
        standIn::input().frameTime = frameTime;
        for (int key : keys) standIn::press(key);
        runFrame(shell);
        for (int key : keys) standIn::release(key);
    }

    // Declared before the shell, whose game table is built from these records and works on them.
    GameRecords records{};
    Shell shell{buildGameTable(records)};
};

TEST_F(LongFrame, PausesEachGameAndLeavesItsRecordUntouched) {
    struct Case {
        int index;
        const void* record;
        size_t size;
        // KEY_NULL stands for a game that needs no key to get going.
        int firstKey;  // sets the game moving
    };
    const Case cases[] = {
        {0, &records.snake, sizeof records.snake, KEY_RIGHT},
        {1, &records.tetromino, sizeof records.tetromino, KEY_SPACE},
        {2, &records.pills, sizeof records.pills, KEY_NULL},
        {3, &records.bricks, sizeof records.bricks, KEY_SPACE},
    };
    for (const Case& c : cases) {
        const char* name = shell.gameTable[c.index].name;
        shell.screen = ScreenState::Menu;
        shell.selectedIndex = c.index;
        frame({KEY_ENTER});
        frame({c.firstKey});
        // Twenty frames of 1/144 s, about 0.14 s of ordinary play, show that normal frame times do
        // not pause the game.
        for (int i = 0; i < 20; ++i) frame();
        ASSERT_EQ(shell.screen, ScreenState::Playing) << name;

        const std::vector<unsigned char> before = bytesOf(c.record, c.size);
        // No key is pressed, so only the frame time of 0.3 s can cause the pause. Equal bytes show
        // that the game was not updated first.
        frame({}, 0.3f);
        EXPECT_EQ(shell.screen, ScreenState::Paused) << name;
        EXPECT_EQ(bytesOf(c.record, c.size), before) << name << " was updated in the long frame";

        // An ordinary frame does not end the pause by itself; P does, and the next frame must then
        // change the record.
        frame();
        frame({KEY_P});
        ASSERT_EQ(shell.screen, ScreenState::Playing) << name;
        frame();
        EXPECT_NE(bytesOf(c.record, c.size), before) << name << " plays on once resumed";
    }
}

}  // namespace
