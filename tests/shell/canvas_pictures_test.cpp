// Every screen's canvas, pixel by pixel, against the picture it painted when it was recorded in
// canvas_pictures/: a change in how a screen is drawn (what is cleared in which colour, what is
// drawn over what) must leave every pixel as it was. The frames run the real shell and games on
// the stand-in from known seeds, and their recorded calls are painted as raylib paints them
// (tests/support/canvas_painter.h). Bricks & Paddle draws outlines, circles and gradients, which
// the painter does not paint. QUILLMOOR_WRITE_CANVAS_PICTURES=1 records the pictures anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/game_table.h"
#include "app/shell.h"
#include "tests/stand_in/raylib_stand_in.h"
#include "tests/stand_in/raylib_values.h"
#include "tests/support/canvas_painter.h"

namespace {

class Collection {
public:
    Collection() {
        standIn::reset();
        shell.gameTable = buildGameTable(records);
    }
    void frame(std::initializer_list<int> keys = {}) {
        standIn::clearLog();
        for (int key : keys) standIn::press(key);
        runFrame(shell);
        for (int key : keys) standIn::release(key);
    }
    // From the menu's first frame: `downs` entries down and Enter, in one frame.
    void startEntry(int downs) {
        frame();
        for (int d = 0; d < downs; ++d) frame({KEY_DOWN});
        frame({KEY_ENTER});
    }
    void startTetromino() {
        startEntry(1);
        tetromino::startSeeded(records.tetromino, 7);
    }
    // Blocks on the board, the falling piece half above it, gravity stopped.
    void tetrominoWithBlocks() {
        startTetromino();
        tetromino::TetrominoState& t = records.tetromino;
        t.started = true;
        t.fallSpeed = 0;
        t.time = 12.5f;
        t.points = 3;
        t.rows = 2;
        t.board[17] = 0x3DF;
        t.board[16] = 0x1F8;
        t.board[15] = 0x030;
        t.piece.y = 3;
    }
    void startSnake() {
        startEntry(0);
        snake::startSeeded(records.snake, 42);
    }
    GameRecords records{};
    Shell shell;
};

struct Scene {
    const char* name;
    std::function<void(Collection&)> play;  // ends with the frame whose canvas is compared
};
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

const Scene scenes[] = {
    {"menu", [](Collection& c) { c.frame(); }},
    {"tetromino_waiting",
     [](Collection& c) {
         c.startTetromino();
         c.frame();
     }},
    {"tetromino_blocks",
     [](Collection& c) {
         c.tetrominoWithBlocks();
         c.frame();
     }},
    {"tetromino_frame_paused_in",
     [](Collection& c) {
         c.tetrominoWithBlocks();
         c.frame({KEY_P});
     }},
    {"tetromino_paused",
     [](Collection& c) {
         c.tetrominoWithBlocks();
         c.frame({KEY_P});
         c.frame();
     }},
    {"tetromino_frame_it_ends_in",
     [](Collection& c) {
         c.tetrominoWithBlocks();
         c.records.tetromino.board[0] = 0x010;
         c.frame();
     }},
    {"tetromino_game_over",
     [](Collection& c) {
         c.tetrominoWithBlocks();
         c.records.tetromino.board[0] = 0x010;
         c.frame();
         c.frame();
     }},
    {"snake",
     [](Collection& c) {
         c.startSnake();
         c.frame();
     }},
    {"snake_paused",
     [](Collection& c) {
         c.startSnake();
         c.frame({KEY_P});
         c.frame();
     }},
    {"pills",
     [](Collection& c) {
         c.startEntry(2);
         c.frame();
     }},
};

std::string picturePath(const char* scene) { return std::string(QUILLMOOR_CANVAS_PICTURES) + "/" + scene + ".runs"; }

class CanvasPicture : public ::testing::TestWithParam<Scene> {};

TEST_P(CanvasPicture, EveryPixelAsRecorded) {
    const Scene& scene = GetParam();
    Collection collection;
    scene.play(collection);
    const canvasPainter::Painted painted = canvasPainter::paint(standIn::log());
    EXPECT_TRUE(painted.unpainted.empty()) << "the painter cannot paint " << painted.unpainted.front();

    const std::string path = picturePath(scene.name);
    if (std::getenv("QUILLMOOR_WRITE_CANVAS_PICTURES")) {
        std::ofstream(path) << canvasPainter::runsOf(painted.picture);
        GTEST_SKIP() << "recorded " << path;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no recorded picture " << path;
    std::stringstream runs;
    runs << in.rdbuf();
    const auto diff = canvasPainter::differences(canvasPainter::pictureOf(runs.str()), painted.picture);
    std::ostringstream first;
    for (size_t i = 0; i < std::min<size_t>(diff.size(), 5); ++i)
        first << " (" << diff[i].x << ", " << diff[i].y << ") was " << diff[i].expected << ", is " << diff[i].actual
              << ";";
    EXPECT_EQ(diff.size(), 0u) << "pixels differ, the first:" << first.str();
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasPicture, ::testing::ValuesIn(scenes),
                         [](const ::testing::TestParamInfo<Scene>& scene) { return std::string(scene.param.name); });

}  // namespace
