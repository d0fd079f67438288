// "Snake": steer a snake over a walled 32 by 32 grid, eat food to grow and score, and lose on
// running into a wall, an obstacle or the snake itself. The snake moves in whole-cell steps
// that come faster the longer the game lasts; between steps the head glides and the tail
// shrinks so that the movement looks continuous.
//
// The record below is the game's only storage. It is valid when filled with zeros, and every
// game starts afresh in it with start().
#pragma once

#include <raylib.h>

#include <array>
#include <cstdint>
#include <optional>

#include "app/game_host.h"
#include "util/game_random.h"

namespace snake {

inline constexpr int gridSize = 32;  // cells across and down, the border ring included
inline constexpr int cellSize = 16;  // pixels per cell side
// The 30 by 30 cells inside the border ring: the most a snake can cover.
inline constexpr int bodyCapacity = (gridSize - 2) * (gridSize - 2);
inline constexpr int turnQueueCapacity = 3;

// A cell: x the column (0 left to 31 right), y the row (0 top to 31 bottom).
struct CellPos {
    uint16_t x, y;
    friend bool operator==(CellPos, CellPos) = default;
};

struct Direction {
    int16_t dx, dy;
    friend bool operator==(Direction, Direction) = default;
};

inline constexpr Direction right{1, 0};
inline constexpr Direction left{-1, 0};
inline constexpr Direction down{0, 1};
inline constexpr Direction up{0, -1};

// One byte per grid cell. Body cells are drawn from the body ring, not from the grid.
enum class Cell : uint8_t { Empty = 0, Wall = 1, Body = 2, Food = 3 };

// What the cell in front of the head holds, as far as moving into it goes.
enum class Ahead { Free = 0, Food = 1, Blocked = 2 };

// Arrow keys pressed and not yet taken, oldest first.
struct TurnQueue {
    uint64_t count;
    std::array<int32_t, turnQueueCapacity> keys;
};

struct SnakeState {
    TurnQueue turnQueue;
    GameRandom rng;         // seeded afresh by every start
    uint64_t length;        // cells of the snake, always points + 1
    uint64_t headIndex;     // the head's entry in body
    uint32_t points;        // food eaten in this game
    float time;             // seconds played since the first arrow key
    float stepAccumulator;  // frame time gathered toward the next step
    float stepInterval;     // seconds per step
    float slideSpeed;       // pixels per second the head glides: one cell per step
    Vector2 headOffset;     // how far the head has glided toward the next cell
    Direction direction;    // of the step under way
    CellPos head;           // always body[headIndex]
    // A ring: the snake is the `length` entries ending at headIndex, read backwards, so a step
    // writes one entry whatever the length.
    std::array<CellPos, bodyCapacity> body;
    std::array<std::array<Cell, gridSize>, gridSize> grid;  // grid[x][y]
    // grew: the last step ate food. started: the first arrow key of this game has been taken.
    bool grew;
    bool started;
};

// The module operations.
void start(SnakeState& state);  // seeds from the clock
void startSeeded(SnakeState& state, uint64_t seed);
bool update(SnakeState& state);  // true on the frame the game ends
void draw(const SnakeState& state);
const char* statusText(const SnakeState& state);  // also the game-over text
const char* pauseText(const SnakeState& state);   // the status line with the game's keys below it

GameModule module(SnakeState& state);

// The rules inside the game, open to tests.
std::optional<CellPos> randomFreeCell(SnakeState& state);  // none when no interior cell is Empty
bool placeFood(SnakeState& state);                         // false when there is nowhere for food
Ahead lookAhead(const SnakeState& state);
CellPos cellAhead(CellPos cell, Direction direction);  // wraps in 16 bits: -1 becomes 65535
uint64_t tailIndex(const SnakeState& state);
float stepIntervalAt(float playTime);
void drawStretchedHead(const SnakeState& state, CellPos cell, int glide);

void pushTurn(TurnQueue& queue, int32_t key);  // drops the oldest key when full
std::optional<int32_t> popTurn(TurnQueue& queue);

}  // namespace snake
