// The measurements the pipeline driver takes, each in one run.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/pipeline/collection_screens.h"

namespace pipeline {

struct Options {
    std::string program;          // the collection
    std::string floor;            // the bare raylib program beside it
    int repetitions = 5;          // start-ups of `latency`, runs of `counting`
    int pairs = 20;               // windows of the collection and the floor a screen, by `frames`
    double seconds = 1;           // of each frame-rate window
    int presses = 5;              // key presses a program each turn of `latency`; a key's latency varies within a frame
    std::vector<Screen> screens;  // measured by `frames`; every screen by default
    std::optional<pid_t> serverPid;  // the X server's, when known, for its CPU per frame
};

// Frames per second, CPU per frame and resident memory of the collection on every screen and
// of the floor, measured in alternating pairs, with their ratios and the ratios' 95 % intervals.
// Throws, naming the program and the screen, when one of the two has died or presents no frame
// in a window.
int measureFrames(const Options& options);
// Start-up to the first frame that shows the menu, and a key press to the first frame that
// shows its effect, for the collection and the floor by turns.
int measureLatency(const Options& options);
// Checks the way frames are counted: the count seen from outside against the floor's own.
int checkCounting(const Options& options);

}  // namespace pipeline
