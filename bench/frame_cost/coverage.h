// How many canvas pixels a frame covers with shapes and text over its clear: the part of a
// frame's work that a software rasteriser has and the bare floor, which only clears, has not.
#pragma once

#include "bench/frame_cost/scene.h"

namespace frameCost {

// Plays the scene's first frame once with the stand-in recording, then restores the scene.
double coveredPixels(Scene& scene);

}  // namespace frameCost
