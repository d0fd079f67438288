// A paddle-following player for scripted games. It aims every resting ball at random within the
// aiming range and launches it; in play it steers the paddle's centre under the ball, offset by
// an amount drawn anew for every fall, so that the ball leaves the paddle at varied angles. It
// reads only the record and acts only through keys, as a player would.
#pragma once

#include <cstdint>

#include "games/bricks/bricks.h"
#include "util/game_random.h"

namespace bricksReport {

class ReportBot {
public:
    explicit ReportBot(uint64_t seed);
    // Sets the stand-in's keys for the frame about to run.
    void chooseKeys(const bricks::BricksState& state);

private:
    void aimAndLaunch(const bricks::BricksState& state);
    void steer(const bricks::BricksState& state);

    GameRandom random_{};
    float restingTarget_ = -1;  // paddle x to nudge to before the launch; negative: not chosen yet
    float aimOffset_ = 0;       // ball centre minus paddle centre that the bot aims for
    bool wasFalling_ = false;
};

}  // namespace bricksReport
