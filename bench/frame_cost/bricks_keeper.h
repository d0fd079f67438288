// Scripted Bricks & Paddle play: the paddle goes to where the falling ball will reach its level
// and meets it off-centre, by turns to the left and to the right, so that the ball flies at an
// angle and works its way through the wall; a resting ball is launched at once.
#pragma once

#include "bench/frame_cost/scene.h"
#include "games/bricks/bricks.h"

namespace frameCost {

class BricksKeeper {
public:
    ScriptedFrame input(const bricks::BricksState& state);

private:
    float aim_ = 1;  // which side of the paddle meets the ball next: +1 or -1
    bool wasFalling_ = false;
};

int bricksLeft(const bricks::BricksState& state);

}  // namespace frameCost
