// The rules of Bricks & Paddle: the start of a game and one frame of play.
#include "games/bricks/bricks.h"

#include <raylib.h>

#include <algorithm>
#include <cmath>

#include "util/game_random.h"

namespace bricks {
namespace {

constexpr float straightDown = pi / 2;

constexpr float ballSpeed = 300;  // of every new ball and after every paddle hit

constexpr Paddle paddleAtStart{{240, 496, 64, 12}, 0, 10, 8, 180};
constexpr Ball ballAtRest{{268, 487, 8, 8}, straightDown, ballSpeed};
constexpr uint16_t livesAtStart = 3;

// The wall: 32 by 12 bricks with 2-pixel gaps, the top-left one at (20, 256).
constexpr float wallLeft = 20;
constexpr float wallTop = 256;
constexpr float brickWidth = 32;
constexpr float brickHeight = 12;
constexpr float brickGap = 2;

// While the ball rests, the paddle is nudged only as far as keeps the whole ball over it.
constexpr float restingPaddleMinX = ballAtRest.rect.x + ballAtRest.rect.width - paddleAtStart.rect.width;
constexpr float restingPaddleMaxX = ballAtRest.rect.x;
constexpr float nudgePerFrame = 1;

// The ball's move of a frame is made in equal sub-steps of at most this many pixels, each one
// followed by the side, ceiling, floor, paddle and brick rules, so that no frame carries the
// ball through the paddle (12 pixels high) or a brick. A frame that moves it this far or less
// is one step with the whole frame time.
constexpr float longestBallStep = 4;

constexpr float ceilingSpeedUp = 16;
constexpr int32_t paddleHitPoints = 1;
constexpr int32_t brickHitPoints = 10;

// 4pi/3 (240 degrees) at the paddle's left end, plus up to pi/3 across the paddle.
constexpr float bounceLeftmost = 4 * pi / 3;
constexpr float bounceSpread = pi / 3;

Rectangle brickRect(int index) {
    const int column = index % brickColumns;
    const int row = index / brickColumns;
    return Rectangle{wallLeft + (brickWidth + brickGap) * static_cast<float>(column),
                     wallTop + (brickHeight + brickGap) * static_cast<float>(row), brickWidth, brickHeight};
}

bool allBricksDestroyed(const BricksState& state) {
    return std::ranges::all_of(state.bricks, [](const Brick& brick) { return brick.hitPoints == 0; });
}

// -1 for Left alone, +1 for Right alone, 0 for both or neither.
int arrowDirection() {
    const bool left = IsKeyDown(KEY_LEFT);
    const bool right = IsKeyDown(KEY_RIGHT);
    if (left == right) return 0;
    return left ? -1 : 1;
}

bool updateResting(BricksState& state) {
    // The launch takes effect from the next frame; aiming still happens in this one.
    if (IsKeyPressed(KEY_SPACE)) state.launched = true;
    Rectangle& paddle = state.paddle.rect;
    paddle.x += nudgePerFrame * static_cast<float>(arrowDirection());
    paddle.x = fmaxf(fminf(paddle.x, restingPaddleMaxX), restingPaddleMinX);
    return false;
}

// Velocity changes once per frame, whatever the frame time.
void steerPaddle(Paddle& paddle) {
    const bool left = IsKeyDown(KEY_LEFT);
    const bool right = IsKeyDown(KEY_RIGHT);
    if (left && right) return;  // the paddle glides on
    if (left) {
        paddle.velocity = fmaxf(paddle.velocity - paddle.acceleration, -paddle.maxSpeed);
    } else if (right) {
        paddle.velocity = fminf(paddle.velocity + paddle.acceleration, paddle.maxSpeed);
    } else {
        if (paddle.velocity > 0) {
            paddle.velocity -= paddle.deceleration;
        } else if (paddle.velocity < 0) {
            paddle.velocity += paddle.deceleration;
        }
        // Too slow to matter: stop.
        if (paddle.velocity != 0 && paddle.velocity > -paddle.acceleration && paddle.velocity < paddle.acceleration)
            paddle.velocity = 0;
    }
}

void movePaddle(Paddle& paddle, float dt) {
    Rectangle& rect = paddle.rect;
    rect.x += dt * paddle.velocity;
    if (rect.x < 0) {
        rect.x = 0;
        paddle.velocity = 0;
    } else if (rect.x + rect.width > fieldWidth) {
        rect.x = fieldWidth - rect.width;
        paddle.velocity = 0;
    }
}

void moveBall(Ball& ball, float time) {
    ball.rect.x += time * ball.speed * cosf(ball.angle);
    ball.rect.y += time * ball.speed * sinf(ball.angle);
}

void bounceOffSides(Ball& ball) {
    Rectangle& rect = ball.rect;
    if (rect.x <= 0) {
        rect.x = 0;
        ball.angle = pi - ball.angle;
    } else if (rect.x + rect.width >= fieldWidth) {
        rect.x = fieldWidth - rect.width;
        ball.angle = pi - ball.angle;
    }
}

bool movingDown(const Ball& ball) { return sinf(ball.angle) > 0; }

void bounceOffPaddle(BricksState& state) {
    Ball& ball = state.ball;
    const Rectangle& paddle = state.paddle.rect;
    if (!CheckCollisionRecs(paddle, ball.rect) || !movingDown(ball)) return;
    state.points += paddleHitPoints;
    ball.speed = ballSpeed;
    ball.rect.y = paddle.y - ball.rect.height - 1;
    ball.angle = bounceAngle(ball.rect.x + ball.rect.width * 0.5f, paddle);
}

// A brick is hit only on the move that brings the ball into it: a brick that the ball already
// overlapped before this move is not hit again, however long the ball stays in it. At most one
// brick per move, the lowest index first; only the vertical direction turns, whichever side of
// the brick was struck.
bool hitEnteredBrick(BricksState& state) {
    Ball& ball = state.ball;
    const Rectangle& before = state.ballBeforeLastMove.rect;
    for (Brick& brick : state.bricks) {
        if (brick.hitPoints == 0 || !CheckCollisionRecs(brick.rect, ball.rect) ||
            CheckCollisionRecs(brick.rect, before))
            continue;
        --brick.hitPoints;
        state.points += brickHitPoints;
        ball.angle = -ball.angle;
        return true;
    }
    return false;
}

struct StepResult {
    bool brickHit;
    bool ballLost;  // when no life is left, nothing else of the step was done
};

// One move of the ball by time, then the rules that act on where it got to.
StepResult stepBall(BricksState& state, float time) {
    Ball& ball = state.ball;
    state.ballBeforeLastMove = ball;
    moveBall(ball, time);
    bounceOffSides(ball);
    bool lost = false;
    if (ball.rect.y <= ceilingY) {
        ball.rect.y = ceilingY;
        ball.angle = -ball.angle;
        ball.speed += ceilingSpeedUp;
    } else if (ball.rect.y + ball.rect.height > floorY) {
        ball.rect.y = floorY - ball.rect.height;
        ball.angle = -ball.angle;
        --state.lives;
        lost = true;
        if (state.lives == 0) return StepResult{false, true};
        // A new ball rests; score, time, bricks and the paddle carry on.
        state.launched = false;
        ball = ballAtRest;
    }
    bounceOffPaddle(state);
    return StepResult{hitEnteredBrick(state), lost};
}

// The fewest equal shares of time in which the ball at speed moves at most longestBallStep
// pixels each. The loop only mends the rounding of the first guess.
int stepsFor(float time, float speed) {
    int steps = static_cast<int>(fmaxf(ceilf(time * speed / longestBallStep), 1));
    while (time / static_cast<float>(steps) * speed > longestBallStep) ++steps;
    return steps;
}

// The ball's move of a frame, in sub-steps counted from the frame time and the speed at the
// frame's start. A ceiling touch speeds the ball up: if the next steps would then be longer than
// longestBallStep, the frame's remaining time is shared out again at the new speed. After a
// paddle or a brick hit the remaining steps go on along the new direction (a paddle hit only
// slows the ball). A lost ball ends the frame's move: the new ball rests where it is put, and
// with no life left the game ends at once.
bool moveBallThroughFrame(BricksState& state, float dt) {
    int stepsLeft = stepsFor(dt, state.ball.speed);
    float stepTime = dt / static_cast<float>(stepsLeft);  // the whole dt for a single step
    bool brickHit = false;
    while (stepsLeft > 0) {
        const StepResult step = stepBall(state, stepTime);
        brickHit = brickHit || step.brickHit;
        if (step.ballLost) {
            if (state.lives == 0) return true;
            break;
        }
        --stepsLeft;
        if (stepsLeft > 0 && stepTime * state.ball.speed > longestBallStep) {
            const float timeLeft = stepTime * static_cast<float>(stepsLeft);
            stepsLeft = stepsFor(timeLeft, state.ball.speed);
            stepTime = timeLeft / static_cast<float>(stepsLeft);
        }
    }
    // The frame that takes the last brick still returns false; the next one ends the game.
    return !brickHit && allBricksDestroyed(state);
}

bool updateInPlay(BricksState& state) {
    // fmaxf takes 0 over NaN.
    const float dt = fminf(fmaxf(GetFrameTime(), 0), frameTimeCap);
    state.time += dt;
    steerPaddle(state.paddle);  // the paddle moves once per frame, before the ball
    movePaddle(state.paddle, dt);
    return moveBallThroughFrame(state, dt);
}

}  // namespace

float bounceAngle(float centreX, const Rectangle& paddle) {
    const float halfWidth = paddle.width * 0.5f;
    float r = (centreX - (paddle.x + halfWidth)) / halfWidth;
    r = fmaxf(fminf(r, 1), -1);
    return ((r + 1) * 0.5f) * bounceSpread + bounceLeftmost;
}

void start(BricksState& state) { startSeeded(state, clockSeed()); }

void startSeeded(BricksState& state, uint64_t seed) {
    state.points = 0;
    state.time = 0;
    state.paddle = paddleAtStart;
    state.ball = ballAtRest;
    state.lives = livesAtStart;
    state.launched = false;
    state.ballBeforeLastMove = ballAtRest;

    // One whole generator step per brick, in brick order: bit 7 of it makes a two-hit brick.
    GameRandom random;
    random.seed(seed);
    for (int i = 0; i < brickCount; ++i) {
        uint8_t byte = 0;
        random.fillBytes(&byte, 1);
        state.bricks[i] = Brick{brickRect(i), static_cast<uint8_t>(1 + (byte >> 7))};
    }
}

bool update(BricksState& state) { return state.launched ? updateInPlay(state) : updateResting(state); }

GameModule module(BricksState& state) {
    return makeGameModule<BricksState, start, update, draw, pauseText, statusText>("Bricks & Paddle", state);
}

}  // namespace bricks
