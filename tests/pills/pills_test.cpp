#include "games/pills/pills.h"

#include <gtest/gtest.h>

#include "tests/stand_in/raylib_stand_in.h"
#include "tests/stand_in/raylib_values.h"
#include "tests/support/status_line.h"

namespace {

void play(pills::PillsState& state, float frameTime, int frames) {
    standIn::input().frameTime = frameTime;
    for (int i = 0; i < frames; ++i) EXPECT_FALSE(pills::update(state)) << "never ends by itself";
}

TEST(Pills, CountsPlayTimeAndStartsAfresh) {
    standIn::reset();
    // Begins with leftover values, so the zeros in the status text must come from the start.
    pills::PillsState state{7, 12.5f};
    pills::start(state);
    EXPECT_STREQ(pills::statusText(state), "Time: 0.0   Points: 0 ");
    play(state, 0.74f, 4);  // 2.96 s, rounded by the format
    EXPECT_STREQ(pills::statusText(state), "Time: 3.0   Points: 0 ");
    pills::start(state);
    EXPECT_FLOAT_EQ(state.time, 0);
}

TEST(Pills, DrawsOnlyItsStatusLineCentredWithTheTrailingSpace) {
    standIn::reset();
    pills::PillsState state{};
    pills::start(state);
    pills::draw(state);
    ASSERT_EQ(standIn::log().size(), 1u);
    expectStatusLine(standIn::log()[0], "Time: 0.0   Points: 0 ");
}

TEST(Pills, ItsModuleShowsTheStatusAndThatItHasNoKeysOnPauseTheStatusOnGameOver) {
    standIn::reset();
    pills::PillsState state{};
    const GameModule game = pills::module(state);
    EXPECT_STREQ(game.name, "Pills & Viruses");
    game.start(game.state);
    play(state, 0.25f, 1);
    // 0.25 is exact in binary and lies halfway between two tenths; the format rounds it to the
    // even digit, 0.2.
    EXPECT_STREQ(game.pauseText(game.state), "Time: 0.2   Points: 0 \nThis game has no keys of its own");
    EXPECT_STREQ(game.gameOverText(game.state), "Time: 0.2   Points: 0 ");
}

}  // namespace
