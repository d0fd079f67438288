// Drives the real program with real X input to each screen pictured in docs/ and writes the
// window as a PNG into the folder named by QUILLMOOR_SCREENSHOT_DIR: scripts/screenshots.sh makes
// docs/ with it. Where QUILLMOOR_PICTURES_DIR names the committed pictures, as in the test run,
// each of them must also still be what the program draws: a capture of its screen has to match
// it within the tolerance, the parts that change from run to run left out. The figure of each
// comparison goes to the log and beside the capture (NAME.difference), so that the runs on
// other releases can be read. A picture is written only once its screen is seen, so a tour that
// cannot reach a screen fails instead of writing a wrong picture.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/screenshots/picture_difference.h"
#include "tests/screenshots/png_file.h"
#include "tests/window/program_fixture.h"

namespace {

using namespace std::chrono_literals;

// Pixels that may differ from a committed picture. On Debian 12 none differs from run to run,
// not by one level of a channel, nor when llvmpipe runs its 128-bit code (LP_NATIVE_VECTOR_WIDTH);
// the one glyph that "Lifes: 2" has over "Lives: 2" in the status line makes 56 differ. Under
// half of that leaves room for other releases' drivers. (Mesa's other software rasteriser,
// softpipe, rounds glyph edges otherwise: 6 to 186 differ, more than a changed glyph.)
constexpr int toleratedPixels = 24;

// The canvas tops of the lines that set labels and figures in turn: the status line in play,
// the first line of a game's pause text, the result under "GAME OVER".
constexpr float statusLine = 513;
constexpr float pausedStatusLine = 218;
constexpr float gameOverStatusLine = 186;

constexpr int snakeStart = 16;  // the snake's start cell, column and row
struct Arrow {
    unsigned long key;
    int dx, dy;
};
constexpr Arrow arrows[] = {{XK_Left, -1, 0}, {XK_Right, 1, 0}, {XK_Up, 0, -1}, {XK_Down, 0, 1}};

class Tour;

// One picture of docs/: the tour to its screen, and what of it changes from run to run.
struct Picture {
    const char* name;  // NAME.png
    void (Tour::*take)();
    PictureMasks masks;
};

void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }

std::string folderOf(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder != nullptr ? folder : "";
}

class Tour : public TheProgram, public ::testing::WithParamInterface<Picture> {
public:
    void menu() {
        x().movePointer(*window, 2, 2);  // over no entry: the first one stays selected
        takeOnceShown([&](const CanvasShot& s) { return s.selectedEntry() == 0; });
    }

    void snakeInPlay() {
        const Capture field = snakeGameStarted();
        const Arrow* longest = &arrows[0];
        for (const Arrow& arrow : arrows)
            if (freeRun(field, arrow) > freeRun(field, *longest)) longest = &arrow;
        const int steps = std::min(4, freeRun(field, *longest) - 1);
        ASSERT_GT(steps, 0) << "obstacles all around the start cell";
        x().tapKey(longest->key);
        // On a loaded machine one long frame can carry the snake over a cell, so any cell from the
        // second to the last of the run will do.
        takeInPlay([&](const Capture& s) {
            for (int step = std::min(2, steps); step <= steps; ++step)
                if (snakeCellIs(s, snakeStart + longest->dx * step, snakeStart + longest->dy * step, lockedPurple))
                    return true;
            return false;
        });
    }

    void snakePaused() {
        snakeGameStarted();
        pauseAndTake();
    }

    void tetrominoInPlay() {
        tetrominoGameWithAFewPieces();
        takeInPlay([&](const Capture& s) {
            // Locked blocks low on the board, and the next piece falling high up.
            return count(s, 176, 288, 336, 384, lockedPurple) > 1000 &&
                   count(s, 176, 96, 336, 200, fallingPurple) > 100;
        });
    }

    void tetrominoPaused() {
        startEntry(1);
        x().tapKey(XK_space);  // leaves the waiting state
        pauseAndTake();
    }

    void bricksInPlay() {
        const int bricksAtStart = bricksGameStarted();
        x().tapKey(XK_Left);  // aims a little to the left
        x().tapKey(XK_space);
        takeInPlay(
            [&](const Capture& s) {
                if (count(s, 4, 478, 508, 500, ballGreen) > 20) x().tapKey(XK_space);  // a lost ball: the next one
                return brickPixels(s) < bricksAtStart - 500 && count(s, 4, 380, 508, 470, ballGreen) > 20;
            },
            30s);
    }

    void bricksPaused() {
        bricksGameStarted();
        pauseAndTake();
    }

    void pills() {
        startPlaceholderByKeys();
        x().letRun(1500ms);  // a clock that reads more than nothing
        takeOnceShown([&](const CanvasShot&) { return showsEmptyPlayfield(); });
    }

    void pillsPaused() {
        startPlaceholderByKeys();
        x().letRun(1500ms);
        pauseAndTake();
    }

    void gameOver() {
        const Capture field = snakeGameStarted();
        const Arrow* shortest = &arrows[0];
        for (const Arrow& arrow : arrows)
            if (freeRun(field, arrow) < freeRun(field, *shortest)) shortest = &arrow;
        x().tapKey(shortest->key);
        takeOnceShown([&](const CanvasShot& s) { return s.showsGameOver(); });
    }

private:
    // Polls until a capture shows a passing moment of play, and takes that very capture.
    void takeInPlay(const std::function<bool(const Capture&)>& shows, std::chrono::milliseconds timeout = 10s) {
        take(
            [&](const Capture& s) {
                // A stall of the machine pauses the game; the tour plays on.
                if (showsPause()) x().tapKey(XK_p);
                return shows(s);
            },
            timeout);
    }
    // For a screen that stays once shown (a menu, a pause, a game over).
    void takeOnceShown(const std::function<bool(const CanvasShot&)>& shows) {
        take([&](const Capture& s) { return shows(CanvasShot(s, view)); }, 10s);
    }
    // The game's pause screen, its status line and the first line of its keys under "PAUSED".
    // Taken early in the game: a clock of ten seconds or more would widen the status line, and
    // with it the whole pause text would move.
    void pauseAndTake() {
        x().tapKey(XK_p);
        takeOnceShown(
            [&](const CanvasShot& s) { return s.showsPause() && s.count(0, 236, 512, 252, background) > 50; });
    }

    void take(const std::function<bool(const Capture&)>& shows, std::chrono::milliseconds timeout) {
        ASSERT_FALSE(takenFolder().empty()) << "QUILLMOOR_SCREENSHOT_DIR names no folder";
        const std::string committedFolder = folderOf("QUILLMOOR_PICTURES_DIR");
        if (committedFolder.empty())
            takeFirst(shows, timeout);
        else
            takeMatching(shows, timeout, committedFolder + "/" + GetParam().name + ".png");
    }
    // The first capture that shows the screen.
    void takeFirst(const std::function<bool(const Capture&)>& shows, std::chrono::milliseconds timeout) {
        std::optional<Capture> seen;
        ASSERT_TRUE(waitFor(
            [&] {
                Capture s = shot();
                if (!shows(s)) return false;
                seen = std::move(s);
                return true;
            },
            timeout))
            << GetParam().name << ": the screen to show never appeared";
        save(*seen);
    }
    // The first capture that shows the screen and matches the committed picture; or else the
    // closest one, and the test fails.
    void takeMatching(const std::function<bool(const Capture&)>& shows, std::chrono::milliseconds timeout,
                      const std::string& committedPath) {
        const Picture& picture = GetParam();
        ASSERT_TRUE(std::filesystem::exists(committedPath))
            << committedPath << " is missing: take the pictures with ./scripts/screenshots.sh";
        const Capture committed = readPng(committedPath);
        const std::vector<bool> masked = maskedPixels(committed, view, picture.masks);
        std::optional<Capture> closest;
        PictureDifference closestDifference;
        const bool matched = waitFor(
            [&] {
                Capture s = shot();
                if (!shows(s)) return false;
                const PictureDifference difference = differenceBetween(committed, s, masked);
                if (closest && difference.differing >= closestDifference.differing) return false;
                closest = std::move(s);
                closestDifference = difference;
                return difference.differing <= toleratedPixels;
            },
            timeout);
        ASSERT_TRUE(closest) << picture.name << ": the screen to show never appeared";
        const std::string takenPath = save(*closest);
        const std::string figure = std::string(picture.name) + ": " + describe(closestDifference) + "; tolerated " +
                                   std::to_string(toleratedPixels);
        std::printf("picture %s\n", figure.c_str());
        std::ofstream(takenFolder() + "/" + picture.name + ".difference") << figure << "\n";
        EXPECT_TRUE(matched) << committedPath << " is no longer what the program draws: " << describe(closestDifference)
                             << ", over the " << toleratedPixels << " tolerated (the closest capture: " << takenPath
                             << "). When the change is meant, take the pictures anew: ./scripts/screenshots.sh";
    }

    static std::string takenFolder() { return folderOf("QUILLMOOR_SCREENSHOT_DIR"); }
    static std::string save(const Capture& capture) {
        std::filesystem::create_directories(takenFolder());
        std::string path = takenFolder() + "/" + GetParam().name + ".png";
        writePng(capture, path);
        std::printf("wrote %s (%d x %d)\n", path.c_str(), capture.width(), capture.height());
        return path;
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
    int brickPixels(const Capture& s) const {
        return count(s, 20, 256, 494, 366, oneHitBrick) + count(s, 20, 256, 494, 366, twoHitBrick);
    }
    // Bricks & Paddle started, its wall of bricks shown; returns the bricks' pixels.
    int bricksGameStarted() {
        startEntry(3);
        int bricks = 0;
        EXPECT_TRUE(waitFor([&] {
            bricks = brickPixels(shot());
            return bricks > 20000;
        })) << "the bricks";
        return bricks;
    }
};

// Play drawn from the clock's seed.
const CanvasRegion snakeField{15, 15, 497, 497};       // inside the walls: obstacles, food, the snake
const CanvasRegion tetrominoBoard{175, 15, 337, 385};  // the preview, the falling piece, the blocks
const CanvasRegion bricksField{0, 127, 512, 512};      // below the black band: bricks, ball, paddle, arrow

const Picture pictures[] = {
    {"menu", &Tour::menu, {}},
    {"snake", &Tour::snakeInPlay, {{snakeField}, {statusLine}}},
    {"snake-paused", &Tour::snakePaused, {{}, {pausedStatusLine}}},
    {"tetromino", &Tour::tetrominoInPlay, {{tetrominoBoard}, {statusLine}}},
    {"tetromino-paused", &Tour::tetrominoPaused, {{}, {pausedStatusLine}}},
    {"bricks", &Tour::bricksInPlay, {{bricksField}, {statusLine}}},
    {"bricks-paused", &Tour::bricksPaused, {{}, {pausedStatusLine}}},
    {"pills", &Tour::pills, {{}, {statusLine}}},
    {"pills-paused", &Tour::pillsPaused, {{}, {pausedStatusLine}}},
    {"game-over", &Tour::gameOver, {{}, {gameOverStatusLine}}},
};

TEST_P(Tour, ShowsWhatThePictureShows) { (this->*GetParam().take)(); }

INSTANTIATE_TEST_SUITE_P(Pictures, Tour, ::testing::ValuesIn(pictures), [](const auto& entry) {
    std::string name = entry.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

std::set<std::string> namesIn(std::istringstream list) {
    std::set<std::string> names;
    for (std::string name; std::getline(list, name, ',');) names.insert(name);
    return names;
}

// A picture kept out of the tour would never be checked again.
TEST(CommittedPictures, AreTheToursOwn) {
    const std::string folder = folderOf("QUILLMOOR_PICTURES_DIR");
    if (folder.empty()) GTEST_SKIP() << "QUILLMOOR_PICTURES_DIR names no committed pictures: the tour only takes them";
    std::set<std::string> toured, committed;
    for (const Picture& picture : pictures) toured.insert(picture.name);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".png") committed.insert(entry.path().stem().string());
    EXPECT_EQ(committed, toured) << "the pictures in " << folder << " and the tour's";
    EXPECT_EQ(namesIn(std::istringstream(QUILLMOOR_LISTED_PICTURES)), toured)
        << "the pictures the metainfo lists (dist/CMakeLists.txt) and the tour's";
}

}  // namespace
