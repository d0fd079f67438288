/*
 * Turns the game's state into held keys once per frame, before the game runs it. All three keys
 * are released first, so no choice outlives its frame. A resting ball is nudged to a random x and
 * launched; a moving one is followed by steering the paddle's velocity.
 */
#include "tools/bricks_report/report_bot.h"

#include <cmath>

#include "tests/stand_in/raylib_stand_in.h"
#include "tools/bricks_report/count.h"

namespace bricksReport {
namespace {

constexpr int64_t restingMinX = 212;
constexpr int64_t restingMaxX = 268;
constexpr float largestAim = 28;   // of the paddle's half width of 32
constexpr float steeringGain = 8;  // wanted velocity per pixel off target

}  // namespace

ReportBot::ReportBot(uint64_t seed) { random_.seed(seed); }

void ReportBot::chooseKeys(const bricks::BricksState& state) {
    standIn::release(KEY_LEFT);
    standIn::release(KEY_RIGHT);
    standIn::release(KEY_SPACE);
    if (state.launched) {
        steer(state);
    } else {
        aimAndLaunch(state);
    }
}

void ReportBot::aimAndLaunch(const bricks::BricksState& state) {
    // The upper bound is exclusive, hence the + 1 to make restingMaxX reachable.
    if (restingTarget_ < 0) restingTarget_ = static_cast<float>(random_.intRange(restingMinX, restingMaxX + 1));
    const float x = state.paddle.rect.x;
    // After a lost ball the paddle may stand between whole pixels: within one is close enough.
    if (x <= restingTarget_ - 1) {
        standIn::hold(KEY_RIGHT);
    } else if (x >= restingTarget_ + 1) {
        standIn::hold(KEY_LEFT);
    } else {
        standIn::press(KEY_SPACE);
        // Forgets the target so that the next resting ball draws its own, and lets the first fall
        // after launch draw a fresh offset.
        restingTarget_ = -1;
        wasFalling_ = false;
    }
}

void ReportBot::steer(const bricks::BricksState& state) {
    const bricks::Ball& ball = state.ball;
    const bricks::Paddle& paddle = state.paddle;
    const bool falling = std::sin(ball.angle) > 0;
    if (falling && !wasFalling_) aimOffset_ = uniform(random_, -largestAim, largestAim);
    wasFalling_ = falling;

    const float target = ball.rect.x + ball.rect.width * 0.5f - aimOffset_;
    const float centre = paddle.rect.x + paddle.rect.width * 0.5f;
    // Five pixels off target asks for 40 px/s; larger errors are capped at the paddle's top speed.
    const float wanted = std::fmax(std::fmin((target - centre) * steeringGain, paddle.maxSpeed), -paddle.maxSpeed);
    // The margin of one acceleration step either side keeps the bot from alternating keys around
    // the wanted velocity.
    if (paddle.velocity < wanted - paddle.acceleration) {
        standIn::hold(KEY_RIGHT);
    } else if (paddle.velocity > wanted + paddle.acceleration) {
        standIn::hold(KEY_LEFT);
    } else if (std::fabs(wanted) >= paddle.acceleration) {
        standIn::hold(KEY_LEFT);  // both keys: glide at this velocity
        standIn::hold(KEY_RIGHT);
    }
}

}  // namespace bricksReport
