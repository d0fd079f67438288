#include <gtest/gtest.h>

#include <vector>

#include "app/centred_text.h"
#include "app/embedded_file.h"
#include "app/start_up/window.h"
#include "tests/shell/recording_games.h"
#include "tests/stand_in/raylib_stand_in.h"
#include "tests/stand_in/raylib_values.h"

namespace {

using standIn::Call;

std::vector<Call> callOrder() {
    std::vector<Call> order;
    for (const standIn::Record& r : standIn::log()) order.push_back(r.call);
    return order;
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        standIn::reset();
        shell = recordingShell();
        // The font is a global that outlives the test; clearing it keeps one loaded by an earlier
        // test from satisfying the checks.
        uiFont = Font{};
    }
    Shell shell;
};

TEST_F(StartUp, OpensTheWindowCanvasAndFontInOrder) {
    ASSERT_TRUE(openWindowWithCanvasAndFont(shell, unfittedWindow));
    std::vector<Call> expected{Call::SetConfigFlags,      Call::InitWindow,        Call::SetWindowMinSize,
                               Call::SetExitKey,          Call::LoadRenderTexture, Call::SetTextureFilter,
                               Call::SetTextureWrap,      Call::LoadFontData,      Call::GenImageFontAtlas,
                               Call::LoadTextureFromImage};
    // Each glyph's own image is released and replaced by a cut-out of the atlas image, so the
    // atlas can be released only after the last glyph. With 10 calls before the loop, 95 x 2 in it
    // and 2 after, the log holds 202.
    for (int i = 0; i < 95; ++i) {
        expected.push_back(Call::UnloadImage);
        expected.push_back(Call::ImageFromImage);
    }
    expected.push_back(Call::UnloadImage);
    expected.push_back(Call::SetTargetFPS);
    EXPECT_EQ(callOrder(), expected);

    const auto& log = standIn::log();
    // raylib reads the configuration flags when the window is created, so they have to be set
    // before InitWindow.
    EXPECT_EQ(log[0].a, 0x24);
    EXPECT_EQ(log[1].a, 768);
    EXPECT_EQ(log[1].b, 816);
    EXPECT_STREQ(log[1].text, "Quillmoor Game Collection I");
    EXPECT_EQ(log[2].a, 512);
    EXPECT_EQ(log[2].b, 544);
    // raylib closes on Escape by default. Without an exit key, Escape is left to the shell, which
    // uses it to go back to the menu.
    EXPECT_EQ(log[3].a, KEY_NULL);
    EXPECT_EQ(log[4].a, 512);
    EXPECT_EQ(log[4].b, 544);
    EXPECT_EQ(log[5].a, 2) << "the canvas texture";
    EXPECT_EQ(log[5].b, TEXTURE_FILTER_BILINEAR);
    EXPECT_EQ(log[6].a, 2) << "the canvas texture";
    EXPECT_EQ(log[6].b, TEXTURE_WRAP_CLAMP);
    EXPECT_EQ(log[7].a, uiFontFile.size);
    EXPECT_EQ(log[7].b, FONT_BITMAP);
    EXPECT_FLOAT_EQ(log[7].size, 64);
    EXPECT_FLOAT_EQ(log[7].from.x, 95);
    EXPECT_EQ(log[8].a, 95);
    EXPECT_FLOAT_EQ(log[8].size, 64);
    EXPECT_FLOAT_EQ(log[8].from.x, 4) << "atlas padding";
    EXPECT_EQ(log[8].b, 0) << "pack method";
    EXPECT_EQ(log.back().a, 144);

    EXPECT_EQ(uiFont.baseSize, 64);
    EXPECT_EQ(uiFont.glyphCount, 95);
    EXPECT_EQ(uiFont.glyphPadding, 4);
    EXPECT_EQ(uiFont.texture.id, 3u);
}

// A window fitted to a small desktop opens at its size, and is moved to its place before it gets
// its minimum size, so that nothing is drawn into it anywhere else.
TEST_F(StartUp, AFittedWindowOpensAtItsSizeAndPlace) {
    // 640 x 680 is the canvas at scale 1.25, smaller than the usual 768 x 816 but still above the
    // minimum of 512 x 544.
    ASSERT_TRUE(openWindowWithCanvasAndFont(shell, WindowPlace{640, 680, ScreenPoint{363, 45}}));
    const std::vector<Call> order = callOrder();
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(
        std::vector<Call>(order.begin(), order.begin() + 4),
        (std::vector<Call>{Call::SetConfigFlags, Call::InitWindow, Call::SetWindowPosition, Call::SetWindowMinSize}));
    const auto& log = standIn::log();
    EXPECT_EQ(log[1].a, 640);
    EXPECT_EQ(log[1].b, 680);
    EXPECT_EQ(log[2].a, 363);
    EXPECT_EQ(log[2].b, 45);
    EXPECT_EQ(log[3].a, 512) << "the minimum stays the canvas's size";
    EXPECT_EQ(log[3].b, 544);
}

TEST_F(StartUp, AFontWithoutGlyphsFallsBackToTheDefaultFont) {
    standIn::input().fontGlyphs = 0;
    ASSERT_TRUE(openWindowWithCanvasAndFont(shell, unfittedWindow));
    const std::vector<Call> order = callOrder();
    // Skips the seven calls that set up the window and the canvas, which a failing font does not
    // change.
    const std::vector<Call> fontPart(order.begin() + 7, order.end());
    EXPECT_EQ(fontPart,
              (std::vector<Call>{Call::LoadFontData, Call::UnloadFontData, Call::GetFontDefault, Call::SetTargetFPS}));
    // The base size of raylib's built-in font, where the loaded font would have 64.
    EXPECT_EQ(uiFont.baseSize, 10);
}

// A place is passed, yet no SetWindowPosition follows: readiness is checked straight after
// InitWindow, before the window is moved or the canvas is loaded.
TEST_F(StartUp, AWindowThatCannotBeOpenedStopsBeforeAnyFurtherGraphicsCall) {
    standIn::input().windowReady = false;
    EXPECT_FALSE(openWindowWithCanvasAndFont(shell, WindowPlace{640, 680, ScreenPoint{363, 45}}));
    EXPECT_EQ(callOrder(), (std::vector<Call>{Call::SetConfigFlags, Call::InitWindow}));
}

// The font's and the canvas's textures belong to the graphics context that CloseWindow destroys,
// so the window has to go last.
TEST_F(StartUp, TearDownReleasesFontCanvasWindowInThatOrder) {
    ASSERT_TRUE(openWindowWithCanvasAndFont(shell, unfittedWindow));
    standIn::clearLog();
    tearDown(shell);
    EXPECT_EQ(callOrder(), (std::vector<Call>{Call::UnloadFont, Call::UnloadRenderTexture, Call::CloseWindow}));
    // The released font is the loaded one, recognised by its base size of 64.
    EXPECT_EQ(standIn::log()[0].a, 64);
}

}  // namespace
