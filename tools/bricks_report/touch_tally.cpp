/*
 * Keeps one touch record per brick and updates it by comparing hit points and overlap across each
 * frame. beginGame must run before a game's first frame: it stores the starting hit points and
 * drops touches left open by the last game.
 */
#include "tools/bricks_report/touch_tally.h"

#include <cmath>

namespace bricksReport {
namespace {

bool movingDown(const bricks::Ball& ball) { return std::sin(ball.angle) > 0; }

}  // namespace

void TouchTally::beginGame(const bricks::BricksState& state) {
    for (int i = 0; i < bricks::brickCount; ++i) {
        hitPointsAtStart_[i] = state.bricks[i].hitPoints;
        touches_[i] = Touch{false, false, false, 0};
    }
}

void TouchTally::afterFrame(const bricks::BricksState& before, const bricks::BricksState& after, bool hitchFrame) {
    for (int i = 0; i < bricks::brickCount; ++i) {
        const bricks::Brick& was = before.bricks[i];
        const bricks::Brick& is = after.bricks[i];
        const int hits = was.hitPoints - is.hitPoints;
        const bool overlapping = CheckCollisionRecs(is.rect, after.ball.rect);
        Touch& touch = touches_[i];
        // A hit without overlap at the frame's end still opens a touch, which then closes in this
        // same call. Requiring hit points keeps the ball from touching destroyed bricks.
        if (!touch.active && (hits > 0 || (overlapping && was.hitPoints > 0)))
            touch = Touch{true, movingDown(before.ball), hitchFrame, 0};
        if (!touch.active) continue;
        touch.hits += hits;
        // One point lost in each of two separate touches leaves touch.hits at 1, so that brick
        // counts as destroyed but not by one touch.
        if (hits > 0 && is.hitPoints == 0 && hitPointsAtStart_[i] == 2) {
            figures_.destroyedByOneTouch.add(touch.hits == 2);
            if (hits == 2) ++figures_.bothHitsInOneFrame;
        }
        // A destroyed brick is gone: its touch ends with it.
        if (!overlapping || is.hitPoints == 0) {
            if (touch.hits > 0 && touch.begunInHitch) {
                ++figures_.begunInHitch;
            } else if (touch.hits > 0) {
                figures_.flewStraightOn.add(movingDown(after.ball) == touch.cameDown);
            }
            touch.active = false;
        }
    }
}

}  // namespace bricksReport
