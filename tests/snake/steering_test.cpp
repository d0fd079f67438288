/*
 * Plays scripted frames to hold how arrow keys turn the snake. The first arrow key of a waiting
 * game sets the direction at once and starts play; later ones pass through a queue of three, from
 * which each step takes one for the step after it. Boards come either from a seeded start still
 * waiting for its key or from a prepared one already under way. Frames shorter than the step
 * interval queue keys without moving the head, and longer ones then make the steps.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/snake/snake.h"
#include "tests/snake/snake_fixture.h"

namespace {

using namespace snakeTest;
using snake::SnakeState;

// Stops short of the first key, unlike preparedBoard, which marks the game as started and so would
// skip the handling of that key.
SnakeState waitingGame() {
    standIn::reset();
    SnakeState state{};
    snake::startSeeded(state, 42);
    return state;
}

TEST(SnakeFirstKey, NothingMovesOrCountsUntilAnArrowKeyAndItsFrameAddsNoTime) {
    SnakeState state = waitingGame();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(playFrame(state, 0.1f, {KEY_SPACE}));
    EXPECT_FALSE(state.started);
    EXPECT_EQ(state.time, 0);
    EXPECT_EQ(state.head, (CellPos{16, 16}));
    EXPECT_STREQ(snake::statusText(state), "Time: 0.0   Points: 0 ");

    // Half a second would hold three steps of about 0.15 s, so a frame whose time counted would
    // show in the head's cell.
    EXPECT_FALSE(playFrame(state, 0.5f, {KEY_DOWN}));
    EXPECT_TRUE(state.started);
    EXPECT_EQ(state.direction, snake::down);
    EXPECT_EQ(state.time, 0);
    EXPECT_EQ(state.stepAccumulator, 0);
    EXPECT_EQ(state.head, (CellPos{16, 16}));
    EXPECT_EQ(state.turnQueue.count, 0u) << "the first key is taken, not left for the first step";

    playFrame(state, 0.02f);
    EXPECT_FLOAT_EQ(state.time, 0.02f);
}

TEST(SnakeFirstKey, MayPointAnyWayWhateverTheLastGameLeft) {
    struct Case {
        Direction lastGame;
        int key;
        Direction taken;
    };
    const Case cases[] = {
        {snake::right, KEY_LEFT, snake::left},      {snake::left, KEY_RIGHT, snake::right},
        {snake::up, KEY_DOWN, snake::down},         {snake::down, KEY_UP, snake::up},
        {Direction{0, 0}, KEY_RIGHT, snake::right},
    };
    for (const Case& c : cases) {
        SnakeState state = waitingGame();
        // Set after the start, so the key meets this direction; during play, the opposite keys in
        // these cases would be discarded.
        state.direction = c.lastGame;
        playFrame(state, 0.01f, {c.key});
        EXPECT_EQ(state.direction, c.taken) << "key " << c.key;
    }
}

TEST(SnakeFirstKey, StraightAtANeighbouringObstacleEndsTheGameAtTheFirstStep) {
    SnakeState state = waitingGame();
    state.grid[17][16] = Cell::Wall;
    playFrame(state, 0.01f, {KEY_RIGHT});
    // The key's frame added no time, so 0.1 s stays below the first interval of 0.15 s and no step
    // is due yet.
    EXPECT_FALSE(playFrame(state, 0.1f));
    EXPECT_EQ(state.headOffset.x, 0) << "no glide toward the obstacle";
    EXPECT_TRUE(playOneStep(state, {KEY_UP}));
    EXPECT_EQ(state.head, (CellPos{16, 16}));
}

TEST(SnakeTurnQueue, KeepsTheThreeNewestKeysOldestFirst) {
    snake::TurnQueue queue{};
    EXPECT_FALSE(snake::popTurn(queue).has_value());
    // The fourth push finds the queue full and drops the oldest key, 1.
    for (int32_t key : {1, 2, 3, 4}) snake::pushTurn(queue, key);
    EXPECT_EQ(queue.count, 3u);
    std::vector<int32_t> popped;
    while (const std::optional<int32_t> key = snake::popTurn(queue)) popped.push_back(*key);
    EXPECT_EQ(popped, (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(queue.keys, (std::array<int32_t, 3>{0, 0, 0})) << "every taken key's place is cleared";

    snake::pushTurn(queue, 5);
    EXPECT_EQ(snake::popTurn(queue), 5);
    EXPECT_EQ(queue.count, 0u);
}

TEST(SnakeTurnQueue, OnlyTheFirstArrowKeyOfAFrameIsQueuedInLeftRightUpDownOrder) {
    struct Case {
        std::initializer_list<int> pressed;
        int queued;  // 0: none
    };
    const Case cases[] = {
        {{KEY_UP, KEY_LEFT}, KEY_LEFT}, {{KEY_DOWN, KEY_RIGHT}, KEY_RIGHT},
        {{KEY_DOWN, KEY_UP}, KEY_UP},   {{KEY_DOWN, KEY_UP, KEY_RIGHT, KEY_LEFT}, KEY_LEFT},
        {{KEY_DOWN}, KEY_DOWN},         {{KEY_SPACE, KEY_ENTER}, 0},
    };
    for (const Case& c : cases) {
        SnakeState state = preparedBoard({{10, 10}}, snake::right);
        // Far too short for a step, which would take the key out of the queue before it is
        // checked.
        playFrame(state, 0.001f, c.pressed);
        if (c.queued == 0) {
            EXPECT_EQ(state.turnQueue.count, 0u);
        } else {
            ASSERT_EQ(state.turnQueue.count, 1u) << "first queued " << c.queued;
            EXPECT_EQ(state.turnQueue.keys[0], c.queued);
        }
    }
}

// Head cells after each step, on an open board, moving right from (10, 10).
std::vector<CellPos> headsAfterSteps(std::initializer_list<int> keysBeforeFirstStep, int steps) {
    SnakeState state = preparedBoard({{10, 10}}, snake::right);
    // One frame for each key, because a frame queues only one arrow key; even four frames add just
    // 0.004 s, so no step comes between them.
    for (int key : keysBeforeFirstStep) playFrame(state, 0.001f, {key});
    std::vector<CellPos> heads;
    for (int i = 0; i < steps; ++i) {
        EXPECT_FALSE(playOneStep(state));
        heads.push_back(state.head);
    }
    return heads;
}

// A key is held against the direction at the moment it is taken, not when pressed. With up then
// left, the step to (11, 10) takes up, the step to (11, 9) takes left, no longer an opposite, and
// the third step reaches (10, 9).
TEST(SnakeTurnQueue, TurnsTakeEffectOneStepAfterTheirKeyOnePerStep) {
    using Heads = std::vector<CellPos>;
    // The step under way keeps its direction; the key turns the next one.
    EXPECT_EQ(headsAfterSteps({KEY_UP, KEY_LEFT}, 3), (Heads{{11, 10}, {11, 9}, {10, 9}}));
    // Moving right, left is the opposite: discarded, the snake goes on.
    EXPECT_EQ(headsAfterSteps({KEY_LEFT}, 3), (Heads{{11, 10}, {12, 10}, {13, 10}}));
    // A discarded opposite key uses up only itself: the key after it turns the next step.
    EXPECT_EQ(headsAfterSteps({KEY_LEFT, KEY_UP}, 3), (Heads{{11, 10}, {12, 10}, {12, 9}}));
    // Four keys in one interval: the first is dropped, the others come one per step.
    EXPECT_EQ(headsAfterSteps({KEY_DOWN, KEY_UP, KEY_LEFT, KEY_DOWN}, 4),
              (Heads{{11, 10}, {11, 9}, {10, 9}, {10, 10}}));
}

TEST(SnakeTurnQueue, AKeyTurnsOnlyWhileTheHeadStillGlidesTowardTheCellBeforeAnObstacle) {
    // The obstacle at (12, 10) is two cells ahead: the key must come before the step onto (11, 10).
    SnakeState inTime = preparedBoard({{10, 10}}, snake::right);
    cellAt(inTime, {12, 10}) = Cell::Wall;
    playFrame(inTime, 0.05f, {KEY_UP});
    EXPECT_GT(inTime.headOffset.x, 0);
    // This step reaches (11, 10) and takes the queued key, so the next goes up instead of into the
    // wall.
    EXPECT_FALSE(playOneStep(inTime));
    EXPECT_FALSE(playOneStep(inTime));
    EXPECT_EQ(inTime.head, (CellPos{11, 9}));

    SnakeState tooLate = preparedBoard({{10, 10}}, snake::right);
    cellAt(tooLate, {12, 10}) = Cell::Wall;
    // The queue is empty at this step, so the direction stays right, now straight at the wall.
    EXPECT_FALSE(playOneStep(tooLate));
    playFrame(tooLate, 0.05f, {KEY_UP});
    EXPECT_EQ(tooLate.headOffset.x, 0) << "no glide toward the obstacle";
    EXPECT_TRUE(playOneStep(tooLate)) << "this step's direction was fixed at the step before";
    EXPECT_EQ(tooLate.head, (CellPos{11, 10}));
}

}  // namespace
