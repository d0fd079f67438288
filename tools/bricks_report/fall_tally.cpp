/*
 * Compares the game before and after each frame to spot a fall onto the paddle, then holds
 * pointers to the counts it belongs to until a point or a lost life settles it. While one fall is
 * pending no other is begun, so each is counted once, under the frame in which it began.
 */
#include "tools/bricks_report/fall_tally.h"

#include <cmath>

namespace bricksReport {
namespace {

constexpr float wallBottom = 366;

bool reachesPaddleTop(const bricks::BricksState& before, const Rectangle& paddle, float frameTime) {
    const bricks::Ball& ball = before.ball;
    const float s = std::sin(ball.angle);
    const float c = std::cos(ball.angle);
    const float gap = paddle.y - (ball.rect.y + ball.rect.height);
    if (!before.launched || s <= 0 || gap < 0 || ball.rect.y < wallBottom) return false;
    if (frameTime * ball.speed * s <= gap) return false;
    // The path to the line is gap / s long: a 30-pixel gap at 60 degrees shifts the ball 17.3
    // pixels sideways.
    const float x = ball.rect.x + gap / s * c;
    if (x <= 0 || x + ball.rect.width >= bricks::fieldWidth) return false;
    return x >= paddle.x && x + ball.rect.width <= paddle.x + paddle.width;
}

}  // namespace

void FallTally::afterFrame(const bricks::BricksState& before, const bricks::BricksState& after, float frameTime) {
    if (pending_ == nullptr && reachesPaddleTop(before, after.paddle.rect, frameTime)) {
        pending_ = frameTime > hitchFrameTime ? &figures_.lostAfterHitch : &figures_.lostInSteadyFrames;
        pendingFast_ = before.ball.speed > fastBallSpeed ? &figures_.lostWhenFast : nullptr;
    }
    if (pending_ == nullptr) return;
    // Two bricks and a catch in one frame add 21 points, and the remainder 1 reveals the catch.
    const bool paddlePoint = (after.points - before.points) % 10 != 0;  // a brick is worth 10
    const bool lifeLost = after.lives < before.lives;
    if (!paddlePoint && !lifeLost) return;
    pending_->add(!paddlePoint);
    if (pendingFast_ != nullptr) pendingFast_->add(!paddlePoint);
    pending_ = nullptr;
}

}  // namespace bricksReport
