// The picture of Bricks & Paddle: the band above the ceiling, the paddle, the guide arrow, the
// bricks, the ball and the status line, painted in that order; and the game's texts.
#include <raylib.h>

#include <cmath>
#include <initializer_list>

#include "games/bricks/bricks.h"

namespace bricks {
namespace {

constexpr Color paddleEnd = DARKPURPLE;
constexpr Color paddleMiddle{220, 180, 255, 255};
constexpr Color paddleOutline = PURPLE;
constexpr Color arrowColour{230, 230, 250, 255};
constexpr Color oneHitBrick = LIGHTGRAY;
constexpr Color twoHitBrick = GRAY;
constexpr Color brickOutline = DARKGRAY;
constexpr Color ballColour = LIME;

// What the pause screen lists under the status line.
constexpr const char* pauseKeys = "[Left] / [Right]: Move & Aim\n[Space]: Launch";

constexpr float outlineWidth = 1;  // of the paddle and the bricks
constexpr float arrowThickness = 2;
constexpr float shaftLength = 42;
constexpr float headLength = 8;
constexpr float headSpread = 25 * pi / 180;
// The head strokes of a straight-down arrow: 8 * (sin 25 degrees, cos 25 degrees) to seven
// digits; worked out with sinf and cosf they would come out a last bit different.
constexpr float downHeadX = 3.380946f;
constexpr float downHeadY = 7.250462f;

int truncated(float v) { return static_cast<int>(v); }

void drawPaddle(const Rectangle& p) {
    const float half = p.width * 0.5f;
    DrawRectangleGradientH(truncated(p.x + 1), truncated(p.y), truncated(half - 1), truncated(p.height), paddleEnd,
                           paddleMiddle);
    DrawRectangleGradientH(truncated(p.x + half), truncated(p.y), truncated(half), truncated(p.height), paddleMiddle,
                           paddleEnd);
    DrawRectangleLinesEx(p, outlineWidth, paddleOutline);
}

// Mirrors a ball's left-edge x at the side walls until it lies in the field, as the ball's path
// would. The ball flies within 30 degrees of vertical, so this ends after a few rounds.
float foldIntoField(float x, float ballWidth) {
    const float rightmost = fieldWidth - ballWidth;
    while (x < 0 || x > rightmost) x = x < 0 ? -x : 2 * rightmost - x;
    return x;
}

void drawArrowHead(Vector2 tip, float angle) {
    for (const float side : {angle - headSpread, angle + headSpread}) {
        const Vector2 end{tip.x - headLength * cosf(side), tip.y - headLength * sinf(side)};
        DrawLineEx(tip, end, arrowThickness, arrowColour);
    }
}

// Where the falling ball meets the paddle's level: the bounce it will take there, or, when it
// misses the paddle, the point where it leaves the field.
void drawGuideArrow(const Ball& ball, const Rectangle& paddle) {
    const float sine = sinf(ball.angle);
    if (sine <= 0) return;
    const float cosine = cosf(ball.angle);
    const Rectangle& b = ball.rect;
    const float halfHeight = b.height * 0.5f;
    const float centreY = b.y + halfHeight;
    // The centre's y when the ball's bottom meets the paddle's top, and when it meets the floor.
    const float centreYAtPaddle = paddle.y - halfHeight;
    const float centreYAtFloor = floorY - halfHeight;
    // How far the ball flies to get there.
    const float toPaddle = (centreYAtPaddle - centreY) / sine;
    const float toFloor = (centreYAtFloor - centreY) / sine;
    if (toPaddle <= 0 || toFloor <= 0) return;

    const float atPaddle = foldIntoField(b.x + toPaddle * cosine, b.width) + b.width * 0.5f;
    if (paddle.x <= atPaddle && atPaddle <= paddle.x + paddle.width) {
        const float a = bounceAngle(atPaddle, paddle);
        const Vector2 from{atPaddle, centreYAtPaddle};
        const Vector2 tip{from.x + shaftLength * cosf(a), from.y + shaftLength * sinf(a)};
        DrawLineEx(from, tip, arrowThickness, arrowColour);
        drawArrowHead(tip, a);
        return;
    }
    const float landing = foldIntoField(b.x + toFloor * cosine, b.width) + b.width * 0.5f;
    const Vector2 tip{landing, centreYAtFloor};
    DrawLineEx(Vector2{landing, centreYAtFloor - shaftLength}, tip, arrowThickness, arrowColour);
    DrawLineEx(tip, Vector2{landing - downHeadX, centreYAtFloor - downHeadY}, arrowThickness, arrowColour);
    DrawLineEx(tip, Vector2{landing + downHeadX, centreYAtFloor - downHeadY}, arrowThickness, arrowColour);
}

// Each brick's fill lies inside its outline, so that no pixel of it is painted twice.
void drawBricks(const BricksState& state) {
    for (const Brick& brick : state.bricks) {
        if (brick.hitPoints == 0) continue;
        const Rectangle& r = brick.rect;
        const Rectangle inside{r.x + outlineWidth, r.y + outlineWidth, r.width - 2 * outlineWidth,
                               r.height - 2 * outlineWidth};
        DrawRectangleRec(inside, brick.hitPoints == 1 ? oneHitBrick : twoHitBrick);
        DrawRectangleLinesEx(r, outlineWidth, brickOutline);
    }
}

void drawBall(const Ball& ball) {
    const Rectangle& b = ball.rect;
    DrawCircleV(Vector2{b.x + b.width * 0.5f, b.y + b.height * 0.5f}, fminf(b.width, b.height) * 0.5f, ballColour);
}

}  // namespace

const char* statusText(const BricksState& state) {
    return TextFormat("Time: %.1f   Points: %i   Lives: %i", static_cast<double>(state.time), state.points,
                      static_cast<int>(state.lives));
}

const char* pauseText(const BricksState& state) { return TextFormat("%s\n%s", statusText(state), pauseKeys); }

void draw(const BricksState& state) {
    DrawRectangle(0, 0, canvasWidth, static_cast<int>(ceilingY), BLACK);  // the band above the ceiling
    drawPaddle(state.paddle.rect);
    drawGuideArrow(state.ball, state.paddle.rect);
    drawBricks(state);
    drawBall(state.ball);
    drawStatusLine(state.launched ? statusText(state) : restingText);
}

}  // namespace bricks
