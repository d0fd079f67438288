// The busy moments that the frame-cost benchmarks replay, each reached once, from a known seed,
// by scripted play, the first time it is asked for.
#pragma once

#include <cstdint>

#include "bench/frame_cost/scene.h"

namespace frameCost {

Scene& menuScene();
Scene& snakeScene(uint64_t length);  // on the round trip, obstacles cleared
Scene& tetrominoHalfFullScene();
Scene& bricksAllBricksScene();  // in flight, no brick hit yet
Scene& bricksFastBallScene();   // more than 4 pixels a frame
Scene& pillsScene();
Scene& pausedScene();    // over Snake at 100 cells
Scene& gameOverScene();  // Snake, crashed

}  // namespace frameCost
