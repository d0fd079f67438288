// The collection's frame rate beside the floor's, screen by screen. Both programs run on the
// same cores, one at a time: the one not measured is stopped, and a game is paused with P
// before its program is stopped, so that no game clock jumps.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "bench/pipeline/machine.h"
#include "bench/pipeline/modes.h"
#include "bench/pipeline/process_stats.h"
#include "bench/pipeline/spread.h"
#include "bench/pipeline/subject.h"
#include "tests/x_driver/process_memory.h"

namespace pipeline {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds settle{0.4};  // after a change of screen or program, before counting
constexpr double fpsGoal = 0.95;
constexpr double cpuGoal = 1.05;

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

// Real is the collection's, floor the floor's in the same turn; ratios of those pairs.
struct ScreenFigures {
    Series real, floor;
    Spread fpsRatio, cpuRatio, residentRatio;
};

Sample measure(FrameWatch& watch, pid_t pid, const Options& options) {
    watch.countFrames(std::chrono::duration_cast<std::chrono::steady_clock::duration>(settle));
    const auto span = std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(options.seconds));
    const uint64_t cpuBefore = cpuNanoseconds(pid);
    const uint64_t serverBefore = options.serverPid ? cpuNanoseconds(*options.serverPid) : 0;
    const auto started = std::chrono::steady_clock::now();
    const int frames = watch.countFrames(span);
    const double elapsed = Seconds(std::chrono::steady_clock::now() - started).count();
    const uint64_t cpuAfter = cpuNanoseconds(pid);
    const uint64_t serverAfter = options.serverPid ? cpuNanoseconds(*options.serverPid) : 0;
    const double perFrame = frames > 0 ? 1e-6 / frames : 0;
    return Sample{frames / elapsed, static_cast<double>(cpuAfter - cpuBefore) * perFrame,
                  residentMebibytes(pid).value_or(0), static_cast<double>(serverAfter - serverBefore) * perFrame};
}

class Turns {
public:
    Turns(const Options& options, FrameWatch& watch, XSession& session)
        : options_(options),
          watch_(watch),
          real_("collection", options.program, menuPicture, watch, session),
          floor_("floor", options.floor, floorPicture, watch, session),
          screens_(session, watch) {}

    bool start() {
        if (!real_.start() || !floor_.start()) return false;
        floor_.hold();
        real_.show();
        return waitFor([&] { return screens_.showsMenu(); });
    }

    // Measures the collection on the screen it shows and the floor in the same turn.
    bool measureScreen(Screen screen, bool floorFirst, ScreenFigures& figures) {
        Sample real{}, floor{};
        if (!floorFirst) real = measure(watch_, real_.pid(), options_);
        if (isPlaying(screen) && !screens_.pause()) return false;
        real_.hold();
        floor_.show();
        floor = measure(watch_, floor_.pid(), options_);
        floor_.hold();
        real_.show();
        if (isPlaying(screen) && !screens_.resume()) return false;
        if (floorFirst) real = measure(watch_, real_.pid(), options_);
        figures.real.add(real);
        figures.floor.add(floor);
        figures.fpsRatio.add(real.fps / floor.fps);
        figures.cpuRatio.add(real.cpuMsPerFrame / floor.cpuMsPerFrame);
        figures.residentRatio.add(real.residentMiB / floor.residentMiB);
        return true;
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

const char* verdict(bool fpsMet, bool cpuMet) {
    if (fpsMet && cpuMet) return "met";
    if (fpsMet) return "CPU missed";
    return cpuMet ? "fps missed" : "fps and CPU missed";
}

void printTable(const Options& options, const std::map<Screen, ScreenFigures>& figures) {
    std::printf(
        "\n| screen | fps | floor fps | fps ratio | CPU ms/frame | floor CPU ms/frame | CPU ratio | RSS MiB | "
        "floor RSS MiB | RSS ratio |%s goals |\n",
        options.serverPid ? " X server CPU ms/frame (collection / floor) |" : "");
    std::printf("|---|---|---|---|---|---|---|---|---|---|%s---|\n", options.serverPid ? "---|" : "");
    for (const auto& [screen, f] : figures) {
        const bool fpsMet = f.fpsRatio.median() >= fpsGoal;
        const bool cpuMet = f.cpuRatio.median() <= cpuGoal;
        std::string server;
        if (options.serverPid) server = " " + f.real.server.text(2) + " / " + f.floor.server.text(2) + " |";
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |%s %s |\n", describe(screen).c_str(),
                    f.real.fps.text(1).c_str(), f.floor.fps.text(1).c_str(), f.fpsRatio.text(2).c_str(),
                    f.real.cpu.text(2).c_str(), f.floor.cpu.text(2).c_str(), f.cpuRatio.text(2).c_str(),
                    f.real.resident.text(1).c_str(), f.floor.resident.text(1).c_str(), f.residentRatio.text(2).c_str(),
                    server.c_str(), verdict(fpsMet, cpuMet));
    }
    std::printf(
        "\nMedian (smallest–largest) of %d turns of %.1f s each; ratios are the collection's over the floor's "
        "in the same turn. Goals: fps ratio at least %.2f, CPU ratio at most %.2f.\n",
        options.repetitions, options.seconds, fpsGoal, cpuGoal);
}

}  // namespace

int measureFrames(const Options& options) {
    FrameWatch watch;
    XSession session;
    std::map<Screen, ScreenFigures> figures;
    for (int turn = 0; turn < options.repetitions; ++turn) {
        std::printf("turn %d of %d, load average %s\n", turn + 1, options.repetitions, loadAverage().c_str());
        std::fflush(stdout);
        Turns turns(options, watch, session);
        if (!turns.start()) {
            std::fprintf(stderr, "pipeline: the programs did not start and show their first frames\n");
            return 1;
        }
        for (Screen screen : allScreens) {
            if (!turns.screens().advanceTo(screen)) {
                std::fprintf(stderr, "pipeline: the collection did not reach the screen \"%s\"\n",
                             describe(screen).c_str());
                return 1;
            }
            const bool last = screen == options.screens.back();
            if (measured(options, screen) && !turns.measureScreen(screen, turn % 2 == 1, figures[screen])) {
                std::fprintf(stderr, "pipeline: pausing or resuming \"%s\" failed\n", describe(screen).c_str());
                return 1;
            }
            if (last) break;
        }
        turns.close();
    }
    printTable(options, figures);
    std::printf("load average at the end: %s\n", loadAverage().c_str());
    return 0;
}

}  // namespace pipeline
