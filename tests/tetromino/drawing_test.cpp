// What a frame draws, in order and colour, and the texts handed to the shell.
#include "tests/stand_in/raylib_values.h"
#include "tests/support/status_line.h"
#include "tests/tetromino/tetromino_fixture.h"

namespace tetrominoTest {
namespace {

using standIn::Call;

constexpr Color colourPurple = PURPLE;

// One recorded rectangle reduced to what the tests compare. The kind of call is kept because board
// blocks and piece cells are drawn through different raylib functions.
struct Drawn {
    Call call;
    Rectangle rect;
    Color colour;
};

bool operator==(const Drawn& a, const Drawn& b) { return a.call == b.call && a.rect == b.rect && a.colour == b.colour; }
// GoogleTest prints a failed comparison through this operator. Its two names suffice because
// shapesDrawn lets only those two calls through.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << (d.call == Call::DrawRectangle ? "DrawRectangle" : "DrawRectangleRec") << d.rect << d.colour;
}

// Keeps the order of the log, which the tests rely on to tell what covers what. Texts and other
// calls are left out.
std::vector<Drawn> shapesDrawn() {
    std::vector<Drawn> out;
    for (const standIn::Record& r : standIn::log())
        if (r.call == Call::DrawRectangle || r.call == Call::DrawRectangleRec)
            out.push_back({r.call, r.rect, r.colour});
    return out;
}

// Positions are pixels and a cell is 16 by 16, so board column c and row r lie at (176 + 16c, 96 +
// 16r).
Drawn block(float x, float y) { return {Call::DrawRectangle, {x, y, 16, 16}, colourDarkpurple}; }
Drawn cell(float x, float y, Color colour) { return {Call::DrawRectangleRec, {x, y, 16, 16}, colour}; }

// The playfield is the shell's clear in the colour the module declares.
TEST_F(TetrominoGame, TheModuleDeclaresThePlayfieldGreyAsItsBackground) {
    // Comparing the declared value is enough here, as this module's own draw must not paint the
    // grey itself: the next test lists every rectangle it draws.
    EXPECT_EQ(module(state).background, colourDarkgray);
}

TEST_F(TetrominoGame, DrawPaintsBoardBlocksPieceAndPreviewInThatOrder) {
    state.started = false;
    place(T, 0, 15, 4);
    state.nextShape = pieceShapes[I];
    state.board[16] = 1u << 4;
    // Bits 0 and 9 are the outermost columns, drawn at x 176 and 176 + 9 * 16 = 320. A mirrored
    // reading of the mask would swap them and fail on the order.
    state.board[17] = 0x201;
    standIn::clearLog();
    draw(state);

    // The first rectangle is the board, 10 by 18 cells. The T's box starts at cell (15, 4) and its
    // top blocks are in box row 2, which gives x 15 * 16 = 240 and y 6 * 16 = 96.
    const std::vector<Drawn> expected{
        {Call::DrawRectangle, {176, 96, 160, 288}, colourRaywhite},
        block(240, 352),
        block(176, 368),
        block(320, 368),
        cell(240, 96, colourPurple),  // the T's top row lies in cell row 6, board row 0
        cell(256, 96, colourPurple),
        cell(272, 96, colourPurple),
        cell(256, 112, colourPurple),
        cell(240, 48, colourDarkpurple),  // the preview, in cell row 3 above the board
        cell(256, 48, colourDarkpurple),
        cell(272, 48, colourDarkpurple),
        cell(288, 48, colourDarkpurple),
    };
    EXPECT_EQ(shapesDrawn(), expected);

    const auto& log = standIn::log();
    ASSERT_FALSE(log.empty());
    expectStatusLine(log.back(), "Press [Space] to start!");  // the status line comes last
}

TEST_F(TetrominoGame, TheFallingPieceIsDrawnUnclippedAndThePreviewCoversIt) {
    place(I, 1, 15, 1);  // box cells in cell rows 1 to 4, where the preview lies
    state.nextShape = pieceShapes[L];
    standIn::clearLog();
    draw(state);
    const std::vector<Drawn> drawn = shapesDrawn();
    // One board rectangle, four piece cells and four preview cells; the empty board adds none. The
    // slices below depend on this count, so it is an ASSERT that stops the test before they could
    // run past the end.
    ASSERT_EQ(drawn.size(), 1u + 4 + 4);
    const std::vector<Drawn> piece(drawn.begin() + 1, drawn.begin() + 5);
    EXPECT_EQ(piece, (std::vector<Drawn>{cell(256, 16, colourPurple), cell(256, 32, colourPurple),
                                         cell(256, 48, colourPurple), cell(256, 64, colourPurple)}));
    // Both shapes draw the cell at (256, 48). The preview comes later in the log, so its colour is
    // the one that remains visible there.
    const std::vector<Drawn> preview(drawn.begin() + 5, drawn.end());
    EXPECT_EQ(preview, (std::vector<Drawn>{cell(240, 48, colourDarkpurple), cell(256, 48, colourDarkpurple),
                                           cell(272, 48, colourDarkpurple), cell(240, 64, colourDarkpurple)}));
}

TEST_F(TetrominoGame, DrawPieceDrawsTheChosenRotationAtAnyPixel) {
    standIn::clearLog();
    // The position is the top left of the 4 by 4 box, not of the first block. This rotation starts
    // in box row 1, so its first cell is at -20 + 16 = -4. Fractions and negative values must pass
    // through unrounded and unclipped.
    drawPiece(pieceShapes[S], 1, colourBlack, 10.5f, -20);
    EXPECT_EQ(shapesDrawn(), (std::vector<Drawn>{cell(10.5f, -4, colourBlack), cell(10.5f, 12, colourBlack),
                                                 cell(26.5f, 12, colourBlack), cell(26.5f, 28, colourBlack)}));
}

TEST_F(TetrominoGame, TheStatusLineShowsTimePointsAndRowsOncePlayHasStarted) {
    state.time = 12.34f;
    state.points = 8;
    state.rows = 4;
    standIn::clearLog();
    draw(state);
    // Comparing the whole list of texts also shows that the status line is the only text drawn.
    EXPECT_EQ(standIn::textsDrawn(), std::vector<std::string>{"Time: 12.3   Points: 8   Rows: 4"});
    expectStatusLine(standIn::log().back(), "Time: 12.3   Points: 8   Rows: 4");
}

TEST(TetrominoTexts, PauseTextAddsTheControlsAndGameOverTextIsTheStatusLine) {
    TetrominoState state{};
    startSeeded(state, 3);
    // The game has not been started here, yet the pause text shows the counters and not the prompt
    // to press Space that draw would show.
    EXPECT_STREQ(pauseText(state), "Time: 0.0   Points: 0   Rows: 0\n[A] / [D]: Turn\n[Arrows]: Move\n[Space]: Drop");
    // One decimal is shown, rounded and not cut off: 59.96 becomes 60.0.
    state.time = 59.96f;
    state.points = 123;
    state.rows = 45;
    EXPECT_STREQ(pauseText(state),
                 "Time: 60.0   Points: 123   Rows: 45\n[A] / [D]: Turn\n[Arrows]: Move\n[Space]: Drop");
    const GameModule game = module(state);
    // The call goes through the module's function and state pointer, the way the shell reaches the
    // game.
    EXPECT_STREQ(game.gameOverText(game.state), "Time: 60.0   Points: 123   Rows: 45");
}

}  // namespace
}  // namespace tetrominoTest
