// Drawing Snake: the border, the obstacles and food from the grid, then the snake from its body
// ring, its head stretched and its tail shrunk by the glide so that the steps look continuous;
// and its texts.
#include <raylib.h>

#include <cstdlib>

#include "games/snake/snake.h"

namespace snake {
namespace {

constexpr Color wallColour = DARKGRAY;
constexpr Color foodColour = RED;
constexpr Color snakeColour = DARKPURPLE;

// What the pause screen lists under the status line.
constexpr const char* pauseKeys = "[Arrows]: Steer";

int pixelOf(uint16_t coordinate) { return cellSize * coordinate; }

void drawBlock(CellPos cell) { DrawRectangle(pixelOf(cell.x), pixelOf(cell.y), cellSize, cellSize, snakeColour); }

// The grid's outer ring is wall in every game, from start to end: four bars paint it.
void drawBorder() {
    constexpr int side = gridSize * cellSize;
    constexpr int between = side - 2 * cellSize;  // a side bar's length, between the top and bottom bars
    DrawRectangle(0, 0, side, cellSize, wallColour);
    DrawRectangle(0, side - cellSize, side, cellSize, wallColour);
    DrawRectangle(0, cellSize, cellSize, between, wallColour);
    DrawRectangle(side - cellSize, cellSize, cellSize, between, wallColour);
}

// The obstacles and the food, inside the border.
void drawInterior(const SnakeState& state) {
    for (uint16_t x = 1; x < gridSize - 1; ++x) {
        for (uint16_t y = 1; y < gridSize - 1; ++y) {
            const Cell cell = state.grid[x][y];
            if (cell == Cell::Wall) DrawRectangle(pixelOf(x), pixelOf(y), cellSize, cellSize, wallColour);
            if (cell == Cell::Food) DrawRectangle(pixelOf(x), pixelOf(y), cellSize, cellSize, foodColour);
        }
    }
}

// The glide in whole pixels, along the axis the snake moves on.
int glidePixels(const SnakeState& state) {
    const float offset = state.direction.dx != 0 ? state.headOffset.x : state.headOffset.y;
    return std::abs(static_cast<int>(offset));
}

// The tail gives up the glide, in pixels, on the side it is leaving, toward the next cell of the snake.
void drawShrunkTail(CellPos tail, CellPos next, int glide) {
    const int x = pixelOf(tail.x), y = pixelOf(tail.y);
    if (next.x > tail.x) {
        DrawRectangle(x + glide, y, cellSize - glide, cellSize, snakeColour);
    } else if (next.x < tail.x) {
        DrawRectangle(x, y, cellSize - glide, cellSize, snakeColour);
    } else if (next.y > tail.y) {
        DrawRectangle(x, y + glide, cellSize, cellSize - glide, snakeColour);
    } else {
        DrawRectangle(x, y, cellSize, cellSize - glide, snakeColour);
    }
}

void drawSnake(const SnakeState& state, int glide) {
    if (state.length == 1) {
        // Growing toward food reads better than sliding into it.
        if (lookAhead(state) == Ahead::Food) {
            drawStretchedHead(state, state.head, glide);
        } else {
            DrawRectangle(pixelOf(state.head.x) + static_cast<int>(state.headOffset.x),
                          pixelOf(state.head.y) + static_cast<int>(state.headOffset.y), cellSize, cellSize,
                          snakeColour);
        }
        return;
    }
    const uint64_t tail = tailIndex(state);
    // Only the step into food leaves the tail where it is. Just after a meal the next step moves
    // the tail on, so it shrinks from the start of that step, just like the head glides.
    if (lookAhead(state) == Ahead::Food) {
        drawBlock(state.body[tail]);
    } else {
        drawShrunkTail(state.body[tail], state.body[(tail + 1) % bodyCapacity], glide);
    }
    for (uint64_t k = 1; k + 1 < state.length; ++k)
        drawBlock(state.body[(state.headIndex + bodyCapacity - k) % bodyCapacity]);
    drawStretchedHead(state, state.head, glide);
}

}  // namespace

void drawStretchedHead(const SnakeState& state, CellPos cell, int glide) {
    const int x = pixelOf(cell.x), y = pixelOf(cell.y);
    const Direction d = state.direction;
    if (d.dx > 0) {
        DrawRectangle(x, y, cellSize + glide, cellSize, snakeColour);
    } else if (d.dx < 0) {
        DrawRectangle(x - glide, y, cellSize + glide, cellSize, snakeColour);
    } else if (d.dy > 0) {
        DrawRectangle(x, y, cellSize, cellSize + glide, snakeColour);
    } else {
        DrawRectangle(x, y - glide, cellSize, cellSize + glide, snakeColour);
    }
}

const char* statusText(const SnakeState& state) {
    return TextFormat("Time: %.1f   Points: %i ", static_cast<double>(state.time), static_cast<int>(state.points));
}

const char* pauseText(const SnakeState& state) { return TextFormat("%s\n%s", statusText(state), pauseKeys); }

void draw(const SnakeState& state) {
    drawBorder();
    drawInterior(state);
    drawSnake(state, glidePixels(state));
    drawStatusLine(statusText(state));
}

}  // namespace snake
