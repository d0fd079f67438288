#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/screens.h"
#include "tests/shell/recording_games.h"
#include "tests/stand_in/raylib_stand_in.h"
#include "tests/stand_in/raylib_values.h"

namespace {

using standIn::Call;
using Journal = std::vector<std::string>;

struct ExpectedText {
    const char* text;
    float y, size;
};

// The frame drew exactly these texts, in this order and colour.
void expectTexts(std::initializer_list<ExpectedText> expected, Color colour) {
    const auto texts = standIn::callsOf(Call::DrawTextEx);
    // Leaves this helper before texts is read out of range; the calling test goes on.
    ASSERT_EQ(texts.size(), expected.size());
    size_t i = 0;
    for (const ExpectedText& e : expected) {
        EXPECT_STREQ(texts[i].text, e.text);
        EXPECT_FLOAT_EQ(texts[i].from.y, e.y) << e.text;
        EXPECT_FLOAT_EQ(texts[i].size, e.size) << e.text;
        EXPECT_EQ(texts[i].colour, colour) << e.text;
        ++i;
    }
}

class PlayScreens : public ::testing::Test {
protected:
    void SetUp() override {
        standIn::reset();
        shell = recordingShell();
        // Set after the shell is assigned, since the assignment would overwrite it. It points into
        // this shell's own table.
        shell.currentGame = &shell.gameTable[1];
        game().index = 1;
    }
    // Refers to a single static object that recordingShell() resets in place, so the reference
    // holds across repeated SetUp() calls.
    static RecordingGame& game() { return recordingGames().games[1]; }
    static Journal& journal() { return recordingGames().journal; }
    // Sets the screen by hand, which skips whatever a real change of screen does; step() follows
    // the shell's own changes.
    void frame(ScreenState screen, std::initializer_list<int> keys = {}) {
        journal().clear();
        shell.screen = screen;
        step(keys);
    }
    // One frame on whatever screen the shell is on; the journal goes on.
    void step(std::initializer_list<int> keys = {}, float frameTime = 1.0f / 144) {
        standIn::clearLog();
        standIn::input().frameTime = frameTime;
        for (int key : keys) standIn::press(key);
        runScreen(shell);
        standIn::nextFrame();
        for (int key : keys) standIn::release(key);
    }
    // The game ends in a playing frame; the game-over screen follows.
    void endTheGame() {
        game().endsNow = true;
        frame(ScreenState::Playing);
        // Cleared again, so that the next game played does not end on its first update.
        game().endsNow = false;
        journal().clear();
        ASSERT_EQ(shell.screen, ScreenState::GameOver);
    }
    Shell shell;
};

TEST_F(PlayScreens, PlayingDrawsTheHintThenUpdatesThenDraws) {
    frame(ScreenState::Playing);
    EXPECT_EQ(journal(), (Journal{"update 1", "draw 1"}));
    // One text, the hint, was drawn before update ran, so whatever the game draws afterwards lands
    // on top of it.
    EXPECT_EQ(game().textsBeforeUpdate, 1u);
    const auto texts = standIn::callsOf(Call::DrawTextEx);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0].text, "[P] Pause & Help - [ESC] Main Menu");
    EXPECT_FLOAT_EQ(texts[0].from.y, 527);
    EXPECT_FLOAT_EQ(texts[0].size, 16);
    EXPECT_EQ(texts[0].colour, colourRaywhite);
}

TEST_F(PlayScreens, PlayingDecidesTheNextScreenFirstMatchWinsAndAlwaysDraws) {
    struct Case {
        bool ended, p, focused, escape;
        ScreenState next;
    };
    // The rows follow the order of precedence: an ended game beats all else, P or a lost focus
    // beats Escape, Escape alone goes to the menu, and with none of them play goes on.
    const Case cases[] = {
        {true, true, false, true, ScreenState::GameOver},  {false, true, false, true, ScreenState::Paused},
        {false, false, false, true, ScreenState::Paused},  {false, false, true, true, ScreenState::Menu},
        {false, false, true, false, ScreenState::Playing},
    };
    for (const Case& c : cases) {
        SetUp();
        game().endsNow = c.ended;
        standIn::input().focused = c.focused;
        if (c.p) standIn::press(KEY_P);
        if (c.escape) standIn::press(KEY_ESCAPE);
        frame(ScreenState::Playing);
        EXPECT_EQ(shell.screen, c.next) << c.ended << c.p << c.focused << c.escape;
        EXPECT_EQ(journal(), (Journal{"update 1", "draw 1"}));
        EXPECT_FALSE(shell.quitRequested) << "Escape while playing never quits";
    }
}

// A frame that carries a stall of the machine is not played: the game would move unseen.
TEST_F(PlayScreens, AFrameLongerThanAQuarterSecondPausesWithoutUpdating) {
    struct Case {
        float frameTime;
        bool ended, escape;
        Journal calls;
        ScreenState next;
    };
    // The limit itself is still played: 0.25 s updates the game, and nextafter gives the very next
    // float above it, which pauses. In a long frame Escape is passed over too, so the third row
    // ends in Paused, not Menu.
    const Case cases[] = {
        {0.3f, false, false, {"draw 1"}, ScreenState::Paused},
        {0.3f, true, false, {"draw 1"}, ScreenState::Paused},  // no update, so the game cannot end
        {0.3f, false, true, {"draw 1"}, ScreenState::Paused},
        {std::nextafter(0.25f, 1.0f), false, false, {"draw 1"}, ScreenState::Paused},
        {30.0f, false, false, {"draw 1"}, ScreenState::Paused},
        {0.25f, false, false, {"update 1", "draw 1"}, ScreenState::Playing},
        {0.25f, true, false, {"update 1", "draw 1"}, ScreenState::GameOver},
        {0.25f, false, true, {"update 1", "draw 1"}, ScreenState::Menu},
    };
    for (const Case& c : cases) {
        SetUp();
        game().endsNow = c.ended;
        shell.screen = ScreenState::Playing;
        step(c.escape ? std::initializer_list<int>{KEY_ESCAPE} : std::initializer_list<int>{}, c.frameTime);
        EXPECT_EQ(journal(), c.calls) << c.frameTime << " s";
        EXPECT_EQ(shell.screen, c.next) << c.frameTime << " s";
        EXPECT_EQ(standIn::textsDrawn(), std::vector<std::string>{"[P] Pause & Help - [ESC] Main Menu"});
    }
}

// The grey comes from the frame's clear (frame_test.cpp): the handler draws its texts only.
TEST_F(PlayScreens, PausedShowsItsTextsWithoutUpdating) {
    frame(ScreenState::Paused);
    EXPECT_EQ(journal(), Journal{"pauseText 1"});
    EXPECT_EQ(shell.screen, ScreenState::Paused);
    // Three log entries are the three texts checked below, so the handler neither clears nor draws
    // anything else.
    EXPECT_EQ(standIn::log().size(), 3u);
    expectTexts({{"PAUSED", 170, 32}, {"[P] or [ESC] Resume", 202, 16}, {"paused text", 218, 16}}, colourRaywhite);
}

TEST_F(PlayScreens, POrEscapeResumesAndNothingElseDoes) {
    for (int key : {KEY_P, KEY_ESCAPE}) {
        frame(ScreenState::Paused, {key});
        EXPECT_EQ(shell.screen, ScreenState::Playing);
    }
    for (int key : {KEY_ENTER, KEY_SPACE, KEY_UP}) {
        frame(ScreenState::Paused, {key});
        EXPECT_EQ(shell.screen, ScreenState::Paused);
    }
    EXPECT_FALSE(shell.quitRequested);
}

TEST_F(PlayScreens, PAndEscapeTogetherResumeOnce) {
    // Both keys must count as one resume. Were the playing screen run in the same frame, it would
    // read P again and pause at once.
    frame(ScreenState::Paused, {KEY_P, KEY_ESCAPE});
    EXPECT_EQ(shell.screen, ScreenState::Playing);
    EXPECT_EQ(journal(), Journal{"pauseText 1"}) << "the game runs from the next frame";
    step();
    EXPECT_EQ(shell.screen, ScreenState::Playing);
    EXPECT_EQ(journal(), (Journal{"pauseText 1", "update 1", "draw 1"}));
}

TEST_F(PlayScreens, GameOverShowsItsTextsAndLeavesOnEnterOrSpace) {
    endTheGame();
    step();
    EXPECT_EQ(journal(), Journal{"gameOverText 1"});
    expectTexts({{"GAME OVER", 154, 32}, {"over text", 186, 16}, {"Press Enter to Continue", 202, 16}}, colourBlack);
    EXPECT_EQ(standIn::callsOf(Call::ClearBackground).size(), 0u);

    // The first game-over frame was the step above. This half second brings the clock to its
    // limit, so Escape is tried when Enter would already work.
    step({}, 0.5f);
    step({KEY_ESCAPE});
    EXPECT_EQ(shell.screen, ScreenState::GameOver) << "Escape does nothing here";
    EXPECT_FALSE(shell.quitRequested);
    for (int key : {KEY_ENTER, KEY_SPACE}) {
        // The first key leaves for the menu and frame() then puts the screen back by hand. That
        // does not restart the clock, so Space works at once too.
        frame(ScreenState::GameOver, {key});
        EXPECT_EQ(shell.screen, ScreenState::Menu);
    }
}

// Space also drops a piece and starts a game: a player tapping it must still see the result.
TEST_F(PlayScreens, GameOverTakesEnterAndSpaceOnceTheResultHasBeenShownHalfASecond) {
    struct Case {
        int key;
        std::vector<float> frameTimes;  // of the game-over frames; the key is pressed in the last
        ScreenState next;
    };
    // The first time in each row does not count. 0.25 + 0.125 + 0.0625 + 0.03125 = 0.46875 is
    // still too early; another 0.03125 makes 0.5, which is enough. These powers of two add up in a
    // float without rounding, so the boundary is hit exactly.
    const Case cases[] = {
        {KEY_SPACE, {1.0f / 144, 0.13f}, ScreenState::GameOver},
        {KEY_SPACE, {1.0f / 144, 0.25f, 0.25f}, ScreenState::Menu},
        {KEY_ENTER, {1.0f / 144, 0.13f}, ScreenState::GameOver},
        {KEY_ENTER, {1.0f / 144, 0.25f, 0.25f}, ScreenState::Menu},
        // the last step below the boundary, then the one that reaches it
        {KEY_SPACE, {1.0f / 144, 0.25f, 0.125f, 0.0625f, 0.03125f}, ScreenState::GameOver},
        {KEY_SPACE, {1.0f / 144, 0.25f, 0.125f, 0.0625f, 0.03125f, 0.03125f}, ScreenState::Menu},
        // the first frame's time was spent while the game was still drawn
        {KEY_SPACE, {0.7f}, ScreenState::GameOver},
        {KEY_ENTER, {0.7f, 0.125f}, ScreenState::GameOver},
    };
    for (const Case& c : cases) {
        SetUp();
        endTheGame();
        for (size_t i = 0; i + 1 < c.frameTimes.size(); ++i) step({}, c.frameTimes[i]);
        step({c.key}, c.frameTimes.back());
        float shown = 0;
        for (size_t i = 1; i < c.frameTimes.size(); ++i) shown += c.frameTimes[i];
        EXPECT_EQ(shell.screen, c.next) << (c.key == KEY_SPACE ? "Space" : "Enter") << " after " << shown << " s";
        EXPECT_EQ(journal(), Journal(c.frameTimes.size(), "gameOverText 1")) << "every frame draws the result";
    }
}

TEST_F(PlayScreens, TheResultsClockStartsAfreshWithEveryGameOverAndWantsAFreshPress) {
    endTheGame();
    step();
    step({KEY_SPACE}, 0.13f);
    // Held, not newly pressed: the next frame brings the clock to 0.13 + 0.5 s, past the limit,
    // and still only a fresh press may leave.
    standIn::hold(KEY_SPACE);
    step({}, 0.5f);
    EXPECT_EQ(shell.screen, ScreenState::GameOver) << "a press that came too early does not count later";
    step({KEY_SPACE});
    ASSERT_EQ(shell.screen, ScreenState::Menu);

    // The same shell without SetUp(): a clock left over from the last result would let the press
    // at 0.13 s through.
    endTheGame();  // the next game, long after the last result was shown
    step();
    step({KEY_SPACE}, 0.13f);
    EXPECT_EQ(shell.screen, ScreenState::GameOver);
}

TEST_F(PlayScreens, AGameRunsFromStartThroughPauseToItsEnd) {
    shell.screen = ScreenState::Menu;
    shell.selectedIndex = 2;
    step({KEY_ENTER});
    EXPECT_EQ(recordingGames().games[2].updates, 0) << "no update in the frame of the start";
    step();
    // P takes effect after the update of its own frame, so this is the second update; the next two
    // frames add none.
    step({KEY_P});
    step();
    step();
    EXPECT_EQ(recordingGames().games[2].updates, 2) << "paused frames do not update";
    step({KEY_P});
    recordingGames().games[2].endsNow = true;
    step();
    EXPECT_EQ(shell.screen, ScreenState::GameOver);
    // The time of this first game-over frame is not counted, so the half second has to come in a
    // frame of its own.
    step();
    step({}, 0.5f);
    step({KEY_ENTER});
    EXPECT_EQ(shell.screen, ScreenState::Menu);
    // Entry 2 is still selected after the game, so Space starts it again.
    step({KEY_SPACE});
    const Journal& all = recordingGames().journal;
    EXPECT_EQ(std::count(all.begin(), all.end(), "start 2"), 2) << "a new game starts afresh";
    EXPECT_EQ(all.front(), "start 2");
}

}  // namespace
