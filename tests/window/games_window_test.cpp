// Each game started from the menu in the real program: what a player sees when it begins and
// after the first few keys.
#include "tests/window/program_fixture.h"

namespace {

// Game colours as they reach the window (c × 245/255).
constexpr Rgb playfieldGrey{77, 77, 77};
constexpr Rgb lockedPurple{108, 30, 121};

TEST_F(TheProgram, TetrominoDropWaitsThenHardDropsAPieceToTheFloor) {
    startEntry(1);
    ASSERT_TRUE(waitFor([&] {
        const Capture s = shot();
        return count(s, 8, 100, 168, 500, playfieldGrey) == area(8, 100, 168, 500) &&
               count(s, 180, 140, 332, 380, background) == area(180, 140, 332, 380) &&
               count(s, 240, 16, 304, 80, lockedPurple) > 500;
    })) << "the board, the grey playfield and the preview";

    x.tapKey(XK_space);  // leaves the waiting state
    x.tapKey(XK_space);  // hard drop
    EXPECT_TRUE(waitFor([&] { return count(shot(), 176, 368, 336, 384, lockedPurple) > 300; }))
        << "a locked piece on the bottom row";
}

}  // namespace
