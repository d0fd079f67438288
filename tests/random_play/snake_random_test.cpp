// Snake played at random over frame times from 0 to 30 s: arrow keys pressed, held and let go
// at random, and in every other game also by a player who steers around what lies ahead. After
// every frame, the rules that always hold. Replaying a reported seed: see random_run.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/snake/snake.h"
#include "tests/random_play/drawn_checks.h"
#include "tests/random_play/random_run.h"
#include "tests/snake/snake_fixture.h"

namespace randomPlay {
namespace {

using snake::Cell;
using snake::CellPos;
using snake::Direction;
using snake::SnakeState;
using snakeTest::countCells;

constexpr long longGameFrames = 20000;
// Kept in 64 bits like the ring's indexes. Valid head indexes stay below it, so the test also uses
// it as the index that matches no step.
constexpr uint64_t ringSize = snake::bodyCapacity;
// The bounds that expectSnakeRules puts on stepInterval after every frame.
constexpr float fastestInterval = 0.05f;
constexpr float slowestInterval = 0.15f;
constexpr float statusFontSize = 16;

constexpr KeyHabit restlessArrows[] = {
    {KEY_LEFT, 0.01, 0.3}, {KEY_RIGHT, 0.01, 0.3}, {KEY_UP, 0.01, 0.3}, {KEY_DOWN, 0.01, 0.3}};

// Pairs a key with the direction it stands for: steer tries directions and presses the key of the
// best one, and roomFrom walks the same four entries to find a cell's neighbours.
struct Arrow {
    int key;
    Direction direction;
};
constexpr Arrow arrows[] = {
    {KEY_LEFT, snake::left}, {KEY_RIGHT, snake::right}, {KEY_UP, snake::up}, {KEY_DOWN, snake::down}};

bool isBorder(int x, int y) { return x == 0 || y == 0 || x == snake::gridSize - 1 || y == snake::gridSize - 1; }

// Entry 0 is the head and higher k go back toward the tail. Adding ringSize before subtracting
// keeps the unsigned sum from wrapping below zero: with head index 2, entry 5 is at ringSize - 3.
uint64_t ringEntry(const SnakeState& state, uint64_t k) { return (state.headIndex + ringSize - k) % ringSize; }

// Sideways and upright distances are added, so a diagonal neighbour gives 2 and the same cell
// gives 0; both are refused.
bool adjacent(CellPos a, CellPos b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// Every one of the ring's `length` entries is a Body cell of the grid, on an interior cell, none
// twice, each next to the one before; with as many Body cells as entries, they are exactly the
// snake's.
void expectBodyIsTheRing(Invariants& rules, const SnakeState& state) {
    rules.expect(state.length >= 1 && state.length <= ringSize && state.headIndex < ringSize,
                 "length %llu, head index %llu", static_cast<unsigned long long>(state.length),
                 static_cast<unsigned long long>(state.headIndex));
    // The head index is used directly as a subscript below and the length bounds the loop, so
    // neither may be used once it is out of range.
    if (!rules.held()) return;
    rules.expect(state.head == state.body[state.headIndex], "the head (%d, %d) is not the ring's head entry",
                 state.head.x, state.head.y);
    std::array<std::array<bool, snake::gridSize>, snake::gridSize> onSnake{};
    for (uint64_t k = 0; k < state.length; ++k) {
        const CellPos cell = state.body[ringEntry(state, k)];
        const bool interior =
            cell.x >= 1 && cell.x <= snake::gridSize - 2 && cell.y >= 1 && cell.y <= snake::gridSize - 2;
        rules.expect(interior, "entry %llu of the snake lies on (%d, %d)", static_cast<unsigned long long>(k), cell.x,
                     cell.y);
        // The coordinates index onSnake and the grid next, so a cell outside the interior ends the
        // check here.
        if (!interior) return;
        rules.expect(!onSnake[cell.x][cell.y], "the snake covers (%d, %d) twice", cell.x, cell.y);
        rules.expect(state.grid[cell.x][cell.y] == Cell::Body, "the snake's cell (%d, %d) is %d in the grid", cell.x,
                     cell.y, static_cast<int>(state.grid[cell.x][cell.y]));
        // The head has no entry before it.
        if (k > 0)
            rules.expect(adjacent(cell, state.body[ringEntry(state, k - 1)]),
                         "entry %llu (%d, %d) is not next to the one before", static_cast<unsigned long long>(k),
                         cell.x, cell.y);
        onSnake[cell.x][cell.y] = true;
    }
}

// The head glides along its direction only, and never more than one cell.
void expectGlideWithinACell(Invariants& rules, const SnakeState& state) {
    const Vector2 offset = state.headOffset;
    // The dot product with the direction gives the part of the offset that lies along it, the
    // cross product the part beside it. Moving (0, 1) with offset (0, 5) gives 5 and 0; offset (2,
    // 5) would give 2 across and break the rule.
    const float along =
        offset.x * static_cast<float>(state.direction.dx) + offset.y * static_cast<float>(state.direction.dy);
    const float across =
        offset.x * static_cast<float>(state.direction.dy) - offset.y * static_cast<float>(state.direction.dx);
    // The factor 1.0001 leaves room for float rounding at the end of a step. Across can be
    // compared with exactly 0, because one component of the direction is 0 and so is the offset
    // beside it.
    rules.expect(std::isfinite(along) && along >= 0 && along <= snake::cellSize * 1.0001f && across == 0,
                 "the head has glided (%g, %g) moving (%d, %d)", static_cast<double>(offset.x),
                 static_cast<double>(offset.y), state.direction.dx, state.direction.dy);
}

// Compares the state after a frame with the copy taken before it. The grid is counted once by cell
// code, and the counts are then held against the walls at the start, the food and the snake's
// length.
void expectSnakeRules(Invariants& rules, const SnakeState& before, const SnakeState& state, bool ended,
                      int wallsOfTheGame) {
    bool borderIsWall = true;
    std::array<int, 4> cells{};  // by cell code
    for (int x = 0; x < snake::gridSize; ++x) {
        for (int y = 0; y < snake::gridSize; ++y) {
            const Cell code = state.grid[x][y];
            if (isBorder(x, y) && code != Cell::Wall) borderIsWall = false;
            // A code too large for the array is counted in its last element, so a corrupt cell
            // can't cause a write outside it.
            ++cells[std::min<size_t>(static_cast<size_t>(code), cells.size() - 1)];
        }
    }
    rules.expect(borderIsWall, "a border cell is not wall");
    const int walls = cells[static_cast<size_t>(Cell::Wall)];
    // Walls may also stand inside the border, so their number is compared with the count from the
    // start of this game, not with a fixed one.
    rules.expect(walls == wallsOfTheGame, "%d wall cells, %d at the start of the game", walls, wallsOfTheGame);
    const int food = cells[static_cast<size_t>(Cell::Food)];
    // Not asked of the frame that ends the game.
    if (!ended) rules.expect(food == 1, "%d food cells while the game runs", food);
    const int bodyCells = cells[static_cast<size_t>(Cell::Body)];
    rules.expect(static_cast<uint64_t>(bodyCells) == state.length, "%d Body cells for a snake of %llu", bodyCells,
                 static_cast<unsigned long long>(state.length));
    expectBodyIsTheRing(rules, state);
    // A snake starts at length 1 with 0 points and grows by one cell per point. The 1ull makes the
    // sum 64 bits wide, so it can't wrap at the largest points value.
    rules.expect(state.length == state.points + 1ull, "length %llu with %u points",
                 static_cast<unsigned long long>(state.length), state.points);
    rules.expect(state.stepInterval >= fastestInterval && state.stepInterval <= slowestInterval, "step interval %.9g",
                 static_cast<double>(state.stepInterval));
    expectGlideWithinACell(rules, state);
    rules.expect(state.points >= before.points, "points fell from %u to %u", before.points, state.points);
    rules.expect(state.time >= before.time, "time fell from %g to %g", static_cast<double>(before.time),
                 static_cast<double>(state.time));
    rules.expect(state.started || state.time == 0, "time %g runs before the first arrow key",
                 static_cast<double>(state.time));
    rules.expect(state.turnQueue.count <= snake::turnQueueCapacity, "%llu keys queued",
                 static_cast<unsigned long long>(state.turnQueue.count));
}

// Looks through the interior only. Without food on the grid it returns the head, which still gives
// steer a cell to measure distances to.
CellPos foodCell(const SnakeState& state) {
    for (uint16_t x = 1; x < snake::gridSize - 1; ++x)
        for (uint16_t y = 1; y < snake::gridSize - 1; ++y)
            if (state.grid[x][y] == Cell::Food) return CellPos{x, y};
    return state.head;
}

bool freeCell(const SnakeState& state, CellPos cell) {
    // Must come before the grid is read, since callers pass cells one step ahead of others.
    if (cell.x >= snake::gridSize || cell.y >= snake::gridSize) return false;
    const Cell code = state.grid[cell.x][cell.y];
    return code == Cell::Empty || code == Cell::Food;
}

// How many free cells can be reached from a cell without passing the cell the head will stand on:
// a way into a smaller pocket than the snake is a trap.
int roomFrom(const SnakeState& state, CellPos from, CellPos headThen) {
    // A breadth-first fill over the four neighbours. The snake's body is taken as it stands now,
    // although its tail would move on meanwhile.
    std::array<std::array<bool, snake::gridSize>, snake::gridSize> seen{};
    seen[headThen.x][headThen.y] = true;
    std::array<CellPos, size_t{snake::gridSize} * snake::gridSize> queue;
    size_t head = 0, tail = 0;
    queue[tail++] = from;
    seen[from.x][from.y] = true;
    while (head < tail) {
        const CellPos cell = queue[head++];
        for (const Arrow& arrow : arrows) {
            const CellPos next = snake::cellAhead(cell, arrow.direction);
            if (!freeCell(state, next) || seen[next.x][next.y]) continue;
            // Marked when queued, not when taken out, so a cell enters the queue at most once and
            // gridSize * gridSize slots are enough.
            seen[next.x][next.y] = true;
            queue[tail++] = next;
        }
    }
    // Entries are never removed from the array, so tail is the number of cells reached, the
    // starting cell included.
    return static_cast<int>(tail);
}

// A player who looks one cell past the coming step (a key turns the step after it) and takes a
// free way there: one with room for the snake, the nearest to the food among those. Decides once
// per step.
void steer(const SnakeState& state, RandomStandInInput& input, uint64_t& decidedAtHeadIndex) {
    // Letting go first makes each press last a single frame.
    for (const Arrow& arrow : arrows) standIn::release(arrow.key);
    if (!state.started) {
        if (input.chance(0.05)) standIn::press(arrows[input.below(4)].key);
        return;
    }
    // An unchanged head index means the coming step is already decided, and a queued key means an
    // earlier turn is still to be taken. When the way is blocked nothing is recorded, so the next
    // frame looks again.
    if (decidedAtHeadIndex == state.headIndex || state.turnQueue.count > 0 ||
        snake::lookAhead(state) == snake::Ahead::Blocked)
        return;
    decidedAtHeadIndex = state.headIndex;
    // A key pressed now turns the snake on this cell, so the ways are judged from here and not
    // from the head.
    const CellPos next = snake::cellAhead(state.head, state.direction);
    const CellPos food = foodCell(state);
    const Arrow* best = nullptr;
    int bestScore = 0;
    for (const Arrow& arrow : arrows) {
        const Direction d = arrow.direction;
        // Leaves out turning straight back: moving (1, 0), the direction (-1, 0) is skipped.
        if (d.dx == -state.direction.dx && d.dy == -state.direction.dy) continue;
        const CellPos target = snake::cellAhead(next, d);
        if (!freeCell(state, target)) continue;
        // Room above the cap counts the same, so among roomy ways the food decides. A snake of 10
        // caps at 36: pockets of 50 and 300 cells both count 36.
        const int room = std::min(roomFrom(state, target, next), 2 * static_cast<int>(state.length) + 16);
        // The lowest score wins. One more cell of room weighs as much as 64 cells of distance:
        // room 36, distance 7 and a draw of 2 give -2304 + 7 + 2 = -2295. The small draw varies
        // the choice between near equals.
        const int score = -64 * room + std::abs(target.x - food.x) + std::abs(target.y - food.y) + input.below(4);
        if (best == nullptr || score < bestScore) {
            best = &arrow;
            bestScore = score;
        }
    }
    // Going straight on needs no key, and with no free way there is none worth pressing.
    if (best != nullptr && !(best->direction == state.direction)) standIn::press(best->key);
}

struct SnakeTally {
    long meals = 0;
    long ringWraps = 0;
    uint64_t longest = 0;
    float longestTime = 0;
    // Starts at the upper bound, so the first smaller interval replaces it.
    float fastestInterval = slowestInterval;
};

TEST(RandomPlay, Snake) {
    SnakeTally tally;
    playAllRuns("Snake", [&tally](RandomRun& run) {
        SnakeState state{};  // zero-filled, as the shell creates it
        int walls = 0;
        bool steered = false;
        uint64_t decidedAtHeadIndex = 0;
        FramePace pace(longGameFrames);
        // Starts a game and resets what belongs to one game. The walls can only be counted after
        // startSeeded has filled the grid.
        const auto newGame = [&] {
            snake::startSeeded(state, run.beginGame());
            pace.newGame(run.frame());
            steered = pace.calm() || run.input().chance(0.5);
            // No valid head index equals ringSize, so the first step gets its decision wherever
            // the new snake's head index starts.
            decidedAtHeadIndex = ringSize;  // no step decided yet
            walls = countCells(state, Cell::Wall);
        };
        newGame();
        while (run.playing()) {
            // A full copy, because update changes state in place and the rules and the tally
            // compare both.
            const SnakeState before = state;
            standIn::input().frameTime = pace.frameTime(run.input());
            if (steered) {
                steer(state, run.input(), decidedAtHeadIndex);
            } else {
                run.input().playKeys(restlessArrows);
            }
            const bool ended = playGameFrame(run, state, snake::update, snake::draw);

            Invariants rules;
            expectSnakeRules(rules, before, state, ended, walls);
            expectGameDrawingInPlace(rules);
            expectTextFits(rules, snake::statusText(state), statusFontSize);
            run.frameDone(rules);

            tally.meals += state.points - before.points;
            // The head index only gets smaller when it passes the ring's end, as from ringSize - 1
            // to 0.
            tally.ringWraps += state.headIndex < before.headIndex;
            tally.longest = std::max(tally.longest, state.length);
            tally.longestTime = std::max(tally.longestTime, state.time);
            tally.fastestInterval = std::min(tally.fastestInterval, state.stepInterval);
            // Comes last, since it overwrites the state that the rules and the tally read.
            if (ended) newGame();
        }
    });
    std::printf(
        "Snake: %ld meals, longest snake %llu cells, %ld passes over the ring's end, longest game %.0f s, "
        "fastest step %.3f s\n",
        tally.meals, static_cast<unsigned long long>(tally.longest), tally.ringWraps,
        static_cast<double>(tally.longestTime), static_cast<double>(tally.fastestInterval));
}

}  // namespace
}  // namespace randomPlay
