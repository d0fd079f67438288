#include <gtest/gtest.h>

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
        shell.currentGame = &shell.gameTable[1];
        game().index = 1;
    }
    RecordingGame& game() { return recordingGames().games[1]; }
    Journal& journal() { return recordingGames().journal; }
    void frame(ScreenState screen, std::initializer_list<int> keys = {}) {
        standIn::clearLog();
        journal().clear();
        shell.screen = screen;
        for (int key : keys) standIn::press(key);
        runScreen(shell);
        standIn::nextFrame();
        for (int key : keys) standIn::release(key);
    }
    Shell shell;
};

TEST_F(PlayScreens, PlayingDrawsTheHintThenUpdatesThenDraws) {
    frame(ScreenState::Playing);
    EXPECT_EQ(journal(), (Journal{"update 1", "draw 1"}));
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
    const Case cases[] = {
        {true, true, false, true, ScreenState::GameOver},
        {false, true, false, true, ScreenState::Paused},
        {false, false, false, true, ScreenState::Paused},
        {false, false, true, true, ScreenState::Menu},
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

TEST_F(PlayScreens, PausedShowsGreyScreenAndTextsWithoutUpdating) {
    frame(ScreenState::Paused);
    EXPECT_EQ(journal(), Journal{"pauseText 1"});
    EXPECT_EQ(shell.screen, ScreenState::Paused);
    const auto& log = standIn::log();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[0].call, Call::rlDrawRenderBatchActive) << "the status bar is drawn before the clear";
    EXPECT_EQ(log[1].call, Call::ClearBackground);
    EXPECT_EQ(log[1].colour, colourDarkgray);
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

TEST_F(PlayScreens, GameOverShowsItsTextsAndLeavesOnEnterOrSpace) {
    frame(ScreenState::GameOver);
    EXPECT_EQ(journal(), Journal{"gameOverText 1"});
    expectTexts({{"GAME OVER", 154, 32}, {"over text", 186, 16}, {"Press Enter to Continue", 202, 16}}, colourBlack);
    EXPECT_EQ(standIn::callsOf(Call::ClearBackground).size(), 0u);

    frame(ScreenState::GameOver, {KEY_ESCAPE});
    EXPECT_EQ(shell.screen, ScreenState::GameOver) << "Escape does nothing here";
    EXPECT_FALSE(shell.quitRequested);
    for (int key : {KEY_ENTER, KEY_SPACE}) {
        frame(ScreenState::GameOver, {key});
        EXPECT_EQ(shell.screen, ScreenState::Menu);
    }
}

TEST_F(PlayScreens, AGameRunsFromStartThroughPauseToItsEnd) {
    shell.screen = ScreenState::Menu;
    shell.selectedIndex = 2;
    auto step = [&](std::initializer_list<int> keys = {}) {
        for (int key : keys) standIn::press(key);
        runScreen(shell);
        standIn::nextFrame();
        for (int key : keys) standIn::release(key);
    };
    step({KEY_ENTER});
    EXPECT_EQ(recordingGames().games[2].updates, 0) << "no update in the frame of the start";
    step();
    step({KEY_P});
    step();
    step();
    EXPECT_EQ(recordingGames().games[2].updates, 2) << "paused frames do not update";
    step({KEY_P});
    recordingGames().games[2].endsNow = true;
    step();
    EXPECT_EQ(shell.screen, ScreenState::GameOver);
    step({KEY_ENTER});
    EXPECT_EQ(shell.screen, ScreenState::Menu);
    step({KEY_SPACE});
    const Journal& all = recordingGames().journal;
    EXPECT_EQ(std::count(all.begin(), all.end(), "start 2"), 2) << "a new game starts afresh";
    EXPECT_EQ(all.front(), "start 2");
}

}  // namespace
