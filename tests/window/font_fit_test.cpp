// The texts of the system, measured with the real font as the program loads it.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/canvas.h"
#include "app/centred_text.h"
#include "app/embedded_file.h"
#include "app/screens.h"
#include "games/bricks/bricks.h"
#include "games/pills/pills.h"
#include "games/snake/snake.h"
#include "games/tetromino/tetromino.h"
#include "tests/x_driver/display_required.h"

namespace {

// A text and the font size it is measured at. The string is owned here, so texts built by the
// games' functions stay valid until the measuring loop.
struct Line {
    std::string text;
    float size;
};

// The tests share one hidden window and the global uiFont, loaded once for the suite and only read
// by the tests.
class RealFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (whyNoXDisplay()) return;  // each test says so
        // raylib applies these flags when the window is created, so they must be set before
        // InitWindow.
        SetConfigFlags(FLAG_WINDOW_HIDDEN);
        InitWindow(64, 64, "font test");
        ASSERT_TRUE(IsWindowReady());
        // Loading the font uploads its atlas as a texture, which needs the graphics context
        // InitWindow has made.
        uiFont = loadUiFont(uiFontFile.data, uiFontFile.size);
    }
    static void TearDownTestSuite() {
        // False when there was no display or the window failed to open, and then no font was
        // loaded either. Otherwise the font goes first, while the context that holds its texture
        // still exists.
        if (!IsWindowReady()) return;
        UnloadFont(uiFont);
        CloseWindow();
    }
    void SetUp() override { SKIP_WITHOUT_X_DISPLAY(); }
};

TEST_F(RealFont, LoadsAllPrintableGlyphsHardEdged) {
    EXPECT_EQ(uiFont.baseSize, 64);
    // Printable ASCII runs from the space, 32, to the tilde, 126: 126 - 32 + 1 = 95.
    EXPECT_EQ(uiFont.glyphCount, 95);
    EXPECT_EQ(uiFont.glyphPadding, 4);
    EXPECT_GT(uiFont.texture.id, 0u);
    // Sharing the default font's texture would mean the glyphs are raylib's built-in ones.
    EXPECT_NE(uiFont.texture.id, GetFontDefault().texture.id);
}

// Every pixel of the atlas, as the GPU holds it, is fully opaque or fully transparent.
TEST_F(RealFont, TheAtlasHoldsOnlyHardEdges) {
    Image atlas = LoadImageFromTexture(uiFont.texture);
    // Four bytes a pixel puts alpha at 4 * i + 3, so pixel 2 has its alpha in byte 11.
    ImageFormat(&atlas, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    ASSERT_NE(atlas.data, nullptr);
    const auto* pixels = static_cast<const unsigned char*>(atlas.data);
    int opaque = 0, between = 0;
    int firstBetween = -1;
    for (int i = 0; i < atlas.width * atlas.height; ++i) {
        const unsigned char alpha = pixels[4 * i + 3];
        if (alpha == 255) {
            ++opaque;
        } else if (alpha != 0) {
            // The count is compared before it goes up, so only the first partial alpha is kept; -1
            // means none was found.
            if (between++ == 0) firstBetween = alpha;
        }
    }
    UnloadImage(atlas);
    // A blank atlas has no partial alpha and would pass the next check; 95 * 50 asks for more than
    // 4750 opaque pixels.
    EXPECT_GT(opaque, 95 * 50) << "the glyphs themselves";
    EXPECT_EQ(between, 0) << "pixels neither opaque nor transparent, the first of alpha " << firstBetween;
}

TEST_F(RealFont, EveryLongestLineFitsTheCanvas) {
    pills::PillsState pills{9999, 9999.9f};
    snake::SnakeState snake{};
    snake.points = 9999;
    snake.time = 9999.9f;
    bricks::BricksState bricks{};
    bricks.points = 9999;
    bricks.time = 9999.9f;
    bricks.lives = 3;
    tetromino::TetrominoState tetromino{};
    tetromino.points = 9999;
    tetromino.rows = 9999;
    tetromino.time = 9999.9f;
    tetromino.started = true;
    std::vector<Line> lines{
        {shellText::menuTitle, 32},
        {shellText::credits, 16},
        {shellText::licence, 16},
        {shellText::menuHint, 16},
        {shellText::playingHint, 16},
        {shellText::paused, 32},
        {shellText::pausedHint, 16},
        {shellText::gameOver, 32},
        {shellText::gameOverHint, 16},
        {pills::statusText(pills), 16},
        {tetromino::statusText(tetromino), 16},
        {bricks::statusText(bricks), 16},
        {snake::statusText(snake), 16},
        {bricks::restingText, 16},
        {tetromino::waitingText, 16},
    };
    for (const char* name : {"Snake", "Tetromino Drop", "Pills & Viruses", "Bricks & Paddle"})
        lines.push_back({name, 33.6f});
    // A pause text of several lines is measured by its widest line.
    lines.push_back({tetromino::pauseText(tetromino), 16});
    lines.push_back({snake::pauseText(snake), 16});
    lines.push_back({bricks::pauseText(bricks), 16});
    lines.push_back({pills::pauseText(pills), 16});
    // Points into lines, which must not grow from here on, as reallocation would leave the pointer
    // dangling.
    const Line* widest = nullptr;
    float widestWidth = 0;
    for (const Line& line : lines) {
        // With no extra spacing the width scales with size over the base size: at 16 with a base
        // of 64, a quarter of the atlas width.
        const float width = MeasureTextEx(uiFont, line.text.c_str(), line.size, 0).x;
        EXPECT_GT(width, 0) << line.text;
        EXPECT_LE(width, canvasWidth) << '"' << line.text << "\" at " << line.size;
        if (width > widestWidth) {
            widestWidth = width;
            widest = &line;
        }
    }
    ASSERT_NE(widest, nullptr);
    std::printf("widest line: \"%s\" at %.1f, %.1f of %d pixels\n", widest->text.c_str(),
                static_cast<double>(widest->size), static_cast<double>(widestWidth), canvasWidth);
}

}  // namespace
