// "Bricks & Paddle": a paddle at the bottom of the field keeps a ball in play, and the ball
// knocks out a wall of 112 bricks, each good for one or two hits. Before every ball the player
// nudges the paddle under the resting ball to aim (a guide arrow shows where it will go) and
// launches it with Space. Three lives; the game ends when they are gone or no brick is left.
//
// Positions and sizes are canvas pixels, y down. A direction is an angle in radians and the ball
// moves along (cos, sin): pi/2 is straight down, 3pi/2 straight up. The angle is never wrapped,
// only replaced or reflected.
//
// The rules of play are in bricks.cpp, the picture in bricks_draw.cpp. The record below is the
// game's only storage; start() sets every field of it.
#pragma once

#include <raylib.h>

#include <array>
#include <cstdint>
#include <numbers>

#include "app/game_host.h"

namespace bricks {

inline constexpr float pi = std::numbers::pi_v<float>;

// The ball flies between the side walls, the ceiling below the black band and the floor at
// the bottom of the playfield.
inline constexpr float fieldWidth = canvasWidth;
inline constexpr float ceilingY = 128;
inline constexpr float floorY = playfieldHeight;

inline constexpr int brickColumns = 14;
inline constexpr int brickRows = 8;
inline constexpr int brickCount = brickColumns * brickRows;

// The most frame time one update plays: half a minute, a few thousand sub-steps of the ball.
inline constexpr float frameTimeCap = 30;

struct Paddle {
    Rectangle rect;
    float velocity;      // pixels per second, negative to the left; used only while the ball is in play
    float acceleration;  // per frame while an arrow is held; also the speed under which a slowing paddle stops
    float deceleration;  // per frame while no arrow is held
    float maxSpeed;
};

struct Ball {
    Rectangle rect;  // the bounding box of the circle
    float angle;     // radians
    float speed;     // pixels per second
};

struct Brick {
    Rectangle rect;
    uint8_t hitPoints;  // 0: destroyed, neither drawn nor hit
};

struct BricksState {
    int32_t points;
    float time;  // seconds of play, counted only while the ball is in play
    Paddle paddle;
    Ball ball;
    std::array<Brick, brickCount> bricks;  // row by row from the top-left brick
    uint16_t lives;
    bool launched;  // false while the ball rests above the paddle waiting for Space
    // The ball as it was before its last move (the last sub-step of a frame in play, or the one
    // that lost it): a brick it overlapped then is not hit again. It also shows from where a
    // lost ball made its last move.
    Ball ballBeforeLastMove;
};

// The status line while the ball rests.
inline constexpr const char* restingText = "Press [Space] to shoot the ball!";

// The module operations.
void start(BricksState& state);  // seeds the brick pattern from the clock
void startSeeded(BricksState& state, uint64_t seed);
// True on the frame the game ends. Every frame time is played in bounded time: one longer than
// frameTimeCap (the shell itself passes none over 0.25 s), infinity included, is played as
// frameTimeCap, and a negative or NaN one as 0.
bool update(BricksState& state);
void draw(const BricksState& state);
const char* statusText(const BricksState& state);  // while the ball is in play; also the game-over text
const char* pauseText(const BricksState& state);   // the status line with the game's keys below it
GameModule module(BricksState& state);

// The direction a paddle hit sends the ball off in, for a ball centre x: from 240 degrees at the
// paddle's left end through straight up at its centre to 300 degrees at its right end. The
// guide arrow shows the same rule.
float bounceAngle(float centreX, const Rectangle& paddle);

}  // namespace bricks
