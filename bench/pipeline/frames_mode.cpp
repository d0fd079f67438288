// The collection's frame rate beside the floor's, screen by screen. Both programs run on the
// same cores, one at a time: the one not measured is stopped, and a game is paused with P
// before its program is stopped, so that no game clock jumps. On each screen the two take
// short windows in quick alternation, pair after pair, the order changing every pair: this
// machine's speed drifts by tens of per cent within seconds, and a pair taken close together
// shares most of that drift, so that the pairs' ratios can be judged with a confidence bound.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/pipeline/machine.h"
#include "bench/pipeline/modes.h"
#include "bench/pipeline/spread.h"
#include "bench/pipeline/subject.h"
#include "tests/x_driver/process_memory.h"

namespace pipeline {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds settle{0.4};  // after a change of screen or program, before counting
constexpr double fpsGoal = 0.95;
constexpr double cpuGoal = 1.05;
// Pairs a screen is measured on before it is renewed: some 15 s of play, in which Tetromino Drop's
// stack grows by three or four pieces, far from the top.
constexpr int pairsBeforeRenewal = 8;

struct Sample {
    double fps, cpuMsPerFrame, residentMiB, serverCpuMsPerFrame;
};

struct Series {
    Spread fps, cpu, resident, server;
    void add(const Sample& s) {
        fps.add(s.fps);
        cpu.add(s.cpuMsPerFrame);
        resident.add(s.residentMiB);
        server.add(s.serverCpuMsPerFrame);
    }
};

// Real is the collection's, floor the floor's in the same pair; ratios of those pairs.
struct ScreenFigures {
    Series real, floor;
    Spread fpsRatio, cpuRatio, residentRatio;
    std::string loadAverage;  // while its pairs were taken
};

std::string statusText(int status) {
    constexpr int signalled = 128;  // RunningProgram's status of a program a signal ended
    if (status > signalled) return "killed by signal " + std::to_string(status - signalled);
    return "exit status " + std::to_string(status);
}

// A program that has ended draws no more frames: the run stops there, naming it and the screen.
void expectRunning(Subject& subject, Screen screen) {
    if (const std::optional<int> status = subject.ended())
        throw std::runtime_error("the " + subject.name() + " died (" + statusText(*status) + ") on the screen \"" +
                                 describe(screen) + "\"");
}

// One window of the program shown now. Its figures hold only while the program runs and presents
// frames in it; otherwise the run stops there, naming the program and the screen, instead of
// going on to ratios of frames that were never drawn.
Sample measure(FrameWatch& watch, Subject& subject, Screen screen, const Options& options) {
    watch.countFrames(std::chrono::duration_cast<std::chrono::steady_clock::duration>(settle));
    const auto span = std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(options.seconds));
    const pid_t pid = subject.pid();
    const uint64_t cpuBefore = cpuNanoseconds(pid);
    const uint64_t serverBefore = options.serverPid ? cpuNanoseconds(*options.serverPid) : 0;
    const auto started = std::chrono::steady_clock::now();
    const int frames = watch.countFrames(span);
    const double elapsed = Seconds(std::chrono::steady_clock::now() - started).count();
    const uint64_t cpuAfter = cpuNanoseconds(pid);
    const uint64_t serverAfter = options.serverPid ? cpuNanoseconds(*options.serverPid) : 0;
    const double residentMiB = residentMebibytes(pid).value_or(0);
    expectRunning(subject, screen);
    if (frames == 0) {
        char window[32];
        std::snprintf(window, sizeof window, "%g s", options.seconds);
        throw std::runtime_error("the " + subject.name() + " presented no frame in a window of " + window +
                                 " on the screen \"" + describe(screen) + "\"");
    }
    const double perFrame = 1e-6 / frames;
    return Sample{frames / elapsed, static_cast<double>(cpuAfter - cpuBefore) * perFrame, residentMiB,
                  static_cast<double>(serverAfter - serverBefore) * perFrame};
}

class Turns {
public:
    Turns(const Options& options, FrameWatch& watch, XSession& session)
        : options_(options),
          watch_(watch),
          real_("collection", options.program, menuPicture, watch, session),
          floor_("floor", options.floor, floorPicture, watch, session),
          screens_(session, watch) {}

    // Both programs started, the collection on its menu; their pids printed, for a look at them.
    void start() {
        if (!real_.start() || !floor_.start())
            throw std::runtime_error("the programs did not start and show their first frames");
        floor_.hold();
        real_.show();
        require(waitFor([&] { return screens_.showsMenu(); }), Screen::Menu, "the collection did not show its menu");
        std::printf("pids: collection %d, floor %d\n", static_cast<int>(real_.pid()), static_cast<int>(floor_.pid()));
    }

    // A step of the way through the screens that failed stops the run, naming a program that has
    // died on the way before the step.
    void require(bool done, Screen screen, const std::string& failed) {
        if (done) return;
        expectRunning(real_, screen);
        expectRunning(floor_, screen);
        throw std::runtime_error(failed);
    }

    // One pair on the screen the collection shows: the collection and the floor, one after the other.
    void measurePair(Screen screen, bool floorFirst, ScreenFigures& figures) {
        const std::string pausing = "pausing or resuming \"" + describe(screen) + "\" failed";
        Sample real{}, floor{};
        if (!floorFirst) real = measure(watch_, real_, screen, options_);
        if (isPlaying(screen)) require(screens_.pause(), screen, pausing);
        real_.hold();
        floor_.show();
        floor = measure(watch_, floor_, screen, options_);
        floor_.hold();
        real_.show();
        if (isPlaying(screen)) require(screens_.resume(), screen, pausing);
        if (floorFirst) real = measure(watch_, real_, screen, options_);
        figures.real.add(real);
        figures.floor.add(floor);
        figures.fpsRatio.add(real.fps / floor.fps);
        figures.cpuRatio.add(real.cpuMsPerFrame / floor.cpuMsPerFrame);
        figures.residentRatio.add(real.residentMiB / floor.residentMiB);
    }

    CollectionScreens& screens() { return screens_; }
    void close() {
        real_.close();
        floor_.close();
    }

private:
    const Options& options_;
    FrameWatch& watch_;
    Subject real_, floor_;
    CollectionScreens screens_;
};

bool measured(const Options& options, Screen screen) {
    return std::ranges::find(options.screens, screen) != options.screens.end();
}

// A goal counts as met only when the worse end of the ratio's interval clears it, and as missed
// only when its better end does not; in between the run has not told.
const char* judged(bool worseEndClears, bool betterEndClears) {
    if (worseEndClears) return "met";
    return betterEndClears ? "open" : "missed";
}

std::string verdict(const ScreenFigures& f) {
    const auto fps = f.fpsRatio.interval();
    const auto cpu = f.cpuRatio.interval();
    if (!fps || !cpu) return "too few pairs for a verdict";
    if (fps->low >= fpsGoal && cpu->high <= cpuGoal) return "met";
    return std::string("fps ") + judged(fps->low >= fpsGoal, fps->high >= fpsGoal) + ", CPU " +
           judged(cpu->high <= cpuGoal, cpu->low <= cpuGoal);
}

void printTable(const Options& options, const std::map<Screen, ScreenFigures>& figures) {
    std::printf(
        "\n| screen | fps | floor fps | fps ratio [95 %%] | CPU ms/frame | floor CPU ms/frame | CPU ratio [95 %%] | "
        "RSS MiB | floor RSS MiB | RSS ratio |%s load average | goals |\n",
        options.serverPid ? " X server CPU ms/frame (collection / floor) |" : "");
    std::printf("|---|---|---|---|---|---|---|---|---|---|%s---|---|\n", options.serverPid ? "---|" : "");
    for (const auto& [screen, f] : figures) {
        std::string server;
        if (options.serverPid) server = " " + f.real.server.text(2) + " / " + f.floor.server.text(2) + " |";
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |%s %s | %s |\n", describe(screen).c_str(),
                    f.real.fps.text(1).c_str(), f.floor.fps.text(1).c_str(), f.fpsRatio.intervalText(2).c_str(),
                    f.real.cpu.text(2).c_str(), f.floor.cpu.text(2).c_str(), f.cpuRatio.intervalText(2).c_str(),
                    f.real.resident.text(1).c_str(), f.floor.resident.text(1).c_str(), f.residentRatio.text(2).c_str(),
                    server.c_str(), f.loadAverage.c_str(), verdict(f).c_str());
    }
    std::printf(
        "\nPer screen %d pairs of %.1f s windows, the order changing every pair. fps and CPU: median "
        "(smallest–largest) of the windows; ratios: the collection's over the floor's in the same pair, "
        "median [95 %% interval of the median, from the sign test]. Load average: the 1-minute figure as "
        "the screen's pairs began and ended. Goals: fps ratio at least %.2f and CPU ratio at most %.2f, "
        "each met only when the interval's worse end clears it, missed only when its better end does not, "
        "open otherwise.\n",
        options.pairs, options.seconds, fpsGoal, cpuGoal);
}

std::string oneMinuteLoad() {
    const std::string all = loadAverage();
    return all.substr(0, all.find(' '));
}

}  // namespace

int measureFrames(const Options& options) {
    FrameWatch watch;
    XSession session;
    std::map<Screen, ScreenFigures> figures;
    Turns turns(options, watch, session);
    turns.start();
    for (Screen screen : allScreens) {
        turns.require(turns.screens().advanceTo(screen), screen,
                      "the collection did not reach the screen \"" + describe(screen) + "\"");
        if (measured(options, screen)) {
            ScreenFigures& f = figures[screen];
            const std::string loadBefore = oneMinuteLoad();
            std::printf("%s: %d pairs, load average %s\n", describe(screen).c_str(), options.pairs,
                        loadAverage().c_str());
            std::fflush(stdout);
            for (int pair = 0; pair < options.pairs; ++pair) {
                if (pair > 0 && pair % pairsBeforeRenewal == 0)
                    turns.require(turns.screens().renew(screen), screen,
                                  "\"" + describe(screen) + "\" could not be renewed");
                turns.measurePair(screen, pair % 2 == 1, f);
            }
            f.loadAverage = loadBefore + " to " + oneMinuteLoad();
        }
        if (screen == options.screens.back()) break;
    }
    turns.close();
    printTable(options, figures);
    std::printf("load average at the end: %s\n", loadAverage().c_str());
    return 0;
}

}  // namespace pipeline
