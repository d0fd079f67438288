// Scripted Tetromino Drop play that builds the stack up instead of clearing it: every piece goes
// where it lies lowest and leaves the fewest holes, and the rightmost column is kept free, so
// that no row ever fills.
#pragma once

#include "bench/frame_cost/scene.h"
#include "games/tetromino/tetromino.h"

namespace frameCost {

// One key toward the chosen place of the falling piece; the hard drop only when `hardDrop`.
ScriptedFrame stackerInput(const tetromino::TetrominoState& state, bool hardDrop);

// Board rows, counted from the bottom, up to the highest that holds a block.
int stackHeight(const tetromino::Board& board);
int blocksOn(const tetromino::Board& board);

}  // namespace frameCost
