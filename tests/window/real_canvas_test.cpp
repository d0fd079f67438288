// What the games paint into the canvas, read back pixel by pixel from real raylib: the shapes the
// canvas pictures' painter does not paint (tests/shell/canvas_pictures_test.cpp), and the
// pictures that must stay the same however few calls paint them.
#include <gtest/gtest.h>
#include <raylib.h>

#include <string>

#include "app/canvas.h"
#include "app/start_up/window.h"
#include "games/bricks/bricks.h"
#include "games/snake/snake.h"
#include "tests/stand_in/raylib_values.h"
#include "tests/x_driver/display_required.h"

namespace {

// Canvas pixels, top row first.
class CanvasPixels {
public:
    explicit CanvasPixels(const RenderTexture2D& canvas) : image_(LoadImageFromTexture(canvas.texture)) {
        ImageFormat(&image_, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        ImageFlipVertical(&image_);  // a render texture's rows are stored bottom up
    }
    ~CanvasPixels() { UnloadImage(image_); }
    CanvasPixels(const CanvasPixels&) = delete;
    CanvasPixels& operator=(const CanvasPixels&) = delete;

    Color at(int x, int y) const { return static_cast<const Color*>(image_.data)[y * image_.width + x]; }

    // The pixels of the rectangle that are not `expected`: their number, and where the first one is.
    std::string mismatches(int x0, int y0, int width, int height, Color expected) const {
        int count = 0;
        std::string first;
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                if (at(x, y) == expected) continue;
                if (count == 0) first = " the first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                ++count;
            }
        }
        return count == 0 ? "" : std::to_string(count) + " pixels," + first;
    }

private:
    Image image_;
};

class RealCanvas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (whyNoXDisplay()) return;  // each test says so
        SetConfigFlags(FLAG_WINDOW_HIDDEN);
        InitWindow(64, 64, "canvas test");
        ASSERT_TRUE(IsWindowReady());
        canvas = loadCanvas();
    }
    static void TearDownTestSuite() {
        if (!IsWindowReady()) return;
        UnloadRenderTexture(canvas);
        CloseWindow();
    }
    void SetUp() override { SKIP_WITHOUT_X_DISPLAY(); }

    // The canvas after one draw of a game, over the clear the shell gives it.
    template <typename State>
    static void paint(const State& state, void (*draw)(const State&)) {
        BeginTextureMode(canvas);
        ClearBackground(RAYWHITE);
        draw(state);
        EndTextureMode();
    }

    static inline RenderTexture2D canvas{};
};

// Every pixel of the wall: each brick left is its fill colour inside a one-pixel outline, and
// the gaps and the destroyed bricks' places are the clear.
TEST_F(RealCanvas, EachBrickIsItsFillInsideAOnePixelOutline) {
    bricks::BricksState state{};
    bricks::startSeeded(state, 0);
    for (int i : {0, 15, 30, 57, 111}) state.bricks[i].hitPoints = 0;
    paint(state, bricks::draw);
    const CanvasPixels pixels(canvas);

    ASSERT_EQ(pixels.at(5, 5), colourBlack) << "the band above the ceiling: the canvas is read the right way up";
    int twoHitBricks = 0;
    for (const bricks::Brick& brick : state.bricks) {
        const int x = static_cast<int>(brick.rect.x), y = static_cast<int>(brick.rect.y);
        const int w = static_cast<int>(brick.rect.width), h = static_cast<int>(brick.rect.height);
        const std::string where = "the brick at (" + std::to_string(x) + ", " + std::to_string(y) + "): ";
        if (brick.hitPoints == 0) {
            EXPECT_EQ(pixels.mismatches(x, y, w, h, colourRaywhite), "") << where << "destroyed";
            continue;
        }
        twoHitBricks += brick.hitPoints == 2 ? 1 : 0;
        const Color fill = brick.hitPoints == 1 ? Color{200, 200, 200, 255} : Color{130, 130, 130, 255};
        EXPECT_EQ(pixels.mismatches(x + 1, y + 1, w - 2, h - 2, fill), "") << where << "fill";
        EXPECT_EQ(pixels.mismatches(x, y, w, 1, colourDarkgray), "") << where << "top";
        EXPECT_EQ(pixels.mismatches(x, y + h - 1, w, 1, colourDarkgray), "") << where << "bottom";
        EXPECT_EQ(pixels.mismatches(x, y + 1, 1, h - 2, colourDarkgray), "") << where << "left";
        EXPECT_EQ(pixels.mismatches(x + w - 1, y + 1, 1, h - 2, colourDarkgray), "") << where << "right";
        // The gaps to the right of and below the brick, where there are neighbours.
        if (x + w < 494) {
            EXPECT_EQ(pixels.mismatches(x + w, y, 2, h, colourRaywhite), "") << where << "gap right";
        }
        if (y + h < 366) {
            EXPECT_EQ(pixels.mismatches(x, y + h, w + 2, 2, colourRaywhite), "") << where << "gap below";
        }
    }
    EXPECT_GT(twoHitBricks, 0) << "both kinds of brick are seen";
}

Color colourOf(snake::Cell cell) {
    switch (cell) {
        case snake::Cell::Wall:
            return DARKGRAY;
        case snake::Cell::Food:
            return RED;
        case snake::Cell::Body:
            return DARKPURPLE;
        case snake::Cell::Empty:
            break;
    }
    return RAYWHITE;
}

// The border ring is wall all round, whatever paints it; inside it the obstacles and food.
TEST_F(RealCanvas, SnakesBorderIsWallAllRound) {
    snake::SnakeState state{};
    snake::startSeeded(state, 42);
    paint(state, snake::draw);
    const CanvasPixels pixels(canvas);

    EXPECT_EQ(pixels.mismatches(0, 0, 512, 16, colourDarkgray), "") << "top";
    EXPECT_EQ(pixels.mismatches(0, 496, 512, 16, colourDarkgray), "") << "bottom";
    EXPECT_EQ(pixels.mismatches(0, 16, 16, 480, colourDarkgray), "") << "left";
    EXPECT_EQ(pixels.mismatches(496, 16, 16, 480, colourDarkgray), "") << "right";
    for (int x = 1; x < snake::gridSize - 1; ++x) {
        for (int y = 1; y < snake::gridSize - 1; ++y) {
            EXPECT_EQ(pixels.mismatches(16 * x, 16 * y, 16, 16, colourOf(state.grid[x][y])), "")
                << "cell (" << x << ", " << y << ")";
        }
    }
}

}  // namespace
