#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/screens.h"
#include "tests/shell/recording_games.h"
#include "tests/stand_in/raylib_stand_in.h"
#include "tests/stand_in/raylib_values.h"

namespace {

using standIn::Call;

class MenuScreen : public ::testing::Test {
protected:
    void SetUp() override {
        standIn::reset();  // the mouse maps one to one: window pixels are canvas pixels
        // Also empties the shared journal, so tests that loop over cases call SetUp() again to
        // keep one case out of the next.
        shell = recordingShell();
    }
    // One menu frame with the pointer at p.
    void frameAt(Vector2 p, std::initializer_list<int> keys = {}, bool click = false) {
        standIn::clearLog();
        standIn::input().windowMouse = p;
        for (int key : keys) standIn::press(key);
        // Assigned in every frame, so a click lasts for one frame only.
        standIn::input().leftPressed = click;
        menuScreen(shell);
        standIn::nextFrame();
        for (int key : keys) standIn::release(key);
    }
    // Puts the pointer where the menu last saw it, so it counts as resting and only the keys can
    // change the selection.
    void frame(std::initializer_list<int> keys = {}) { frameAt(shell.lastMousePosition, keys); }

    Shell shell;
};

TEST_F(MenuScreen, ArrowKeysMoveTheSelectionAndWrap) {
    struct Case {
        int from;
        std::vector<int> keys;
        int to;
    };
    // With four entries, up from 0 wraps to 3 and down from 3 to 0. Both keys in one frame cancel
    // out, even at the edge.
    const Case cases[] = {
        {0, {KEY_UP}, 3}, {3, {KEY_DOWN}, 0},         {1, {KEY_DOWN}, 2},
        {2, {KEY_UP}, 1}, {1, {KEY_UP, KEY_DOWN}, 1}, {0, {KEY_UP, KEY_DOWN}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        shell.selectedIndex = c.from;
        standIn::clearLog();
        for (int key : c.keys) standIn::press(key);
        menuScreen(shell);
        EXPECT_EQ(shell.selectedIndex, c.to) << "from " << c.from;
        EXPECT_EQ(shell.screen, ScreenState::Menu);
    }
}

TEST_F(MenuScreen, DrawsTitleLinesEntriesAndHintInOrder) {
    shell.selectedIndex = 1;
    frame();
    const auto texts = standIn::callsOf(Call::DrawTextEx);
    ASSERT_EQ(texts.size(), 8u);
    // The credits and licence lines are compared with themselves: their place in the order is
    // fixed, their wording is left open apart from the length checked below.
    const std::vector<std::string> expected{"Quillmoor Game Collection",
                                            texts[1].text,
                                            texts[2].text,
                                            "Snake",
                                            "Tetromino Drop",
                                            "Pills & Viruses",
                                            "Bricks & Paddle",
                                            "[Arrows] Select [Enter] Start [ESC] Quit"};
    EXPECT_EQ(standIn::textsDrawn(), expected);
    EXPECT_FLOAT_EQ(texts[0].from.y, 32);
    EXPECT_FLOAT_EQ(texts[0].size, 32);
    EXPECT_FLOAT_EQ(texts[1].from.y, 70);
    EXPECT_FLOAT_EQ(texts[2].from.y, 84);
    EXPECT_GT(std::string(texts[1].text).size(), 10u) << "credits line";
    EXPECT_GT(std::string(texts[2].text).size(), 10u) << "licence line";
    for (int i = 0; i < 3; ++i) {  // the title, the credits and the licence line
        const standIn::Record& line = texts[i];
        EXPECT_EQ(line.colour, colourBlack) << line.text;
        const float expectedSize = i == 0 ? 32 : 16;
        EXPECT_FLOAT_EQ(line.size, expectedSize) << line.text;
        const float width = static_cast<float>(std::strlen(line.text)) * expectedSize * standIn::advancePerSize;
        EXPECT_FLOAT_EQ(line.from.x, (512 - width) * 0.5f) << line.text;
    }
    for (int i = 0; i < 4; ++i) {
        const standIn::Record& entry = texts[3 + i];
        EXPECT_FLOAT_EQ(entry.from.y, static_cast<float>(128 + 32 * i));
        EXPECT_EQ(entry.colour, i == 1 ? colourDarkpurple : colourDarkgray) << i;
        // The selected entry is drawn 5% larger, 32 * 1.05 = 33.6, while its row stays at 128 + 32
        // * i.
        EXPECT_FLOAT_EQ(entry.size, i == 1 ? 33.6f : 32) << i;
    }
    EXPECT_FLOAT_EQ(texts[7].from.y, 520);
    EXPECT_EQ(texts[7].colour, colourRaywhite);
}

TEST_F(MenuScreen, EnterOrSpaceStartsTheSelectedEntry) {
    for (int key : {KEY_ENTER, KEY_SPACE}) {
        SetUp();
        shell.selectedIndex = 2;
        frame({key});
        EXPECT_EQ(recordingGames().journal, std::vector<std::string>{"start 2"});
        EXPECT_EQ(shell.currentGame, &shell.gameTable[2]);
        EXPECT_EQ(shell.screen, ScreenState::Playing);
        EXPECT_EQ(standIn::textsDrawn().size(), 8u) << "the menu is still drawn in full";
    }
}

TEST_F(MenuScreen, PointerBandIsTheEntrysOwnRows) {
    struct Case {
        Vector2 p;
        int entry;  // -1: over no entry
    };
    // Entry i takes y from 128 + 32 * i up to, but not including, the start of the next row, and x
    // from 0 up to 512. So 159.9 is entry 0 and 160 is entry 1. At 127.9 the row is (127.9 - 128)
    // / 32, just below 0, which cutting to an int would turn into entry 0; it must match nothing.
    const Case cases[] = {
        {{100, 128}, 0},    {{100, 159.9f}, 0}, {{100, 160}, 1},     {{100, 144}, 0},
        {{100, 255.9f}, 3}, {{100, 256}, -1},   {{100, 127.9f}, -1}, {{100, 112}, -1},
        {{0, 200}, 2},      {{511.9f, 200}, 2}, {{512, 200}, -1},    {{-0.1f, 200}, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        shell.selectedIndex = 1;
        // Differs from the point of every case, so the pointer counts as moved; with nothing under
        // it the selection stays 1.
        shell.lastMousePosition = {300, 300};
        frameAt(c.p);
        EXPECT_EQ(shell.selectedIndex, c.entry < 0 ? 1 : c.entry) << c.p.x << "," << c.p.y;

        SetUp();
        frameAt(c.p, {}, true);
        if (c.entry < 0) {
            EXPECT_TRUE(recordingGames().journal.empty()) << c.p.x << "," << c.p.y;
            EXPECT_EQ(shell.screen, ScreenState::Menu);
        } else {
            EXPECT_EQ(recordingGames().journal, std::vector<std::string>{"start " + std::to_string(c.entry)})
                << c.p.x << "," << c.p.y;
            EXPECT_EQ(shell.screen, ScreenState::Playing);
        }
    }
}

TEST_F(MenuScreen, RestingPointerSelectsOnlyWhenItMoved) {
    // y 200 lies in row (200 - 128) / 32 = 2.25, so entry 2.
    frameAt({200, 200});  // first frame: compared with (0, 0)
    EXPECT_EQ(shell.selectedIndex, 2);
    frameAt({200, 200}, {KEY_DOWN});
    EXPECT_EQ(shell.selectedIndex, 3);
    frameAt({200, 200});
    EXPECT_EQ(shell.selectedIndex, 3) << "a resting pointer keeps the keyboard's choice";
    // One pixel counts as a move, and the pointer takes the selection back from the keyboard.
    frameAt({201, 200});
    EXPECT_EQ(shell.selectedIndex, 2);
}

TEST_F(MenuScreen, ClickStartsWithoutMovingAndHidesTheRestOfTheList) {
    frameAt({50, 170});
    frameAt({50, 170}, {}, true);  // not moved
    EXPECT_EQ(recordingGames().journal, std::vector<std::string>{"start 1"});
    EXPECT_EQ(shell.selectedIndex, 1);
    EXPECT_EQ(shell.currentGame, &shell.gameTable[1]);
    const std::vector<std::string> drawn = standIn::textsDrawn();
    // The list stops at the clicked entry: the three heading lines, Snake above it and the hint
    // remain.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[3], "Snake");
    EXPECT_EQ(drawn[4], "[Arrows] Select [Enter] Start [ESC] Quit");
}

// A pointer that rests selects nothing by hovering; a click under it still starts its entry.
TEST_F(MenuScreen, AClickUnderARestingPointerStartsOnlyTheEntryUnderIt) {
    struct Case {
        Vector2 p;
        int keyboardChoice;
        int started;                     // -1: nothing starts
        std::vector<std::string> drawn;  // the entries drawn in the frame of the click
    };
    const Case cases[] = {
        {{50, 200}, 0, 2, {"Snake", "Tetromino Drop"}},
        {{50, 140}, 3, 0, {}},
        {{50, 300}, 1, -1, {"Snake", "Tetromino Drop", "Pills & Viruses", "Bricks & Paddle"}},
        {{50, 100}, 2, -1, {"Snake", "Tetromino Drop", "Pills & Viruses", "Bricks & Paddle"}},
    };
    for (const Case& c : cases) {
        SetUp();
        frameAt(c.p);  // the pointer comes to rest
        // Set by hand in place of arrow keys, because the frame before has already selected the
        // entry under the pointer.
        shell.selectedIndex = c.keyboardChoice;
        frameAt(c.p);
        ASSERT_EQ(shell.selectedIndex, c.keyboardChoice) << "the resting pointer selects nothing";
        frameAt(c.p, {}, true);
        const auto texts = standIn::callsOf(Call::DrawTextEx);
        ASSERT_EQ(texts.size(), 4 + c.drawn.size());  // title, credits, licence, the entries, the hint
        for (size_t i = 0; i < c.drawn.size(); ++i) {
            const standIn::Record& entry = texts[3 + i];
            EXPECT_STREQ(entry.text, c.drawn[i].c_str());
            // Entries above the clicked one are drawn before the click is handled, so they still
            // show the keyboard's choice: in the first case Snake stays purple though entry 2
            // starts.
            const bool chosen = static_cast<int>(i) == c.keyboardChoice;
            EXPECT_EQ(entry.colour, chosen ? colourDarkpurple : colourDarkgray) << entry.text << " at " << c.p.y;
        }
        if (c.started < 0) {
            EXPECT_TRUE(recordingGames().journal.empty()) << c.p.y;
            EXPECT_EQ(shell.screen, ScreenState::Menu);
            EXPECT_EQ(shell.selectedIndex, c.keyboardChoice) << c.p.y;
        } else {
            EXPECT_EQ(recordingGames().journal, std::vector<std::string>{"start " + std::to_string(c.started)});
            EXPECT_EQ(shell.currentGame, &shell.gameTable[c.started]);
            EXPECT_EQ(shell.selectedIndex, c.started) << "the started entry is the selected one";
            EXPECT_EQ(shell.screen, ScreenState::Playing);
        }
    }
}

TEST_F(MenuScreen, EnterAndClickInOneFrameStartBothAndPlayTheClickedOne) {
    shell.selectedIndex = 0;
    // Enter starts the old selection, 0, before the pointer at y 230, row 3, is handled. The click
    // then starts 3 and replaces the current game.
    frameAt({50, 230}, {KEY_ENTER}, true);
    EXPECT_EQ(recordingGames().journal, (std::vector<std::string>{"start 0", "start 3"}));
    EXPECT_EQ(shell.currentGame, &shell.gameTable[3]);
    EXPECT_EQ(shell.selectedIndex, 3);
}

TEST_F(MenuScreen, EscapeQuitsAfterTheFrameEvenWhenAGameStarts) {
    frame({KEY_ESCAPE});
    EXPECT_TRUE(shell.quitRequested);
    EXPECT_EQ(standIn::textsDrawn().size(), 8u);

    SetUp();
    // Escape only sets the flag; the rest of the frame runs, so Enter still starts the game.
    frame({KEY_ESCAPE, KEY_ENTER});
    EXPECT_TRUE(shell.quitRequested);
    EXPECT_EQ(recordingGames().journal, std::vector<std::string>{"start 0"});
}

// The pointer that rested on an entry while the keyboard chose and started another still rests
// when the game is left: the keyboard's choice stays.
TEST_F(MenuScreen, ARestingPointerKeepsTheKeyboardsChoiceAfterAGame) {
    frameAt({100, 200});
    ASSERT_EQ(shell.selectedIndex, 2);
    frame({KEY_UP});
    frame({KEY_ENTER});
    ASSERT_EQ(shell.currentGame, &shell.gameTable[1]);
    shell.screen = ScreenState::Menu;  // the game was left, the pointer still where it was
    frameAt({100, 200});
    EXPECT_EQ(shell.selectedIndex, 1);
}

TEST_F(MenuScreen, PointerIsComparedWithTheLastMenuFrameAfterAGame) {
    frameAt({100, 140});
    frame({KEY_ENTER});
    EXPECT_EQ(shell.screen, ScreenState::Playing);
    shell.screen = ScreenState::Menu;  // the game was left while the pointer moved
    // The last menu frame had y 140, so 240 counts as a move and picks (240 - 128) / 32 = 3.5,
    // entry 3.
    frameAt({100, 240});
    EXPECT_EQ(shell.selectedIndex, 3);
}

}  // namespace
