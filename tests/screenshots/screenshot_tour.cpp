// Drives the real program with real X input to each screen worth showing and writes the window as
// a PNG into the folder named by QUILLMOOR_SCREENSHOT_DIR: scripts/screenshots.sh makes docs/
// with it. A picture is written only once its screen is seen, so a tour that cannot reach a
// screen fails instead of writing a wrong picture.
#include <cstdlib>
#include <filesystem>

#include "tests/screenshots/png_file.h"
#include "tests/window/program_fixture.h"

namespace {

using namespace std::chrono_literals;

constexpr int snakeStart = 16;  // the snake's start cell, column and row
struct Arrow {
    unsigned long key;
    int dx, dy;
};
constexpr Arrow arrows[] = {{XK_Left, -1, 0}, {XK_Right, 1, 0}, {XK_Up, 0, -1}, {XK_Down, 0, 1}};

class Tour : public TheProgram {
protected:
    static void save(const Capture& picture, const char* name) {
        const char* folder = std::getenv("QUILLMOOR_SCREENSHOT_DIR");
        ASSERT_TRUE(folder != nullptr && *folder != '\0') << "QUILLMOOR_SCREENSHOT_DIR names no folder";
        std::filesystem::create_directories(folder);
        const std::string path = std::string(folder) + "/" + name + ".png";
        writePng(picture, path);
        std::printf("wrote %s (%d x %d)\n", path.c_str(), picture.width(), picture.height());
    }
    // Polls until a capture shows a passing moment of play, and writes that very capture.
    void saveWhen(const char* name, const std::function<bool(const Capture&)>& shows,
                  std::chrono::milliseconds timeout = 10s) {
        std::optional<Capture> seen;
        ASSERT_TRUE(waitFor(
            [&] {
                // A stall of the machine pauses the game; the tour plays on.
                if (showsPause()) x().tapKey(XK_p);
                Capture s = shot();
                if (!shows(s)) return false;
                seen = std::move(s);
                return true;
            },
            timeout))
            << name << ": the screen to show never appeared";
        save(*seen, name);
    }
    // Waits for a screen that stays once shown (a menu, a pause, a game over), then writes it.
    void saveOnceShown(const char* name, const std::function<bool()>& shows) {
        ASSERT_TRUE(waitFor(shows)) << name << ": the screen to show never appeared";
        save(shot(), name);
    }

    // Snake's grid cell (column, row) holds the colour, judged at its centre.
    bool snakeCellIs(const Capture& s, int column, int row, Rgb colour) const {
        const float left = 16.0f * static_cast<float>(column) + 6, top = 16.0f * static_cast<float>(row) + 6;
        return count(s, left, top, left + 4, top + 4, colour) == area(left, top, left + 4, top + 4);
    }
    // How many cells the snake can go from its start cell in a straight line before it crashes.
    int freeRun(const Capture& s, const Arrow& arrow) const {
        int run = 0;
        while (!snakeCellIs(s, snakeStart + arrow.dx * (run + 1), snakeStart + arrow.dy * (run + 1), playfieldGrey))
            ++run;
        return run;
    }
    Capture snakeGameStarted() {
        startEntry(0);
        std::optional<Capture> field;
        EXPECT_TRUE(waitFor([&] {
            Capture s = shot();
            if (!snakeCellIs(s, 0, 10, playfieldGrey) || !snakeCellIs(s, snakeStart, snakeStart, lockedPurple))
                return false;
            field = std::move(s);
            return true;
        })) << "Snake's walls and the snake on its start cell";
        return field ? *field : shot();
    }
    int brickPixels(const Capture& s) const {
        return count(s, 20, 256, 494, 366, oneHitBrick) + count(s, 20, 256, 494, 366, twoHitBrick);
    }
    // Tetromino Drop started, with its first pieces dropped at spread-out columns.
    void tetrominoGameWithAFewPieces() {
        startEntry(1);
        x().tapKey(XK_space);  // leaves the waiting state
        const int shifts[] = {-4, 3, -1, 1, 4};
        for (const int shift : shifts) {
            if (shift % 2 == 0) x().tapKey(XK_d);
            for (int i = 0; i < std::abs(shift); ++i) x().tapKey(shift < 0 ? XK_Left : XK_Right);
            x().tapKey(XK_space);
        }
    }
};

TEST_F(Tour, Menu) {
    x().movePointer(*window, 2, 2);  // over no entry: the first one stays selected
    saveOnceShown("menu", [&] { return selectedEntry() == 0; });
}

TEST_F(Tour, SnakeInPlay) {
    const Capture field = snakeGameStarted();
    const Arrow* longest = &arrows[0];
    for (const Arrow& arrow : arrows)
        if (freeRun(field, arrow) > freeRun(field, *longest)) longest = &arrow;
    const int steps = std::min(4, freeRun(field, *longest) - 1);
    ASSERT_GT(steps, 0) << "obstacles all around the start cell";
    x().tapKey(longest->key);
    // On a loaded machine one long frame can carry the snake over a cell, so any cell from the
    // second to the last of the run will do.
    saveWhen("snake", [&](const Capture& s) {
        for (int step = std::min(2, steps); step <= steps; ++step)
            if (snakeCellIs(s, snakeStart + longest->dx * step, snakeStart + longest->dy * step, lockedPurple))
                return true;
        return false;
    });
}

TEST_F(Tour, TetrominoDropInPlay) {
    tetrominoGameWithAFewPieces();
    saveWhen("tetromino", [&](const Capture& s) {
        // Locked blocks low on the board, and the next piece falling high up.
        return count(s, 176, 288, 336, 384, lockedPurple) > 1000 && count(s, 176, 96, 336, 200, fallingPurple) > 100;
    });
}

TEST_F(Tour, BricksAndPaddleInPlay) {
    startEntry(3);
    int bricksAtStart = 0;
    ASSERT_TRUE(waitFor([&] {
        bricksAtStart = brickPixels(shot());
        return bricksAtStart > 20000;
    })) << "the bricks";
    x().tapKey(XK_Left);  // aims a little to the left
    x().tapKey(XK_space);
    saveWhen(
        "bricks",
        [&](const Capture& s) {
            if (count(s, 4, 478, 508, 500, ballGreen) > 20) x().tapKey(XK_space);  // a lost ball: the next one
            return brickPixels(s) < bricksAtStart - 500 && count(s, 4, 380, 508, 470, ballGreen) > 20;
        },
        30s);
}

TEST_F(Tour, PillsAndViruses) {
    startPlaceholderByKeys();
    x().letRun(1500ms);  // a clock that reads more than nothing
    saveOnceShown("pills", [&] { return showsEmptyPlayfield(); });
}

TEST_F(Tour, TetrominoDropPausedWithItsKeys) {
    tetrominoGameWithAFewPieces();
    x().tapKey(XK_p);
    // The status line and the three lines of keys under "PAUSED".
    saveOnceShown("paused", [&] { return showsPause() && count(shot(), 0, 234, 512, 282, background) > 300; });
}

TEST_F(Tour, GameOver) {
    const Capture field = snakeGameStarted();
    const Arrow* shortest = &arrows[0];
    for (const Arrow& arrow : arrows)
        if (freeRun(field, arrow) < freeRun(field, *shortest)) shortest = &arrow;
    x().tapKey(shortest->key);
    saveOnceShown("game-over", [&] { return showsGameOver(); });
}

}  // namespace
