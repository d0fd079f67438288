// The painter the canvas pictures rest on: raylib's batch against its immediate clear, which
// pixels a rectangle covers, what a stand-in glyph leaves visible, and the pictures' text form.
#include "tests/support/canvas_painter.h"

#include <gtest/gtest.h>
#include <rlgl.h>

#include "tests/stand_in/raylib_values.h"

namespace {

using canvasPainter::paint;

// Each test starts inside texture mode on an opaque RAYWHITE canvas, so a pixel that nothing
// covered reads as RAYWHITE.
class CanvasPainter : public ::testing::Test {
protected:
    void SetUp() override {
        standIn::reset();
        BeginTextureMode(RenderTexture2D{});
        ClearBackground(RAYWHITE);
    }
    // Ends texture mode first, which draws what still waits in the batch, so a test calls this
    // after its last drawing call.
    static canvasPainter::Picture painted() {
        EndTextureMode();
        const canvasPainter::Painted p = paint(standIn::log());
        EXPECT_TRUE(p.unpainted.empty());
        return p.picture;
    }
};

TEST_F(CanvasPainter, AClearReachesOnlyWhatTheBatchHasDrawn) {
    DrawRectangle(0, 512, 512, 32, BLACK);
    ClearBackground(DARKGRAY);  // before the batch is drawn: the bar lands on the grey
    EXPECT_EQ(painted().at(100, 520), colourBlack);

    // Empties the log and opens a new texture mode, so the first half leaves nothing behind.
    SetUp();
    DrawRectangle(0, 512, 512, 32, BLACK);
    rlDrawRenderBatchActive();
    ClearBackground(DARKGRAY);
    EXPECT_EQ(painted().at(100, 520), colourDarkgray);
}

TEST_F(CanvasPainter, ARectangleCoversThePixelsWhoseCentresLieInIt) {
    DrawRectangle(10, 20, 2, 3, BLACK);
    DrawRectangleRec(Rectangle{100.6f, 0, 1, 1}, DARKPURPLE);  // the centre 101.5 is in [100.6, 101.6)
    const canvasPainter::Picture p = painted();
    // Counting over the whole canvas also catches stray pixels: columns 10 and 11 by rows 20 to 22
    // make 6.
    int black = 0;
    for (Color c : p.pixels) black += c == colourBlack;
    EXPECT_EQ(black, 6);
    EXPECT_EQ(p.at(11, 22), colourBlack);
    EXPECT_EQ(p.at(12, 22), colourRaywhite);
    EXPECT_EQ(p.at(101, 0), colourDarkpurple);
    EXPECT_EQ(p.at(100, 0), colourRaywhite);
}

TEST_F(CanvasPainter, AGlyphPaintsItsEvenRowsAndASpaceNothing) {
    DrawTextEx(Font{}, "A A", Vector2{0, 100}, 16, 0, BLACK);  // 7 pixels a character at size 16
    const canvasPainter::Picture p = painted();
    // The first A covers columns 0 to 6, the space 7 to 13 and the second A 14 to 20. The rows run
    // from 100 to 115, so 114 is the last one painted.
    EXPECT_EQ(p.at(3, 100), colourBlack);
    EXPECT_EQ(p.at(3, 101), colourRaywhite);
    EXPECT_EQ(p.at(10, 100), colourRaywhite) << "the space";
    EXPECT_EQ(p.at(17, 114), colourBlack);
    EXPECT_EQ(p.at(17, 116), colourRaywhite) << "below the line";
}

TEST_F(CanvasPainter, ACallItCannotPaintIsReported) {
    DrawCircleV(Vector2{50, 50}, 5, BLACK);
    // painted() would fail here, as it expects every call to be paintable.
    EndTextureMode();
    EXPECT_EQ(paint(standIn::log()).unpainted.size(), 1u);
}

TEST_F(CanvasPainter, APictureSurvivesItsTextForm) {
    DrawRectangle(3, 4, 50, 60, DARKPURPLE);
    DrawTextEx(Font{}, "Hi", Vector2{200, 300}, 32, 0, BLACK);
    const canvasPainter::Picture p = painted();
    const canvasPainter::Picture back = canvasPainter::pictureOf(canvasPainter::runsOf(p));
    EXPECT_TRUE(canvasPainter::differences(p, back).empty());
    // The line itself is well formed; it is the total of 12 pixels, less than a canvas, that makes
    // pictureOf throw.
    EXPECT_THROW(canvasPainter::pictureOf("12 00ff00ff\n"), std::runtime_error) << "too short";
}

}  // namespace
