#include "bench/frame_cost/snake_tour.h"

namespace frameCost {
namespace {

using snake::CellPos;
using snake::Direction;

constexpr uint16_t firstCell = 1;
constexpr uint16_t lastCell = snake::gridSize - 2;

// Along the top row to the right, then to and fro down the rows of columns 2 to 30, then back
// up column 1: a single loop through all 900 interior cells.
Direction tourDirection(CellPos c) {
    if (c.y == firstCell) return c.x < lastCell ? snake::right : snake::down;
    if (c.x == firstCell) return snake::up;
    const bool leftward = c.y % 2 == 0;
    if (leftward) {
        if (c.x > firstCell + 1) return snake::left;
        return c.y == lastCell ? snake::left : snake::down;
    }
    return c.x < lastCell ? snake::right : snake::down;
}

int keyFor(Direction d) {
    if (d == snake::left) return KEY_LEFT;
    if (d == snake::right) return KEY_RIGHT;
    return d == snake::up ? KEY_UP : KEY_DOWN;
}

}  // namespace

void clearObstacles(snake::SnakeState& state) {
    for (int x = firstCell; x <= lastCell; ++x)
        for (int y = firstCell; y <= lastCell; ++y)
            if (state.grid[x][y] == snake::Cell::Wall) state.grid[x][y] = snake::Cell::Empty;
}

int tourKey(const snake::SnakeState& state) {
    // The first key points the snake anywhere at once; every later one turns the step after the
    // one under way, which ends on the cell ahead.
    if (!state.started) return state.turnQueue.count == 0 ? keyFor(tourDirection(state.head)) : KEY_NULL;
    if (state.turnQueue.count != 0) return KEY_NULL;
    const Direction next = tourDirection(snake::cellAhead(state.head, state.direction));
    return next == state.direction ? KEY_NULL : keyFor(next);
}

bool growAlongTour(snake::SnakeState& state, uint64_t length) {
    standIn::input().frameTime = framePeriod;
    while (state.length < length) {
        const int key = tourKey(state);
        if (key != KEY_NULL) standIn::press(key);
        const bool ended = snake::update(state);
        standIn::nextFrame();
        if (key != KEY_NULL) standIn::release(key);
        if (ended) return false;
        // The next frame lasts just long enough for exactly one step.
        standIn::input().frameTime = state.stepInterval - state.stepAccumulator + 0.001f;
    }
    return true;
}

}  // namespace frameCost
