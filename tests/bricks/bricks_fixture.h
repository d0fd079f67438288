// Shared set-up for the Bricks & Paddle rule tests: a game laid out from a known seed, frames
// run through the stand-in, and a ball put where a test needs it.
#pragma once

#include <cstdint>

#include "games/bricks/bricks.h"
#include "tests/stand_in/raylib_stand_in.h"

namespace bricksTest {

inline constexpr uint64_t knownSeed = 0;
inline constexpr float straightDown = 1.5707964f;
inline constexpr float straightUp = 4.712389f;

inline float degrees(float radians) { return radians * 57.29578f; }

// A fresh stand-in and a game laid out from the known seed; the ball rests.
inline bricks::BricksState freshGame(uint64_t seed = knownSeed) {
    standIn::reset();
    bricks::BricksState state{};
    bricks::startSeeded(state, seed);
    return state;
}

// One frame of play: update, then the key edges of this frame are gone.
inline bool frame(bricks::BricksState& state) {
    const bool ended = bricks::update(state);
    standIn::nextFrame();
    return ended;
}

inline void clearWall(bricks::BricksState& state) {
    for (bricks::Brick& brick : state.bricks) brick.hitPoints = 0;
}

// The ball in play at (x, y) flying along angle at speed.
inline void putBall(bricks::BricksState& state, float x, float y, float angle, float speed = 300) {
    state.launched = true;
    state.ball.rect.x = x;
    state.ball.rect.y = y;
    state.ball.angle = angle;
    state.ball.speed = speed;
}

// A ball in play that stays clear of everything, for tests of the paddle alone.
inline void parkBall(bricks::BricksState& state) { putBall(state, 100, 200, straightUp, 0); }

}  // namespace bricksTest
