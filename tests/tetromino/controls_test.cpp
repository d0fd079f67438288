// One frame of play: the waiting state, turns, sideways steps, drops, gravity, locks and the end.
#include <string>

#include "tests/tetromino/tetromino_fixture.h"

namespace tetrominoTest {
namespace {

// The key held from the menu is down but not freshly pressed, so it must not start play. Neither 5
// s frame may move anything, since the starting frame ignores its own time and its other keys too.
TEST_F(TetrominoGame, OnlyAFreshSpaceLeavesTheWaitingStateAndThatFrameCountsNothing) {
    startSeeded(state, 7);
    const FallingPiece spawned = state.piece;
    standIn::hold(KEY_SPACE);  // still down from the menu
    standIn::hold(KEY_DOWN);
    EXPECT_FALSE(frame(5.0f, {KEY_A, KEY_LEFT}));
    EXPECT_FALSE(state.started);
    standIn::release(KEY_SPACE);

    EXPECT_FALSE(frame(5.0f, {KEY_SPACE, KEY_D, KEY_RIGHT}));
    EXPECT_TRUE(state.started);
    EXPECT_EQ(state.time, 0);
    EXPECT_EQ(state.fallProgress, 0);
    EXPECT_EQ(state.repeatTimer, 0);
    EXPECT_EQ(cellsOf(state.piece), cellsOf(spawned));
    EXPECT_EQ(state.piece.rotation, 0u);
    EXPECT_EQ(state.board, Board{}) << "the starting press is no hard drop";

    // startSeeded leaves the fall speed at 2 rows a second, and Down, still held, makes it four
    // times that: 0.25 s * 2 * 4 = 2 rows, from y 4 to y 6.
    frame(0.25f);
    EXPECT_EQ(state.time, 0.25f);
    EXPECT_EQ(state.piece.y, 6) << "gravity runs from the next frame, soft drop held";
}

// Rotations count clockwise and wrap round: the turn back from 0 gives 3, and the next clockwise
// one gives 0 again. The bounds are box columns, and T's rotation 1 fills columns 0 and 1.
TEST_F(TetrominoGame, AAndDTogetherTurnCounterClockwiseOnly) {
    place(T, 0, 15, 10);
    frame(0.01f, {KEY_A, KEY_D});
    EXPECT_EQ(state.piece.rotation, 3u);
    frame(0.01f, {KEY_D});
    EXPECT_EQ(state.piece.rotation, 0u);
    frame(0.01f, {KEY_D});
    EXPECT_EQ(state.piece.rotation, 1u);
    EXPECT_EQ(state.piece.minColumn, 0);
    EXPECT_EQ(state.piece.maxColumn, 1);
    frame(0.01f, {KEY_UP});
    EXPECT_EQ(state.piece.rotation, 1u) << "Up does nothing";
    EXPECT_EQ(state.piece.y, 10);
}

TEST_F(TetrominoGame, AVerticalIIsPushedOneColumnOffAWallOrRefused) {
    struct Case {
        int key;
        int16_t boardColumn;
        uint64_t rotation;
        Cells cells;
    };
    const Case cases[] = {
        {KEY_D, 0, 2, {{0, 6}, {1, 6}, {2, 6}, {3, 6}}}, {KEY_A, 0, 0, {{0, 6}, {1, 6}, {2, 6}, {3, 6}}},
        {KEY_D, 8, 2, {{6, 6}, {7, 6}, {8, 6}, {9, 6}}}, {KEY_A, 8, 0, {{6, 6}, {7, 6}, {8, 6}, {9, 6}}},
        {KEY_D, 9, 1, {{9, 4}, {9, 5}, {9, 6}, {9, 7}}}, {KEY_A, 9, 1, {{9, 4}, {9, 5}, {9, 6}, {9, 7}}},
    };
    for (const Case& c : cases) {
        place(I, 1, static_cast<int16_t>(10 + c.boardColumn), 10);
        frame(0.01f, {c.key});
        EXPECT_EQ(state.piece.rotation, c.rotation) << "column " << c.boardColumn;
        EXPECT_EQ(cellsOf(state.piece), c.cells) << "column " << c.boardColumn;
        EXPECT_EQ(wallOffset(state.piece), 0);
    }
    // These lines check what the last case left behind: the refused turn in column 9 must restore
    // x as well as the rotation, with no half-done push remaining.
    EXPECT_EQ(state.piece.x, 19);
    EXPECT_EQ(state.piece.minColumn, 1) << "a refused turn puts the bounds back";
    EXPECT_EQ(state.piece.maxColumn, 1);
}

// A refused turn must leave no trace: rotation, position and column bounds all keep their old
// values, as later wall checks depend on the bounds matching the rotation.
TEST_F(TetrominoGame, ATurnOntoBlocksIsRefusedWhole) {
    place(T, 0, 15, 10);
    state.board[7] = 1u << 5;  // where rotation 1 puts its lowest cell
    const FallingPiece before = state.piece;
    frame(0.01f, {KEY_D});
    EXPECT_EQ(state.piece.rotation, 0u);
    EXPECT_EQ(cellsOf(state.piece), cellsOf(before));

    place(I, 1, 10, 10);
    state.board[6] = 1u << 3;  // the pushed horizontal I would cover it
    frame(0.01f, {KEY_D});
    EXPECT_EQ(state.piece.rotation, 1u);
    EXPECT_EQ(state.piece.x, 10);
    EXPECT_EQ(state.piece.minColumn, 1);
    EXPECT_EQ(state.piece.maxColumn, 1);
}

// All four O rotations hold the same masks, so the cells stay put whichever way it turns. Checking
// x as well shows that no push was applied.
TEST_F(TetrominoGame, TheOTurnsWithoutVisibleChangeOrMoving) {
    place(O, 0, 15, 10);
    const Cells before = cellsOf(state.piece);
    for (int key : {KEY_D, KEY_D, KEY_A, KEY_A, KEY_A}) {
        frame(0.01f, {key});
        EXPECT_EQ(cellsOf(state.piece), before);
        EXPECT_EQ(state.piece.x, 15);
    }
}

// Each case presses an arrow on the first frame and holds it; steps[i] is how many columns the
// piece has moved after frame i.
TEST_F(TetrominoGame, AHeldArrowStepsOnThePressThenEachTimeMoreThanAQuarterSecondHasPassed) {
    struct Case {
        float ft;
        std::string steps;
    };
    // With 0.1 s frames the press steps at once, the hold reaches 0.3 s on the third frame and
    // steps, and the count begins again from zero. The 0.125 s case proves that restart: if the
    // surplus over 0.25 s were carried over, the third step would come on frame 5 instead of 6. At
    // 1/64 s, 16 frames make exactly 0.25 s, so the step waits for the 17th.
    const Case cases[] = {
        {0.1f, "112223"},
        {0.125f, "112223"},  // exactly 0.25 s held is not enough
        {0.3f, "234"},       // a long press frame steps on the press and again on the hold
        {1.0f / 64, "11111111111111112"},
    };
    for (int key : {KEY_LEFT, KEY_RIGHT}) {
        const int direction = key == KEY_LEFT ? -1 : 1;
        for (const Case& c : cases) {
            place(I, 1, 15, 10);
            state.repeatTimer = 0;
            std::string moved;
            for (size_t f = 0; f < c.steps.size(); ++f) {
                // The key is pressed once and stays down until the release below, so every later
                // step comes from the hold. Listing it in the frame call would press it for one
                // frame only.
                if (f == 0) standIn::press(key);
                frame(c.ft);
                moved += std::to_string((state.piece.x - 15) * direction);
            }
            standIn::release(key);
            EXPECT_EQ(moved, c.steps) << "frame time " << c.ft << " key " << key;
        }
    }
}

// Time without an arrow neither adds to the timer nor clears it. After 0.1 s on the press frame
// and an idle frame, two held frames bring it to 0.2 and then 0.3 s, and only the second one
// steps.
TEST_F(TetrominoGame, TheRepeatTimerKeepsItsValueWithNoArrowAndRestartsOnARefusedStep) {
    place(I, 1, 15, 10);
    frame(0.1f, {KEY_LEFT});
    EXPECT_EQ(state.repeatTimer, 0.1f);
    frame(0.1f);
    EXPECT_EQ(state.repeatTimer, 0.1f) << "no arrow down";
    standIn::hold(KEY_LEFT);
    frame(0.1f);
    EXPECT_EQ(state.piece.x, 14);
    frame(0.1f);
    EXPECT_EQ(state.piece.x, 13) << "the held time since the press adds up across the gap";
    standIn::release(KEY_LEFT);

    place(I, 1, 10, 10);  // against the left wall
    frame(0.1f, {KEY_LEFT});
    standIn::hold(KEY_LEFT);
    frame(0.1f);
    // The third 0.1 s frame takes the timer past 0.25 s. The wall refuses the step that falls due,
    // yet the timer still goes back to 0, so the next attempt waits for the full delay.
    frame(0.1f);
    EXPECT_EQ(state.piece.x, 10);
    EXPECT_EQ(state.repeatTimer, 0) << "a refused step restarts the delay";
}

// The timer starts at 0.2 s, so one 0.1 s frame would already step if either arrow counted. The
// held frames of 0.3 s each exceed the delay by themselves, and still neither direction wins.
TEST_F(TetrominoGame, BothArrowsMoveNothing) {
    place(I, 1, 15, 10);
    state.repeatTimer = 0.2f;
    frame(0.1f, {KEY_LEFT, KEY_RIGHT});
    EXPECT_EQ(state.repeatTimer, 0);
    standIn::hold(KEY_LEFT);
    standIn::hold(KEY_RIGHT);
    for (int f = 0; f < 5; ++f) frame(0.3f);
    EXPECT_EQ(state.piece.x, 15);
    EXPECT_EQ(state.repeatTimer, 0);
}

// Both arrows down restart the delay on every frame by the hold rule alone: with no press of
// them, and on a turn frame, which takes no sideways press.
TEST_F(TetrominoGame, BothArrowsHeldRestartARunningRepeatDelay) {
    struct Case {
        const char* what;
        std::initializer_list<int> pressed;
    };
    const Case cases[] = {
        {"both held, neither pressed", {}},
        {"both pressed on a turn frame", {KEY_A, KEY_LEFT, KEY_RIGHT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(I, 1, 15, 10);
        state.repeatTimer = 0.2f;
        standIn::hold(KEY_LEFT);
        standIn::hold(KEY_RIGHT);
        frame(0.01f, c.pressed);
        EXPECT_EQ(state.repeatTimer, 0);
        // The position is taken after the frame under test, so the later checks measure from
        // wherever a turn may have left the piece.
        const int16_t x = state.piece.x;

        standIn::hold(KEY_LEFT);  // left alone from here, from a fresh delay
        standIn::release(KEY_RIGHT);
        // Had the old 0.2 s survived, this frame would make 0.4 s and step. From a fresh delay it
        // makes only 0.2 s, and the next frame's 0.1 s passes the limit.
        frame(0.2f);
        EXPECT_EQ(state.piece.x, x) << "0.2 s held since the restart is not enough";
        frame(0.1f);
        EXPECT_EQ(state.piece.x, x - 1);
        standIn::release(KEY_LEFT);
    }
}

// Space, A and D act on the frame they go down; held on, they do nothing more.
TEST_F(TetrominoGame, AHeldDropOrTurnKeyActsOnlyOnItsPress) {
    // A snapshot of what a drop or turn can change. The rotation is kept beside the cells because
    // some turns, such as the O's, leave the cells as they were.
    struct Seen {
        Cells piece;
        uint64_t rotation;
        Cells board;
    };
    const auto seen = [this] { return Seen{cellsOf(state.piece), state.piece.rotation, cellsOf(state.board)}; };
    for (int key : {KEY_SPACE, KEY_A, KEY_D}) {
        SCOPED_TRACE("key " + std::to_string(key));
        // Calling SetUp by hand gives each key a new game, since the fixture runs it only once per
        // test and a hard drop leaves blocks on the board.
        SetUp();
        place(T, 0, 15, 10);
        const Seen before = seen();
        standIn::press(key);
        frame(0.01f);
        const Seen afterPress = seen();
        EXPECT_TRUE(afterPress.piece != before.piece || afterPress.board != before.board) << "the press acts";
        // These frames last 1.5 s in all, and the piece must not fall meanwhile or the comparison
        // below fails. The test therefore relies on the fixture's own fall speed; tests of gravity
        // set 2.0 themselves.
        for (int f = 0; f < 5; ++f) frame(0.3f);
        standIn::release(key);
        const Seen held = seen();
        EXPECT_EQ(held.piece, afterPress.piece);
        EXPECT_EQ(held.rotation, afterPress.rotation);
        EXPECT_EQ(held.board, afterPress.board);
    }
}

TEST_F(TetrominoGame, ATurnAndAnArrowOnOneFrameTurnWithoutTheArrowsPressStep) {
    place(T, 0, 15, 10);
    frame(0.1f, {KEY_D, KEY_LEFT});
    EXPECT_EQ(state.piece.rotation, 1u);
    EXPECT_EQ(state.piece.x, 15);
    EXPECT_EQ(state.repeatTimer, 0.1f) << "the hold still counts";

    place(T, 0, 15, 10);
    state.repeatTimer = 0.2f;
    frame(0.1f, {KEY_A, KEY_RIGHT});
    EXPECT_EQ(state.piece.rotation, 3u);
    EXPECT_EQ(state.piece.x, 16) << "the press does not restart a delay already running, the hold steps";
}

// Without Down, 0.125 s * 2 gives a quarter row. With it the frame adds 0.125 * 2 * 4 = 1 row, so
// the piece drops one row and the quarter stays. The factor applies to that frame alone and must
// not be stored in fallSpeed, or it would build up.
TEST_F(TetrominoGame, SoftDropFallsFourTimesAsFastWhileDownIsHeld) {
    state.fallSpeed = 2.0f;
    place(O, 0, 15, 10);
    frame(0.125f);
    EXPECT_EQ(state.piece.y, 10);
    EXPECT_EQ(state.fallProgress, 0.25f);
    standIn::hold(KEY_DOWN);
    frame(0.125f);
    EXPECT_EQ(state.piece.y, 11);
    EXPECT_EQ(state.fallProgress, 0.25f);
    EXPECT_EQ(state.fallSpeed, 2.0f);
}

// At 2 rows a second, 1.5 s is 3 rows and 2.75 s is 5.5, whose half row is kept for the next
// frame. The O's lowest cells are in box row 3, so y 20 rests on the floor. The 10 s frame needs
// two more rows, locks on the refused third, and must not spend the remainder on the new piece.
TEST_F(TetrominoGame, ALongFrameFallsSeveralRowsAndLocksAtTheFloor) {
    state.fallSpeed = 2.0f;
    place(O, 0, 15, 10);
    frame(1.5f);
    EXPECT_EQ(state.piece.y, 13);
    frame(2.75f);
    EXPECT_EQ(state.piece.y, 18);
    EXPECT_EQ(state.fallProgress, 0.5f);

    const uint8_t next = state.nextShape.kind;
    EXPECT_FALSE(frame(10.0f));
    EXPECT_EQ(cellsOf(state.board), (Cells{{5, 16}, {6, 16}, {5, 17}, {6, 17}}));
    EXPECT_EQ(state.piece.shape.kind, next);
    EXPECT_EQ(state.piece.y, 4);
    EXPECT_EQ(state.fallProgress, 0) << "the rest of the long frame is not carried over";
}

TEST_F(TetrominoGame, HardDropLandsLocksClearsAndBringsTheNextPieceOnOneFrame) {
    place(I, 0, 15, 4);
    // In board masks bit c is column c, so this leaves columns 4 to 7 open, exactly under the flat
    // I. Landing there completes row 17, and the lone block of row 16 moves down into its place.
    state.board[17] = fullRow & ~0x0F0;
    state.board[16] = 0x001;
    state.fallProgress = 0.7f;
    const uint8_t next = state.nextShape.kind;
    EXPECT_FALSE(frame(0.01f, {KEY_SPACE}));
    EXPECT_EQ(cellsOf(state.board), (Cells{{0, 17}}));
    EXPECT_EQ(state.points, 1);
    EXPECT_EQ(state.rows, 1);
    EXPECT_EQ(state.piece.shape.kind, next);
    EXPECT_EQ(state.piece.x, 15);
    EXPECT_EQ(state.piece.y, 4);
    EXPECT_EQ(state.fallProgress, 0);

    // T's rotation 2 has an empty box row 3, so that row may hang below the floor while box row 2
    // rests on row 17. From x 12 it fills columns 1 to 3 beside the block in column 0.
    place(T, 2, 12, 4);
    frame(0.01f, {KEY_SPACE});
    EXPECT_EQ(cellsOf(state.board), (Cells{{2, 16}, {0, 17}, {1, 17}, {2, 17}, {3, 17}}));
    EXPECT_EQ(state.points, 1) << "dropping earns nothing";
}

// A lock that leaves a block in row 0 ends the game on the next frame without a lock of its own.
TEST_F(TetrominoGame, TheGameEndsOnTheFirstFrameWithoutALockThatFindsRowZeroTaken) {
    struct Case {
        const char* what;
        bool hardDrop;
    };
    for (const Case& c : {Case{"hard drop", true}, Case{"gravity", false}}) {
        SetUp();
        state.fallSpeed = 2.0f;
        place(I, 0, 15, 4);  // board row 0, columns 4 to 7
        state.board[1] = 0x0F0;
        state.board[2] = 0x0F0;
        if (c.hardDrop) {
            EXPECT_FALSE(frame(0.01f, {KEY_SPACE})) << c.what;
        } else {
            EXPECT_FALSE(frame(0.5f)) << c.what;
        }
        ASSERT_EQ(state.board[0], 0x0F0) << c.what;
        EXPECT_FALSE(frame(0.5f)) << c.what << ": the new piece locks at once, a lock of its own";
        EXPECT_TRUE(frame(0.01f)) << c.what;
    }
}

// Only row 0 ends the game: a stack that reaches row 1 at either wall plays on.
TEST_F(TetrominoGame, TheGameEndsWithABlockInRowZeroAndNotBefore) {
    struct Case {
        const char* what;
        int topRow;
        int column;
        bool ends;
    };
    const Case cases[] = {
        {"a tower in column 0 up to row 1", 1, 0, false},
        {"a tower in column 9 up to row 1", 1, 9, false},
        {"a tower in column 0 up to row 0", 0, 0, true},
        {"a tower in column 9 up to row 0", 0, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        state.fallSpeed = 2.0f;
        for (int r = c.topRow; r < boardRows; ++r) state.board[r] = static_cast<uint16_t>(1u << c.column);
        // Four frames of 0.3 s at 2 rows a second make 2.4 rows, hence y 6 from y 4. The towers
        // stand at the walls, clear of the spawn columns 4 to 7, so no lock can delay the result,
        // which is the same on every frame.
        for (int f = 0; f < 4; ++f) EXPECT_EQ(frame(0.3f), c.ends) << "frame " << f;
        EXPECT_EQ(state.piece.y, 6) << "no lock: the piece kept falling";
    }
}

TEST_F(TetrominoGame, ALockThatClearsRowZeroAgainPlaysOn) {
    place(I, 1, 12, 6);  // board column 2, rows 0 to 3
    for (int r = 1; r <= 3; ++r) state.board[r] = fullRow & ~(1u << 2);
    state.board[4] = 1u << 2;
    EXPECT_FALSE(frame(0.01f, {KEY_SPACE}));
    EXPECT_EQ(cellsOf(state.board), (Cells{{2, 3}, {2, 4}}));
    EXPECT_EQ(state.points, 5);
    EXPECT_FALSE(frame(0.01f));
}

// A piece that spawns over blocks locks where it stands, merged with them, at its first step
// down: with the rows below it free it would otherwise fall on through the blocks.
TEST_F(TetrominoGame, APieceSpawnedOverBlocksLocksMergedAtItsFirstRefusedStep) {
    struct Case {
        const char* what;
        Kind kind;
        Board stack;
        Cells merged;
    };
    // In the first case the S overlaps (4, 1) only, and one row lower all its cells would be free.
    // Testing just the target cells would let it fall on, so the overlap where it stands must also
    // refuse the step. The merged board counts a shared cell once: 4 stack blocks and 4 piece
    // cells make 7.
    const Case cases[] = {
        {"S over an L's arm at (4, 1)",
         S,
         boardWith({{1, 0x01C}, {2, 0x004}}),
         {{5, 0}, {6, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {2, 2}}},
        {"Z over a ledge at (6, 1)",
         Z,
         boardWith({{1, 0x1C0}, {2, 0x100}}),
         {{4, 0}, {5, 0}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {8, 2}}},
        {"I over a block at (5, 0)", I, boardWith({{0, 0x020}}), {{4, 0}, {5, 0}, {6, 0}, {7, 0}}},
        {"T over a block at (5, 1)", T, boardWith({{1, 0x020}}), {{4, 0}, {5, 0}, {6, 0}, {5, 1}}},
    };
    for (const Case& c : cases) {
        for (bool hardDrop : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (hardDrop ? ", hard drop" : ", gravity"));
            SetUp();
            state.fallSpeed = 2.0f;
            state.board = c.stack;
            // spawnPiece turns the preview into the falling piece, so the kind under test goes
            // into nextShape first. The preview it draws afterwards is the piece expected once
            // this one has locked.
            state.nextShape = pieceShapes[c.kind];
            spawnPiece(state);
            const uint8_t next = state.nextShape.kind;
            EXPECT_FALSE(hardDrop ? frame(0.01f, {KEY_SPACE}) : frame(0.5f)) << "the frame of a lock plays on";
            EXPECT_EQ(cellsOf(state.board), c.merged);
            EXPECT_EQ(state.piece.shape.kind, next);
            EXPECT_EQ(state.piece.y, 4);
            EXPECT_TRUE(frame(0.01f)) << "the merged piece left blocks in row 0";
        }
    }
}

// The first frame is too short for a step down (0.01 s * 2 = 0.02 rows), so the overlapping piece
// does not lock before the arrow moves it. One column to the right it leaves (4, 1), and the next
// frame's full row is an ordinary fall.
TEST_F(TetrominoGame, APieceSpawnedOverBlocksStillStepsSidewaysOutOfThemAndFallsOn) {
    state.fallSpeed = 2.0f;
    state.board[1] = 0x01C;  // under the S's left cell only
    state.nextShape = pieceShapes[S];
    spawnPiece(state);
    EXPECT_FALSE(frame(0.01f, {KEY_RIGHT}));
    EXPECT_EQ(cellsOf(state.piece), (Cells{{6, 0}, {7, 0}, {5, 1}, {6, 1}}));
    EXPECT_FALSE(frame(0.5f));
    EXPECT_EQ(state.piece.y, 5) << "free of the blocks, it falls as any piece";
    EXPECT_EQ(cellsOf(state.board), (Cells{{2, 1}, {3, 1}, {4, 1}}));
}

}  // namespace
}  // namespace tetrominoTest
