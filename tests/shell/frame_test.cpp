#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/shell.h"
#include "tests/shell/recording_games.h"
#include "tests/stand_in/raylib_stand_in.h"
#include "tests/stand_in/raylib_values.h"

namespace {

using standIn::Call;

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        standIn::reset();
        // Also empties the shared journal, which outlives a test, so that tests can compare the
        // whole journal.
        shell = recordingShell();
    }
    // The keys go down before runFrame and up after it, so they are pressed for this one frame.
    // Following it with a plain frame() shows what stays once the key is gone.
    void frame(std::initializer_list<int> keys = {}) {
        standIn::clearLog();
        for (int key : keys) standIn::press(key);
        runFrame(shell);
        for (int key : keys) standIn::release(key);
    }
    static std::vector<Call> callOrder() {
        std::vector<Call> order;
        for (const standIn::Record& r : standIn::log()) order.push_back(r.call);
        return order;
    }
    Shell shell;
};

TEST_F(Frame, DrawsTheCanvasThenPresentsItLetterboxed) {
    // With the height at 816 the scale is the smaller of 1000 / 512 and 816 / 544, which is 1.5.
    // The canvas becomes 768 x 816, and (1000 - 768) / 2 = 116 pixels are left on either side.
    standIn::input().screenWidth = 1000;
    frame();
    const std::vector<Call> order = callOrder();
    // Five opening calls, five closing calls and at least one between them: the two slices below
    // cannot overlap, and the fixed indices exist.
    ASSERT_GE(order.size(), 11u);
    const std::vector<Call> opening(order.begin(), order.begin() + 5);
    EXPECT_EQ(opening, (std::vector<Call>{Call::SetMouseOffset, Call::SetMouseScale, Call::BeginTextureMode,
                                          Call::ClearBackground, Call::DrawRectangle}));
    const std::vector<Call> closing(order.end() - 5, order.end());
    EXPECT_EQ(closing, (std::vector<Call>{Call::EndTextureMode, Call::BeginDrawing, Call::ClearBackground,
                                          Call::DrawTexturePro, Call::EndDrawing}));

    const auto& log = standIn::log();
    EXPECT_EQ(log[0].a, -116);
    EXPECT_EQ(log[3].colour, colourRaywhite);
    // The status bar is the canvas's bottom strip: 512 + 32 = 544, the canvas's height.
    EXPECT_EQ(log[4].rect.y, 512);
    EXPECT_EQ(log[4].rect.width, 512);
    EXPECT_EQ(log[4].rect.height, 32);
    EXPECT_EQ(log[4].colour, colourBlack);

    // Counted from the end: EndDrawing is last, DrawTexturePro comes before it, and the window's
    // black clear, which colours the bars, before that. The source height is negative because
    // OpenGL keeps a render texture bottom row first; a positive one would show the canvas upside
    // down.
    const standIn::Record& present = log[log.size() - 2];
    EXPECT_EQ(log[log.size() - 3].colour, colourBlack);
    EXPECT_FLOAT_EQ(present.source.height, -544);
    EXPECT_FLOAT_EQ(present.source.width, 512);
    EXPECT_FLOAT_EQ(present.rect.x, 116);
    EXPECT_FLOAT_EQ(present.rect.width, 768);
    EXPECT_FLOAT_EQ(present.rect.height, 816);
    EXPECT_EQ(present.colour, colourRaywhite);
    EXPECT_FALSE(shell.quitRequested);
}

// The canvas's clear comes from the screen the frame starts on: a playing game's declared
// background, the pause screen's grey all over with no status bar, RAYWHITE otherwise.
TEST_F(Frame, ClearsTheCanvasInTheColourOfItsScreen) {
    struct Case {
        ScreenState screen;
        Color clear;
        bool statusBar;
    };
    const Case cases[] = {{ScreenState::Menu, RAYWHITE, true},
                          {ScreenState::Playing, DARKPURPLE, true},
                          {ScreenState::Paused, DARKGRAY, false},
                          {ScreenState::GameOver, RAYWHITE, true}};
    for (const Case& c : cases) {
        // Renews the shell for each case, so the background and currentGame must be set again
        // after it.
        SetUp();
        shell.gameTable[1].background = DARKPURPLE;
        shell.currentGame = &shell.gameTable[1];
        shell.screen = c.screen;
        frame();
        const auto& log = standIn::log();
        ASSERT_GE(log.size(), 5u);
        ASSERT_EQ(log[2].call, Call::BeginTextureMode);
        EXPECT_EQ(log[3].call, Call::ClearBackground);
        EXPECT_EQ(log[3].colour, c.clear) << static_cast<int>(c.screen);
        // The pause screen may draw something else at this index, so only a rectangle of exactly
        // the bar's place and size counts as the bar.
        const bool bar = log[4].call == Call::DrawRectangle && log[4].rect == Rectangle{0, 512, 512, 32};
        EXPECT_EQ(bar, c.statusBar) << static_cast<int>(c.screen);
        EXPECT_EQ(standIn::callsOf(Call::ClearBackground).size(), 2u) << "the canvas's and the window's only";
    }
}

// The request does not cut the frame short: the game is still updated and drawn, and EndDrawing is
// still the last call.
TEST_F(Frame, CloseRequestEndsTheLoopAfterACompleteFrame) {
    shell.screen = ScreenState::Playing;
    shell.currentGame = shell.gameTable.data();
    standIn::input().closeRequested = true;
    frame();
    EXPECT_TRUE(shell.quitRequested);
    EXPECT_EQ(recordingGames().journal, (std::vector<std::string>{"update 0", "draw 0"}));
    EXPECT_EQ(standIn::log().back().call, Call::EndDrawing);
}

// Each screen goes through on, still on and off again, so the next one starts with the counter
// hidden. Being the last call before EndTextureMode puts the counter on top of the rest of the
// canvas.
TEST_F(Frame, FTogglesTheCounterOverEverythingOnEveryScreen) {
    shell.currentGame = shell.gameTable.data();
    for (ScreenState screen : {ScreenState::Menu, ScreenState::Playing, ScreenState::Paused, ScreenState::GameOver}) {
        shell.screen = screen;
        frame({KEY_F});
        const std::vector<Call> order = callOrder();
        const auto counter = std::ranges::find(order, Call::DrawFPS);
        ASSERT_NE(counter, order.end());
        EXPECT_EQ(*(counter + 1), Call::EndTextureMode);
        const standIn::Record& fps = standIn::log()[static_cast<size_t>(counter - order.begin())];
        EXPECT_EQ(fps.a, 16);
        EXPECT_EQ(fps.b, 0);
        frame();
        EXPECT_EQ(standIn::callsOf(Call::DrawFPS).size(), 1u) << "stays on";
        frame({KEY_F});
        EXPECT_EQ(standIn::callsOf(Call::DrawFPS).size(), 0u) << "F again hides it";
    }
}

// The bar above the canvas is (1088 - 544) / 2 = 272 high, so the pointer is at y 202 on the
// canvas, over the entry with index 2. The journal holds the start alone: the game is neither
// updated nor drawn in the frame that starts it.
TEST_F(Frame, AClickAtTheLetterboxedPositionOfAnEntryStartsIt) {
    standIn::input().screenWidth = 512;
    standIn::input().screenHeight = 1088;  // canvas at (0, 272), scale 1
    standIn::input().windowMouse = {256, 272 + 128 + 64 + 10};
    standIn::input().leftPressed = true;
    frame();
    EXPECT_EQ(recordingGames().journal, std::vector<std::string>{"start 2"});
    EXPECT_EQ(shell.screen, ScreenState::Playing);
}

// Only the menu remembers where the pointer was: moved during a game, the pointer is seen as
// moved when the menu returns.
TEST_F(Frame, APointerMovedDuringAGameSelectsWhenTheMenuReturns) {
    standIn::input().screenWidth = 512;
    standIn::input().screenHeight = 544;  // the canvas fills the window, scale 1
    standIn::input().windowMouse = {100, 140};
    // Lets the menu note the pointer at y 140 before the game starts.
    frame();
    frame({KEY_ENTER});
    ASSERT_EQ(shell.screen, ScreenState::Playing);
    standIn::input().windowMouse = {100, 240};
    frame();
    frame({KEY_ESCAPE});
    ASSERT_EQ(shell.screen, ScreenState::Menu);
    // The Escape frame ends on the menu but was run by the game's screen. Here the menu runs
    // again, finds the pointer at 240 instead of 140 and selects the entry under it.
    frame();
    EXPECT_EQ(shell.selectedIndex, 3);
}

}  // namespace
