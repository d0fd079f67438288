// Follows every touch of the ball on a brick, seen at frame ends: a touch begins when a live
// brick is hit or overlapped and lasts while the ball's rectangle overlaps the brick's and the
// brick stands. It counts two-hit bricks that lose both points within one touch, and touches
// that hit the brick and yet let the ball leave in the vertical direction it came with.
//
// Seen only at frame ends, a long frame hides what the ball did within it: it may leave a
// brick and come back, or bounce off the ceiling before it gets there. So both points lost in
// one frame are shown apart, and a touch that begins in a hitch frame is not judged for its
// direction, only counted.
#pragma once

#include <array>

#include "games/bricks/bricks.h"
#include "tools/bricks_report/count.h"

namespace bricksReport {

struct TouchFigures {
    Count destroyedByOneTouch;       // of the two-hit bricks destroyed
    int64_t bothHitsInOneFrame = 0;  // of those: both points lost within a single frame
    Count flewStraightOn;            // of the touches that hit a brick
    int64_t begunInHitch = 0;        // touches that hit a brick, left out of flewStraightOn
};

class TouchTally {
public:
    explicit TouchTally(TouchFigures& figures) : figures_(figures) {}
    void beginGame(const bricks::BricksState& state);
    void afterFrame(const bricks::BricksState& before, const bricks::BricksState& after, bool hitchFrame);

private:
    struct Touch {
        bool active;
        bool cameDown;  // the ball's vertical direction before the frame in which the touch began
        bool begunInHitch;
        int hits;
    };
    TouchFigures& figures_;
    std::array<int, bricks::brickCount> hitPointsAtStart_{};
    std::array<Touch, bricks::brickCount> touches_{};
};

}  // namespace bricksReport
