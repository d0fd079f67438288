/*
 * Checks what a step onto food changes: score, length, tail, and the place of the next food.
 * Boards are prepared by hand and advanced one step at a time. Where food placement matters, a
 * copy of the generator taken before the step is replayed through drawEmptyCell, and both
 * generators must end in the same state. The last tests fill the board until one free cell or none
 * is left.
 */
#include <gtest/gtest.h>

#include "games/snake/snake.h"
#include "tests/snake/snake_fixture.h"

namespace {

using namespace snakeTest;
using snake::SnakeState;

// Returns {0, 0} when there is no food; that corner is border wall on these boards, so it cannot
// be mistaken for a real food cell.
CellPos foodCell(const SnakeState& state) {
    for (uint16_t x = 0; x < 32; ++x)
        for (uint16_t y = 0; y < 32; ++y)
            if (state.grid[x][y] == Cell::Food) return {x, y};
    return {0, 0};
}

TEST(SnakeEating, ScoresGrowsKeepsTheTailAndPlacesTheNextFoodAtOnce) {
    SnakeState state = preparedBoard({{10, 10}, {11, 10}}, snake::right);
    cellAt(state, {12, 10}) = Cell::Food;
    // Must be copied before the step, because placing the next food advances state.rng.
    GameRandom replay = state.rng;

    EXPECT_FALSE(playOneStep(state));
    EXPECT_EQ(state.points, 1u);
    EXPECT_EQ(state.length, 3u);
    EXPECT_TRUE(state.grew);
    EXPECT_EQ(state.head, (CellPos{12, 10}));
    for (CellPos cell : {CellPos{10, 10}, CellPos{11, 10}, CellPos{12, 10}}) EXPECT_EQ(cellAt(state, cell), Cell::Body);
    EXPECT_EQ(countCells(state, Cell::Body), 3);
    EXPECT_EQ(countCells(state, Cell::Food), 1);

    // The next food is the first Empty cell drawn on the board as it is after the move.
    Grid afterMove = state.grid;
    const CellPos food = foodCell(state);
    // The draw was made before the food lay there. Left as Food, the cell would be rejected by the
    // replay, which would then run past it.
    afterMove[food.x][food.y] = Cell::Empty;
    EXPECT_EQ(drawEmptyCell(replay, afterMove), food);
    EXPECT_TRUE(sameGenerator(state.rng, replay));

    cellAt(state, food) = Cell::Empty;  // keep it off the way on
    EXPECT_FALSE(playOneStep(state));
    EXPECT_FALSE(state.grew);
    EXPECT_EQ(state.length, 3u);
    EXPECT_EQ(state.points, 1u);
    EXPECT_EQ(state.grid[10][10], Cell::Empty) << "without food the tail moves on";
    EXPECT_EQ(countCells(state, Cell::Body), 3);
}

TEST(SnakeEating, TheBodyRingWrapsAroundItsLastEntry) {
    // The tail, middle and head lie at ring entries 897, 898 and 899, so the first step writes the
    // new head to entry 0. Before the second step the tail is two entries behind the head, at 898,
    // which is the cell (11, 10).
    SnakeState state = preparedBoard({{10, 10}, {11, 10}, {12, 10}}, snake::right, 897);
    ASSERT_EQ(state.headIndex, 899u);
    EXPECT_FALSE(playOneStep(state));
    EXPECT_EQ(state.headIndex, 0u);
    EXPECT_EQ(state.body[0], (CellPos{13, 10}));
    EXPECT_EQ(state.grid[10][10], Cell::Empty);
    EXPECT_FALSE(playOneStep(state));
    EXPECT_EQ(state.grid[11][10], Cell::Empty) << "the tail found across the wrap";
    for (int x : {12, 13, 14}) EXPECT_EQ(state.grid[x][10], Cell::Body);
}

// Every interior cell a wall except the snake's, the food ahead of it and `spare`.
SnakeState nearlyFullBoard(std::initializer_list<CellPos> spare) {
    SnakeState state = preparedBoard({{1, 1}, {2, 1}}, snake::right);
    for (int x = 1; x < 31; ++x)
        for (int y = 1; y < 31; ++y)
            if (state.grid[x][y] == Cell::Empty) state.grid[x][y] = Cell::Wall;
    cellAt(state, {3, 1}) = Cell::Food;
    // Spare cells have to be cleared after the fill above, which would otherwise wall them up.
    for (CellPos cell : spare) cellAt(state, cell) = Cell::Empty;
    return state;
}

TEST(SnakeEating, AMealThatLeavesOneFreeCellPutsTheFoodThere) {
    SnakeState state = nearlyFullBoard({{20, 20}});
    GameRandom replay = state.rng;
    EXPECT_FALSE(playOneStep(state));
    EXPECT_EQ(state.grid[20][20], Cell::Food);
    Grid afterMove = state.grid;
    afterMove[20][20] = Cell::Empty;
    // Only one of the 900 interior cells is accepted, so the replay may redraw many times. Equal
    // generators afterwards show that the game made just as many draws.
    EXPECT_EQ(drawEmptyCell(replay, afterMove), (CellPos{20, 20}));
    EXPECT_TRUE(sameGenerator(state.rng, replay)) << "drawn by rejection as on any board";
}

TEST(SnakeEating, AMealThatLeavesNoFreeCellWinsAndEndsTheGame) {
    SnakeState state = nearlyFullBoard({});
    const GameRandom before = state.rng;
    EXPECT_TRUE(playOneStep(state));
    EXPECT_EQ(state.points, 1u);
    EXPECT_EQ(state.length, 3u);
    EXPECT_EQ(state.head, (CellPos{3, 1}));
    EXPECT_EQ(countCells(state, Cell::Food), 0);
    EXPECT_EQ(countCells(state, Cell::Empty), 0);
    EXPECT_TRUE(sameGenerator(state.rng, before)) << "nothing to draw from";
    // A full board has to be recognised before drawing, since redrawing until an Empty cell turns
    // up would never end.
    EXPECT_FALSE(snake::randomFreeCell(state).has_value());
    EXPECT_FALSE(snake::placeFood(state));
    // The single step lasted 0.15 + 0.001 = 0.151 s, which rounds to 0.2.
    EXPECT_STREQ(snake::statusText(state), "Time: 0.2   Points: 1 ");
}

}  // namespace
