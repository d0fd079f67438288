// A share of events, as the report prints it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "util/game_random.h"

namespace bricksReport {

// Tallies yes-or-no outcomes and prints the share of hits, so 3 hits in 8 events read "37.5 % (3
// of 8)"; with no events it avoids dividing by zero.
struct Count {
    int64_t hits = 0;
    int64_t of = 0;

    void add(bool hit) {
        hits += hit ? 1 : 0;
        ++of;
    }
    std::string text() const {
        char buffer[64];
        if (of == 0) {
            std::snprintf(buffer, sizeof buffer, "none seen");
        } else {
            std::snprintf(buffer, sizeof buffer, "%.1f %% (%lld of %lld)",
                          100.0 * static_cast<double>(hits) / static_cast<double>(of), static_cast<long long>(hits),
                          static_cast<long long>(of));
        }
        return buffer;
    }
};

// Uniform in [lo, hi].
inline float uniform(GameRandom& random, float lo, float hi) {
    // The top 24 bits convert to float exactly, so unit stays below 1; rounding in the sum can
    // still reach hi.
    const float unit = static_cast<float>(random.next() >> 40) / static_cast<float>(1 << 24);
    return lo + (hi - lo) * unit;
}

}  // namespace bricksReport
