// Scripted Snake play that never crashes: the head follows one fixed round trip through every
// interior cell, so the snake eats whatever food appears and grows to any length below 900.
// The round trip needs an open board, so the board's obstacles are cleared first.
#pragma once

#include <cstdint>

#include "bench/frame_cost/scene.h"
#include "games/snake/snake.h"

namespace frameCost {

void clearObstacles(snake::SnakeState& state);

// The arrow key that keeps the snake on its round trip from now on, or KEY_NULL when none is needed.
int tourKey(const snake::SnakeState& state);

// Plays one step a frame, straight through the game's update, until the snake is `length` long.
// False when the game ended first.
bool growAlongTour(snake::SnakeState& state, uint64_t length);

}  // namespace frameCost
