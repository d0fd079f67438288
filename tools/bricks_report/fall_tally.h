// Finds the frames in which a falling ball reaches the paddle's top: the ball starts the frame
// below the wall, moving down, with its bottom at or above the paddle's top, and the straight
// path of this frame's travel (frame time times speed) takes its bottom past that line with
// the ball's whole width over the paddle, clear of the side edges. The paddle is the one
// after the frame, since it moves before the ball. Each such fall ends caught (a paddle point)
// or lost (a life gone), in that frame or a later one.
#pragma once

#include "games/bricks/bricks.h"
#include "tools/bricks_report/count.h"

namespace bricksReport {

// Faster than this, a ball falls more than the paddle's 16-pixel catching band in a 1/60 s frame.
inline constexpr float fastBallSpeed = 970;
// Frames longer than this count as hitches.
inline constexpr float hitchFrameTime = 0.05f;

struct FallFigures {
    Count lostInSteadyFrames;  // falls that began in a frame of the setting's steady rate
    Count lostAfterHitch;      // falls that began in a hitch frame
    Count lostWhenFast;        // falls of a ball faster than fastBallSpeed, in any frame
};

class FallTally {
public:
    explicit FallTally(FallFigures& figures) : figures_(figures) {}
    void beginGame() { pending_ = pendingFast_ = nullptr; }
    void afterFrame(const bricks::BricksState& before, const bricks::BricksState& after, float frameTime);

private:
    FallFigures& figures_;
    // A fall not yet caught or lost, and where its outcome is counted.
    Count* pending_ = nullptr;
    Count* pendingFast_ = nullptr;
};

}  // namespace bricksReport
