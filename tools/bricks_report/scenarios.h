// Single balls put in play where a long frame matters, many times over with random positions,
// angles and speeds: a fast ball falling onto a still paddle at 1/60 s, and a ball rising from
// just under the full wall through one 0.5 s frame.
#pragma once

#include "tools/bricks_report/count.h"

namespace bricksReport {

struct FastFallFigures {
    float slowest, fastest;  // pixels per second
    Count missed;
};
FastFallFigures fastBallsAtSixtyFps(int balls);

struct RisingFigures {
    float slowest, fastest;  // pixels per second
    Count firstRowHit;       // the bottom row, the first one in any rising ball's path
    Count deeperRowHitOnly;  // a brick was hit, but none of the bottom row
    Count carriedThrough;    // no brick hit at all
};
RisingFigures risingBallInHalfSecondFrame(int balls);

}  // namespace bricksReport
