// Bricks & Paddle played at random over frame times from 0 to 30 s: the arrows held and let go
// and Space pressed at random, and in every other game by a player who keeps the paddle under
// the ball. After every frame, the rules that always hold. Replaying a reported seed: see
// random_run.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/bricks/bricks.h"
#include "tests/bricks/bricks_fixture.h"
#include "tests/random_play/drawn_checks.h"
#include "tests/random_play/random_run.h"
#include "tests/stand_in/raylib_values.h"

namespace randomPlay {
namespace {

using bricks::BricksState;
using bricksTest::straightDown;

constexpr long longGameFrames = 30000;  // enough for a wall to be cleared now and then
constexpr float statusFontSize = 16;

constexpr Rectangle paddleAtStart{240, 496, 64, 12};
constexpr Rectangle ballAtRest{268, 487, 8, 8};
constexpr float newBallSpeed = 300;
constexpr float restingPaddleMinX = 212;
constexpr float restingPaddleMaxX = 268;
constexpr float paddleMaxSpeed = 180;
constexpr int32_t pointsPerBrickHit = 10;
constexpr float ceilingSpeedUp = 16;
constexpr float wallBottom = 256 + 7 * 14 + 12;  // the underside of the lowest row of bricks
// One sub-step of the ball's move is at most 4 pixels long, so within 30 degrees of vertical it
// drifts at most 2 pixels sideways.
constexpr float subStep = 4;
constexpr float subStepDrift = 2;
// Within 30 degrees of vertical: |sin| at least sin 60 degrees, less float rounding.
constexpr float leastVerticalSine = 0.8660254f - 1e-4f;

constexpr KeyHabit restlessKeys[] = {{KEY_LEFT, 0.03, 0.05}, {KEY_RIGHT, 0.03, 0.05}, {KEY_SPACE, 0.01, 0.5}};

bool finite(const Rectangle& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

int bricksLeft(const BricksState& state) {
    return static_cast<int>(std::count_if(state.bricks.begin(), state.bricks.end(),
                                          [](const bricks::Brick& brick) { return brick.hitPoints > 0; }));
}

void expectBallRules(Invariants& rules, const BricksState& state) {
    const bricks::Ball& ball = state.ball;
    rules.expect(finite(ball.rect) && std::isfinite(ball.angle) && std::isfinite(ball.speed),
                 "the ball is not finite: (%g, %g), angle %g, speed %g", static_cast<double>(ball.rect.x),
                 static_cast<double>(ball.rect.y), static_cast<double>(ball.angle), static_cast<double>(ball.speed));
    rules.expect(ball.rect.width == ballAtRest.width && ball.rect.height == ballAtRest.height, "the ball is %g by %g",
                 static_cast<double>(ball.rect.width), static_cast<double>(ball.rect.height));
    rules.expect(ball.rect.x >= 0 && ball.rect.x + ball.rect.width <= bricks::fieldWidth &&
                     ball.rect.y >= bricks::ceilingY && ball.rect.y + ball.rect.height <= bricks::floorY,
                 "the ball at (%g, %g) is outside the playfield", static_cast<double>(ball.rect.x),
                 static_cast<double>(ball.rect.y));
    rules.expect(std::fabs(sinf(ball.angle)) >= leastVerticalSine,
                 "the ball flies at %g rad, over 30 degrees off vertical", static_cast<double>(ball.angle));
    rules.expect(ball.speed >= newBallSpeed, "the ball's speed is %g", static_cast<double>(ball.speed));
}

void expectPaddleRules(Invariants& rules, const BricksState& before, const BricksState& state) {
    const bricks::Paddle& paddle = state.paddle;
    // The edge test adds the width in float: a paddle one float step past 448 makes 512 exactly and
    // is let be (it moves on into the edge with the next frame that moves it at all).
    const float rightmost = std::nextafter(bricks::fieldWidth - paddleAtStart.width, bricks::fieldWidth);
    rules.expect(std::isfinite(paddle.rect.x) && paddle.rect.x >= 0 && paddle.rect.x <= rightmost,
                 "the paddle is at x %.9g", static_cast<double>(paddle.rect.x));
    rules.expect(paddle.rect.y == paddleAtStart.y && paddle.rect.width == paddleAtStart.width &&
                     paddle.rect.height == paddleAtStart.height && paddle.acceleration == before.paddle.acceleration &&
                     paddle.deceleration == before.paddle.deceleration && paddle.maxSpeed == before.paddle.maxSpeed,
                 "the paddle's height, size or handling changed");
    rules.expect(std::fabs(paddle.velocity) <= paddleMaxSpeed, "the paddle moves at %g",
                 static_cast<double>(paddle.velocity));
    // While the ball rests on from one frame to the next, the paddle keeps it in reach.
    if (!before.launched && !state.launched) {
        rules.expect(paddle.rect.x >= restingPaddleMinX && paddle.rect.x <= restingPaddleMaxX,
                     "the paddle is at x %g while the ball rests", static_cast<double>(paddle.rect.x));
        rules.expect(
            state.ball.rect == ballAtRest && state.ball.angle == straightDown && state.ball.speed == newBallSpeed,
            "the resting ball is at (%g, %g), angle %g, speed %g", static_cast<double>(state.ball.rect.x),
            static_cast<double>(state.ball.rect.y), static_cast<double>(state.ball.angle),
            static_cast<double>(state.ball.speed));
    }
}

void expectScoreRules(Invariants& rules, const BricksState& before, const BricksState& state,
                      const BricksState& atStart, bool ended) {
    int pointsLost = 0;
    for (size_t i = 0; i < state.bricks.size(); ++i) {
        const bricks::Brick& brick = state.bricks[i];
        const uint8_t was = before.bricks[i].hitPoints;
        rules.expect(brick.rect == atStart.bricks[i].rect, "brick %zu moved", i);
        rules.expect(brick.hitPoints <= 2 && brick.hitPoints <= was, "brick %zu went from %d to %d hit points", i, was,
                     brick.hitPoints);
        pointsLost += was - brick.hitPoints;
    }
    rules.expect(state.lives <= before.lives, "lives rose from %d to %d", before.lives, state.lives);
    rules.expect(state.lives >= before.lives - 1, "two lives lost in one frame");
    rules.expect(state.lives == before.lives || !state.launched || state.lives == 0, "a lost ball is still in play");
    // Every brick hit scores 10 and every paddle hit 1: what is not brick hits is paddle hits.
    rules.expect(state.points - before.points >= pointsPerBrickHit * pointsLost,
                 "points went from %d to %d with %d brick hits", before.points, state.points, pointsLost);
    rules.expect(state.time >= before.time && (before.launched || state.time == before.time),
                 "time went from %g to %g, launched %d", static_cast<double>(before.time),
                 static_cast<double>(state.time), before.launched);
    const int left = bricksLeft(state);
    rules.expect(ended == (state.lives == 0 || (left == 0 && before.launched && bricksLeft(before) == 0)),
                 "the frame %s with %d lives and %d bricks left (%d before)", ended ? "ended the game" : "went on",
                 state.lives, left, bricksLeft(before));
}

// Which bricks the ball has hit in the contact it is still in.
using Touches = std::array<bool, bricks::brickCount>;

// One touch is one hit: a brick that the ball hit and has not left since loses no further point.
// Told only across frames too short for the ball to leave a brick and come back into it (out
// over the 2-pixel gap into the next row and back is over one 4-pixel sub-step); a longer frame
// forgets what it cannot tell.
void expectOneHitPerTouch(Invariants& rules, const BricksState& before, const BricksState& state, float frameTime,
                          Touches& touches) {
    const float travel = (std::max(before.ball.speed, state.ball.speed) + ceilingSpeedUp) * frameTime;
    const bool shortMove = travel <= subStep;
    for (size_t i = 0; i < state.bricks.size(); ++i) {
        const int lost = before.bricks[i].hitPoints - state.bricks[i].hitPoints;
        if (lost > 0 && shortMove)
            rules.expect(lost == 1 && !touches[i], "brick %zu lost its %s point in one touch of the ball", i,
                         lost > 1 ? "both points" : "second");
        touches[i] =
            (lost > 0 || (shortMove && touches[i])) && CheckCollisionRecs(state.ball.rect, state.bricks[i].rect);
    }
}

// A ball falling onto the paddle's top is never lost. Falling onto it: below the bricks, moving
// down with its bottom at or above the paddle's top, and on a straight path that meets the top of
// the paddle (where the paddle is after its move, which comes first) more than one sub-step's
// drift inside its ends, without touching a side edge on the way; and the frame too short for the
// ball to be caught, rise to the bricks and fall back.
void expectFallingBallCaught(Invariants& rules, const BricksState& before, const BricksState& state, float frameTime) {
    const Rectangle& ball = before.ball.rect;
    const Rectangle& paddle = state.paddle.rect;
    const float s = sinf(before.ball.angle);
    const float drop = paddle.y - (ball.y + ball.height);
    if (!before.launched || s <= 0 || drop < 0 || ball.y <= wallBottom) return;
    const float path = drop / s;
    const float x = ball.x + path * cosf(before.ball.angle);
    const float riseAndFall = 2 * (paddle.y - ball.height - wallBottom);
    const bool meetsPaddle = x + ball.width > paddle.x + subStepDrift && x < paddle.x + paddle.width - subStepDrift;
    const bool clearOfEdges = ball.x > 0 && x > 0 && x + ball.width < bricks::fieldWidth;
    if (!meetsPaddle || !clearOfEdges || before.ball.speed * frameTime >= path + riseAndFall) return;
    rules.expect(state.lives == before.lives, "the ball at (%g, %g) falling onto the paddle at x %g was lost",
                 static_cast<double>(ball.x), static_cast<double>(ball.y), static_cast<double>(paddle.x));
}

// Where the guide arrow drawn in the last frame says the falling ball will come down: its first
// stroke starts there. None while the ball rises.
float arrowPoint() {
    for (const standIn::Record& r : standIn::log())
        if (r.call == standIn::Call::DrawLineEx) return r.from.x;
    return NAN;
}

// A player who reads the guide arrow and keeps the paddle's middle under where the ball comes
// down (under the ball while it rises), a little to one side or the other for each new ball, and
// launches after a moment.
void followBall(const BricksState& state, RandomInput& input, float aim, float arrowX) {
    standIn::release(KEY_SPACE);
    if (!state.launched && input.chance(0.02)) standIn::press(KEY_SPACE);
    const float paddleMiddle = state.paddle.rect.x + state.paddle.rect.width * 0.5f;
    const float ballMiddle = std::isnan(arrowX) ? state.ball.rect.x + state.ball.rect.width * 0.5f : arrowX;
    // Aims for a speed that closes the gap and lets the paddle glide or slow down near it.
    const float wanted = std::clamp((ballMiddle + aim - paddleMiddle) * 8, -paddleMaxSpeed, paddleMaxSpeed);
    standIn::release(KEY_LEFT);
    standIn::release(KEY_RIGHT);
    if (wanted < state.paddle.velocity - 5) standIn::hold(KEY_LEFT);
    if (wanted > state.paddle.velocity + 5) standIn::hold(KEY_RIGHT);
}

struct BricksTally {
    long brickHits = 0;
    long bricksCleared = 0;
    long ballsLost = 0;
    long wallsCleared = 0;
};

TEST(RandomPlay, BricksAndPaddle) {
    BricksTally tally;
    playAllRuns("Bricks & Paddle", [&tally](RandomRun& run) {
        BricksState state{};
        BricksState atStart{};
        Touches touches{};
        bool steered = false;
        float aim = 0;
        float arrowX = NAN;
        FramePace pace(longGameFrames);
        const auto newGame = [&] {
            bricks::startSeeded(state, run.beginGame());
            atStart = state;
            touches = Touches{};
            pace.newGame(run.frame());
            steered = pace.calm() || run.input().chance(0.5);
        };
        newGame();
        while (run.playing()) {
            const BricksState before = state;
            standIn::input().frameTime = pace.frameTime(run.input());
            if (steered) {
                // A new aim for every ball and every climb of it.
                if (!state.launched || (sinf(state.ball.angle) < 0 && run.input().chance(0.01)))
                    aim = run.input().between(-16, 16);
                followBall(state, run.input(), aim, arrowX);
            } else {
                run.input().playKeys(restlessKeys);
            }
            const bool ended = playGameFrame(run, state, bricks::update, bricks::draw);
            arrowX = arrowPoint();

            Invariants rules;
            expectBallRules(rules, state);
            expectPaddleRules(rules, before, state);
            expectScoreRules(rules, before, state, atStart, ended);
            expectOneHitPerTouch(rules, before, state, standIn::input().frameTime, touches);
            expectFallingBallCaught(rules, before, state, standIn::input().frameTime);
            expectGameDrawingInPlace(rules);
            expectTextFits(rules, bricks::statusText(state), statusFontSize);
            run.frameDone(rules);

            for (size_t i = 0; i < state.bricks.size(); ++i) {
                tally.brickHits += before.bricks[i].hitPoints - state.bricks[i].hitPoints;
                tally.bricksCleared += before.bricks[i].hitPoints > 0 && state.bricks[i].hitPoints == 0;
            }
            tally.ballsLost += before.lives - state.lives;
            tally.wallsCleared += bricksLeft(before) > 0 && bricksLeft(state) == 0;
            if (ended) newGame();
        }
    });
    std::printf("Bricks & Paddle: %ld brick hits, %ld bricks destroyed, %ld balls lost, %ld walls cleared\n",
                tally.brickHits, tally.bricksCleared, tally.ballsLost, tally.wallsCleared);
}

}  // namespace
}  // namespace randomPlay
