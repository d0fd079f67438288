// Holds the way frames are counted against the truth: the floor counts the frames it presents
// itself and prints the number when it ends; the count seen from outside must be the same.
#include <cstdio>
#include <string>

#include "bench/pipeline/modes.h"
#include "bench/pipeline/subject.h"

namespace pipeline {
namespace {

using std::chrono::milliseconds;

std::optional<long> ownCount(const std::string& errorOutput) {
    long frames = 0;
    const size_t at = errorOutput.find("floor: ");
    if (at == std::string::npos || std::sscanf(errorOutput.c_str() + at, "floor: %ld frames", &frames) != 1)
        return std::nullopt;
    return frames;
}

}  // namespace

int checkCounting(const Options& options) {
    FrameWatch watch;
    XSession session;
    int failures = 0;
    for (int turn = 0; turn < options.repetitions; ++turn) {
        Subject floor("floor", options.floor, floorPicture, watch, session);
        const std::optional<FirstShown> first = floor.start();
        if (!first) {
            std::fprintf(stderr, "counting: the floor showed no first frame\n");
            return 1;
        }
        int counted = 1 + first->uncertain;  // the first frame with a picture, and any that came with it
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<milliseconds>(std::chrono::duration<double>(options.seconds));
        while (std::chrono::steady_clock::now() < end)
            if (watch.nextFrame(milliseconds(50))) ++counted;
        // The close request ends the loop after the frame under way, which is presented too.
        const int status = floor.close();
        while (watch.nextFrame(milliseconds(200))) ++counted;
        watch.unwatch();
        const std::optional<long> own = ownCount(floor.errorOutput());
        const bool same = own && *own == counted;
        failures += !same;
        std::printf("turn %d: counted from outside %d frames, the floor's own count %s (exit status %d): %s\n",
                    turn + 1, counted, own ? std::to_string(*own).c_str() : "missing", status,
                    same ? "the same" : "DIFFERENT");
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace pipeline
