// The soak: the real program under random real input for a given time, across every screen and
// game, first at its initial window size and then through random resizes. It fails when the
// program dies, stops answering input, grows its resident memory at the fixed size by more than
// the limit between the baseline and the end of that phase, or does not end with status 0 on
// the close request.
// Usage: quillmoor_soak PROGRAM SECONDS [SEED]
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/soak/memory_log.h"
#include "tests/soak/random_input.h"
#include "tests/x_driver/player.h"

namespace {

using namespace std::chrono_literals;

constexpr double growthLimitMebibytes = 1.0;
constexpr double baselineLatestSeconds = 60;  // minute one, or a third of a shorter fixed phase
constexpr double medianWindowSeconds = 5;
constexpr int fixedWidth = 768, fixedHeight = 816;  // the program's initial window size
// Mesa's software driver takes one block of 1 MiB (1028 KiB resident) for good at a random moment
// of the first minutes, during a buffer swap, whatever the input (seen with gdb: posix_memalign of
// 1 MiB in swrast_dri.so under glXSwapBuffers; seen idle on the menu too). One step of at least
// that size between two samples holds the driver's block, which is not counted as growth; what the
// step has beyond it (the same second can bring the program a few pages more) still is.
constexpr double driverBlockMebibytes = 1028.0 / 1024;
constexpr double driverBlockTolerance = 32.0 / 1024;

struct Phases {
    double fixedEnd, resizeEnd, baselineAt, reportEvery;
};

// A report needs the second after its moment, so that one every 10 s leaves 10-11 s silences,
// longer than a watcher of the test command's output allows; a long soak reports once a minute.
Phases phasesOf(double seconds) {
    const double resizing = std::max(10.0, seconds * 0.15);
    const double fixedEnd = seconds - resizing;
    return {fixedEnd, seconds, std::min(baselineLatestSeconds, fixedEnd / 3), seconds <= 600 ? 5.0 : 60.0};
}

// Thrown, so that the program is ended on the way out of main.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

class Soak {
public:
    Soak(XSession& x, RunningProgram& program, Player& player, unsigned seed, double seconds)
        : x_(x),
          program_(program),
          player_(player),
          input_(x, player, program.pid(), seed),
          random_(seed),
          phases_(phasesOf(seconds)),
          memory_(program.pid(), 1s) {
        x.screenSize(screenWidth_, screenHeight_);
    }

    void run() {
        std::printf(
            "soak: fixed window size %dx%d until %.0f s (memory baseline at %.0f s), then resizes until %.0f s\n",
            fixedWidth, fixedHeight, phases_.fixedEnd, phases_.baselineAt, phases_.resizeEnd);
        playAtFixedSize();
        resizeAtRandom();
        close();
        report();
    }

private:
    double now() const { return memory_.secondsSinceStart(); }

    void reportProgress(const char* phase) {
        while (now() >= nextReport_) {
            const std::optional<double> resident = memory_.medianBetween(nextReport_ - 1, nextReport_ + 1);
            std::printf("soak: %6.0f s  resident %7.1f MiB  (%s)\n", nextReport_, resident.value_or(0), phase);
            std::fflush(stdout);
            nextReport_ += phases_.reportEvery;
        }
    }

    void probe() {
        const auto asked = std::chrono::steady_clock::now();
        if (!player_.answersInput()) {
            if (const std::optional<int> status = program_.waitForExit(0s))
                fail("the program ended with status " + std::to_string(*status) + " at " + std::to_string(now()) +
                     " s, while it was asked to answer input; its error output:\n" + program_.errorOutput());
            const std::string picture = player_.keepPicture("soak");
            fail("the program stopped answering input at " + std::to_string(now()) + " s (its window then, " +
                 windowSize() + ": " + picture + ")");
        }
        slowestAnswer_ =
            std::max(slowestAnswer_, std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
        ++probes_;
    }

    void playUntil(double end, const char* phase) {
        while (now() < end) {
            if (!player_.running()) fail("the program ended by itself at " + std::to_string(now()) + " s");
            input_.act();
            reportProgress(phase);
        }
    }

    // Every game in turn, started from the menu; the first round short, so that every screen and
    // game has been seen before the memory baseline.
    void playAtFixedSize() {
        for (int round = 0; now() < phases_.fixedEnd; ++round) {
            for (int game = 0; game < menuEntryCount && now() < phases_.fixedEnd; ++game) {
                probe();
                if (!input_.startGame(game)) fail("game " + std::to_string(game) + " did not start");
                ++gamesStarted_;
                const double length = round == 0 ? 2 : std::uniform_real_distribution<double>(3, 10)(random_);
                playUntil(std::min(now() + length, phases_.fixedEnd), "fixed size");
            }
        }
    }

    std::string windowSize() {
        int w = 0, h = 0;
        x_.size(player_.window(), w, h);
        return std::to_string(w) + "x" + std::to_string(h);
    }

    void resizeTo(int width, int height) {
        if (!player_.resizeTo(width, height))
            fail("the window did not take the size " + std::to_string(width) + "x" + std::to_string(height) +
                 " (it is " + windowSize() + ")");
    }

    // Sizes from one pixel to beyond the display; every few, one large enough to read, where the
    // program must still answer.
    void resizeAtRandom() {
        std::uniform_int_distribution<int> coin(0, 3);
        for (int resize = 1; now() < phases_.resizeEnd; ++resize) {
            const bool beyond = coin(random_) == 0;
            const int width = std::uniform_int_distribution<int>(1, beyond ? 3 * screenWidth_ : screenWidth_)(random_);
            const int height =
                std::uniform_int_distribution<int>(1, beyond ? 3 * screenHeight_ : screenHeight_)(random_);
            resizeTo(width, height);
            playUntil(std::min(now() + std::uniform_real_distribution<double>(0.5, 3)(random_), phases_.resizeEnd),
                      "resizing");
            if (resize % 5 == 0) {
                resizeTo(std::uniform_int_distribution<int>(512, screenWidth_)(random_),
                         std::uniform_int_distribution<int>(544, screenHeight_)(random_));
                probe();
            }
            ++resizes_;
        }
    }

    void close() {
        resizeTo(fixedWidth, fixedHeight);
        probe();
        x_.requestClose(player_.window());
        const std::optional<int> status = program_.waitForExit(15s);
        if (!status) fail("the program did not end within 15 s of the close request");
        if (*status != 0) fail("the program ended with status " + std::to_string(*status) + " on the close request");
        const std::string errors = program_.errorOutput();
        if (!errors.empty()) std::printf("soak: the program's error output:\n%s\n", errors.c_str());
    }

    // The first rise between two consecutive samples in [from, to] that can hold the driver's
    // block: the later sample, and the rise.
    std::optional<std::pair<MemorySample, double>> driverBlockStep(double from, double to) const {
        const std::vector<MemorySample> samples = memory_.samples();
        for (size_t i = 1; i < samples.size(); ++i) {
            const double rise = samples[i].mebibytes - samples[i - 1].mebibytes;
            if (samples[i - 1].seconds >= from && samples[i].seconds <= to &&
                rise >= driverBlockMebibytes - driverBlockTolerance)
                return std::pair{samples[i], rise};
        }
        return std::nullopt;
    }

    void report() {
        const double from = phases_.baselineAt - medianWindowSeconds, end = phases_.fixedEnd;
        const std::optional<double> baseline = memory_.medianBetween(from, phases_.baselineAt);
        const std::optional<double> last = memory_.medianBetween(end - medianWindowSeconds, end);
        if (!baseline || !last) fail("no memory samples around the baseline or the end of the fixed-size phase");
        double lowest = 1e9, highest = 0;
        for (const MemorySample& sample : memory_.samples()) {
            if (sample.seconds < end) continue;
            lowest = std::min(lowest, sample.mebibytes);
            highest = std::max(highest, sample.mebibytes);
        }
        std::printf(
            "soak: input: %ld taps, %ld holds, %ld chords, %ld pointer moves, %ld clicks, %ld focus changes, "
            "%ld stalls; %d games started, %d resizes, %d answers to input (slowest %.2f s)\n",
            input_.count(InputKind::Tap), input_.count(InputKind::Hold), input_.count(InputKind::Chord),
            input_.count(InputKind::Move), input_.count(InputKind::Click), input_.count(InputKind::FocusAway),
            input_.count(InputKind::Stall), gamesStarted_, resizes_, probes_, slowestAnswer_);
        std::printf("soak: resident memory while resizing: %.1f to %.1f MiB (not held to the limit)\n", lowest,
                    highest);
        const auto block = driverBlockStep(from, end);
        if (block)
            std::printf("soak: not counted: %.0f KiB of a step of %.0f KiB at %.0f s, the GL driver's one-time block\n",
                        driverBlockMebibytes * 1024, block->second * 1024, block->first.seconds);
        const double growth = *last - *baseline - (block ? driverBlockMebibytes : 0);
        std::printf(
            "soak: resident memory at %dx%d: %.1f MiB at %.0f s, %.1f MiB at %.0f s (medians over %.0f s): "
            "growth %.2f MiB, at most %.1f allowed\n",
            fixedWidth, fixedHeight, *baseline, phases_.baselineAt, *last, end, medianWindowSeconds, growth,
            growthLimitMebibytes);
        if (growth > growthLimitMebibytes) fail("resident memory grew by more than the limit at a fixed window size");
        std::printf("soak: passed: alive and answering throughout, status 0 on the close request\n");
    }

    XSession& x_;
    RunningProgram& program_;
    Player& player_;
    RandomInput input_;
    std::mt19937 random_;
    Phases phases_;
    MemoryLog memory_;
    double nextReport_ = 0;
    double slowestAnswer_ = 0;
    int probes_ = 0, gamesStarted_ = 0, resizes_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM SECONDS [SEED]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[2]);
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : std::random_device{}();
    std::printf("soak: %s for %.0f s, seed %u\n", argv[1], seconds, seed);
    try {
        if (seconds < 20) fail("a soak needs at least 20 seconds");
        XSession x;
        RunningProgram program(argv[1]);
        Player player(x, program, 10s);
        if (!player.waitForMenu()) fail("the menu never appeared");
        Soak(x, program, player, seed, seconds).run();
    } catch (const std::exception& failure) {
        std::printf("soak: FAILED: %s\n", failure.what());
        return 1;
    }
    return 0;
}
