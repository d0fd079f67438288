#include "bench/frame_cost/bricks_keeper.h"

#include <cmath>

namespace frameCost {
namespace {

// How far from the paddle's centre it meets the ball: a third of the way to its end.
constexpr float aimFraction = 1.0f / 3;
constexpr float closeEnough = 2;
constexpr float decelerationPerSecond = 8 * 144;  // the paddle's slowing per frame, at 144 frames a second

// Mirrors x at the side walls until it lies in the field, as the ball's path would.
float foldIntoField(float x, float width) {
    const float last = bricks::fieldWidth - width;
    while (x < 0 || x > last) x = x < 0 ? -x : 2 * last - x;
    return x;
}

// The ball centre's x when it comes down to the paddle's level; its x now when it flies up.
float meetingX(const bricks::BricksState& state) {
    const bricks::Ball& ball = state.ball;
    const float s = std::sin(ball.angle), c = std::cos(ball.angle);
    const float centre = ball.rect.x + ball.rect.width * 0.5f;
    if (s <= 0) return centre;
    const float t = (state.paddle.rect.y - (ball.rect.y + ball.rect.height)) / s;
    return foldIntoField(ball.rect.x + t * c, ball.rect.width) + ball.rect.width * 0.5f;
}

}  // namespace

ScriptedFrame BricksKeeper::input(const bricks::BricksState& state) {
    ScriptedFrame frame;
    if (!state.launched) {
        frame.pressed = KEY_SPACE;
        return frame;
    }
    const bool falling = std::sin(state.ball.angle) > 0;
    if (falling && !wasFalling_) aim_ = -aim_;
    wasFalling_ = falling;

    const bricks::Paddle& paddle = state.paddle;
    const float half = paddle.rect.width * 0.5f;
    const float target = meetingX(state) - aim_ * aimFraction * half;
    const float error = target - (paddle.rect.x + half);
    // Let go in time to slow down on the target.
    const float stopping = paddle.velocity * paddle.velocity / (2 * decelerationPerSecond);
    const bool movingToward = paddle.velocity * error > 0;
    if (std::fabs(error) <= closeEnough || (movingToward && std::fabs(error) <= stopping)) return frame;
    frame.held = error > 0 ? KEY_RIGHT : KEY_LEFT;
    return frame;
}

int bricksLeft(const bricks::BricksState& state) {
    int left = 0;
    for (const bricks::Brick& brick : state.bricks) left += brick.hitPoints > 0;
    return left;
}

}  // namespace frameCost
