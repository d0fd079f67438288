// The rules of Snake: the start layout, steering, the timed steps, crashes, eating and food.
#include "games/snake/snake.h"

#include <raylib.h>

#include <algorithm>
#include <cmath>

namespace snake {
namespace {

constexpr int obstacleCount = 24;
constexpr CellPos startCell{16, 16};

// The interval starts at 0.15 s and falls smoothly toward 0.05 s with the time played.
constexpr float firstStepInterval = 0.15f;
constexpr float fastestStepInterval = 0.05f;
constexpr float intervalSpan = firstStepInterval - fastestStepInterval;  // 0.10000001 in float
constexpr float intervalDecayPerSecond = 0.0018f;
constexpr float cellPixels = static_cast<float>(cellSize);

struct ArrowKey {
    int32_t key;
    Direction direction;
};
// In the order they are asked each frame: the first one pressed is the one queued.
constexpr std::array<ArrowKey, 4> arrowKeys{{
    {KEY_LEFT, left},
    {KEY_RIGHT, right},
    {KEY_UP, up},
    {KEY_DOWN, down},
}};

Direction directionOf(int32_t key) {
    for (const ArrowKey& arrow : arrowKeys)
        if (arrow.key == key) return arrow.direction;
    return Direction{0, 0};  // only arrow keys are ever queued
}

bool isOpposite(Direction a, Direction b) { return a.dx == -b.dx && a.dy == -b.dy; }

Cell& cellOf(SnakeState& state, CellPos cell) { return state.grid[cell.x][cell.y]; }

bool isInterior(int x, int y) { return x > 0 && x < gridSize - 1 && y > 0 && y < gridSize - 1; }

bool hasEmptyInteriorCell(const SnakeState& state) {
    for (int x = 1; x < gridSize - 1; ++x)
        for (int y = 1; y < gridSize - 1; ++y)
            if (state.grid[x][y] == Cell::Empty) return true;
    return false;
}

// Takes the oldest key out: the others move up, and the place freed at the end holds 0.
int32_t takeOldest(TurnQueue& queue) {
    const int32_t oldest = queue.keys[0];
    std::ranges::copy(queue.keys.begin() + 1, queue.keys.end(), queue.keys.begin());
    queue.keys.back() = 0;
    --queue.count;
    return oldest;
}

void queueArrowKey(SnakeState& state) {
    for (const ArrowKey& arrow : arrowKeys) {
        if (IsKeyPressed(arrow.key)) {
            pushTurn(state.turnQueue, arrow.key);
            return;
        }
    }
}

enum class StepResult { Moved, Crashed, Won };

StepResult step(SnakeState& state) {
    state.stepAccumulator -= state.stepInterval;
    state.stepInterval = stepIntervalAt(state.time);
    state.slideSpeed = cellPixels / state.stepInterval;
    const CellPos target = cellAhead(state.head, state.direction);
    state.headOffset = Vector2{0, 0};
    // The key turns the next step; this one's target is already fixed.
    if (const std::optional<int32_t> key = popTurn(state.turnQueue)) {
        const Direction turn = directionOf(*key);
        if (!isOpposite(turn, state.direction)) state.direction = turn;
    }
    if (target.x >= gridSize || target.y >= gridSize) return StepResult::Crashed;
    // The tail's cell is still Body here, although the tail would leave it in this very step.
    if (cellOf(state, target) == Cell::Wall || cellOf(state, target) == Cell::Body) return StepResult::Crashed;

    const bool ate = cellOf(state, target) == Cell::Food;
    if (ate) {
        ++state.points;
        cellOf(state, target) = Cell::Empty;
    } else {
        cellOf(state, state.body[tailIndex(state)]) = Cell::Empty;
    }
    state.headIndex = (state.headIndex + 1) % bodyCapacity;
    state.body[state.headIndex] = target;
    state.head = target;
    state.grew = ate;
    cellOf(state, target) = Cell::Body;
    if (!ate) return StepResult::Moved;
    ++state.length;
    // The snake covers every free cell: nowhere is left for food, and the game is won.
    return placeFood(state) ? StepResult::Moved : StepResult::Won;
}

}  // namespace

void start(SnakeState& state) { startSeeded(state, clockSeed()); }

void startSeeded(SnakeState& state, uint64_t seed) {
    state.points = 0;
    state.time = 0;
    state.stepAccumulator = 0;
    state.stepInterval = firstStepInterval;
    state.slideSpeed = cellPixels / firstStepInterval;
    state.headOffset = Vector2{0, 0};
    state.head = startCell;
    state.body[0] = startCell;
    state.headIndex = 0;
    state.length = 1;
    state.grew = false;
    state.started = false;
    state.turnQueue = TurnQueue{};
    // direction is left as it was: the first arrow key sets it.

    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y) state.grid[x][y] = isInterior(x, y) ? Cell::Empty : Cell::Wall;
    state.rng.seed(seed);
    // An empty interior always has room for them.
    for (int i = 0; i < obstacleCount; ++i) cellOf(state, *randomFreeCell(state)) = Cell::Wall;
    // Marked after the obstacles, so an obstacle drawn on the start cell is lost under the head.
    cellOf(state, startCell) = Cell::Body;
    placeFood(state);
}

bool update(SnakeState& state) {
    const float frameTime = GetFrameTime();
    queueArrowKey(state);
    if (!state.started) {
        // The first key may point anywhere; its frame counts no time.
        if (const std::optional<int32_t> key = popTurn(state.turnQueue)) {
            state.direction = directionOf(*key);
            state.started = true;
        }
        return false;
    }
    state.time += frameTime;
    state.stepAccumulator += frameTime;
    if (lookAhead(state) == Ahead::Blocked) {
        state.headOffset = Vector2{0, 0};
    } else {
        const float glide = frameTime * state.slideSpeed;
        state.headOffset.x += glide * static_cast<float>(state.direction.dx);
        state.headOffset.y += glide * static_cast<float>(state.direction.dy);
    }
    while (state.stepAccumulator > state.stepInterval)
        if (step(state) != StepResult::Moved) return true;
    return false;
}

std::optional<CellPos> randomFreeCell(SnakeState& state) {
    // Checked without drawing, so that a board with room sees exactly the same draws.
    if (!hasEmptyInteriorCell(state)) return std::nullopt;
    for (;;) {
        const auto x = static_cast<uint16_t>(state.rng.intRange(1, gridSize - 1));
        const auto y = static_cast<uint16_t>(state.rng.intRange(1, gridSize - 1));
        if (state.grid[x][y] == Cell::Empty) return CellPos{x, y};
    }
}

bool placeFood(SnakeState& state) {
    const std::optional<CellPos> cell = randomFreeCell(state);
    if (cell) cellOf(state, *cell) = Cell::Food;
    return cell.has_value();
}

CellPos cellAhead(CellPos cell, Direction direction) {
    return CellPos{static_cast<uint16_t>(cell.x + direction.dx), static_cast<uint16_t>(cell.y + direction.dy)};
}

Ahead lookAhead(const SnakeState& state) {
    const CellPos target = cellAhead(state.head, state.direction);
    if (target.x >= gridSize || target.y >= gridSize) return Ahead::Blocked;
    switch (state.grid[target.x][target.y]) {
        case Cell::Empty:
            return Ahead::Free;
        case Cell::Food:
            return Ahead::Food;
        case Cell::Wall:
        case Cell::Body:
            break;
    }
    return Ahead::Blocked;
}

uint64_t tailIndex(const SnakeState& state) {
    return (state.headIndex + bodyCapacity + 1 - state.length) % bodyCapacity;
}

float stepIntervalAt(float playTime) {
    return fastestStepInterval + intervalSpan * expf(-intervalDecayPerSecond * playTime);
}

void pushTurn(TurnQueue& queue, int32_t key) {
    if (queue.count == turnQueueCapacity) takeOldest(queue);
    queue.keys[queue.count++] = key;
}

std::optional<int32_t> popTurn(TurnQueue& queue) {
    if (queue.count == 0) return std::nullopt;
    return takeOldest(queue);
}

GameModule module(SnakeState& state) {
    return makeGameModule<SnakeState, start, update, draw, pauseText, statusText>("Snake", state);
}

}  // namespace snake
