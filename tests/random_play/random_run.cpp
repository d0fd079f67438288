#include "tests/random_play/random_run.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <raylib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

namespace randomPlay {
namespace {

constexpr long framesPerTest = 500000;  // the share of every run of the test command
constexpr long framesPerRun = 50000;
constexpr double frameTimeLimitSeconds = 2;

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Trailing characters, as in "12x", are refused along with zero and negatives. The test is
    // marked as failed but goes on with the fallback.
    if (*end != '\0' || value <= 0) {
        ADD_FAILURE() << name << " must be a positive whole number, not \"" << text << "\"";
        return fallback;
    }
    return value;
}

std::string replayCommand(uint64_t seed) {
    std::array<char, 4096> exe{};
    // readlink writes no terminator, so the string is built from the returned length; a failure
    // returns -1 and leads to the placeholder.
    const ssize_t length = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
    const std::string program = length > 0 ? std::string(exe.data(), static_cast<size_t>(length)) : "<test program>";
    // GoogleTest returns null here when no test is running, so a RandomRun has to be built inside
    // a test.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return "QUILLMOOR_RANDOM_SEED=" + std::to_string(seed) + " " + program +
           " --gtest_filter=" + test->test_suite_name() + "." + test->name();
}

struct KeyName {
    int key;
    const char* name;
};
constexpr KeyName keyNames[] = {
    {KEY_LEFT, "Left"},   {KEY_RIGHT, "Right"}, {KEY_UP, "Up"},         {KEY_DOWN, "Down"},
    {KEY_SPACE, "Space"}, {KEY_ENTER, "Enter"}, {KEY_ESCAPE, "Escape"}, {KEY_A, "A"},
    {KEY_D, "D"},         {KEY_F, "F"},         {KEY_P, "P"},
};

const char* keyName(int key) {
    for (const KeyName& k : keyNames)
        if (k.key == key) return k.name;
    return "?";
}

std::string keyList(const std::bitset<512>& keys) {
    std::string out;
    for (int key = 0; key < 512; ++key) {
        if (!keys.test(key)) continue;
        if (!out.empty()) out += ' ';
        out += keyName(key);
    }
    return "[" + out + "]";
}

std::string describeInput(const standIn::Input& in) {
    std::array<char, 256> line{};
    // snprintf cuts the text at 255 characters, so a long key list is shortened and cannot overrun
    // the buffer.
    std::snprintf(line.data(), line.size(), "frame time %.9g, pressed %s, down %s", static_cast<double>(in.frameTime),
                  keyList(in.pressed).c_str(), keyList(in.down).c_str());
    std::string out = line.data();
    // A default input is the yardstick: pointer and window size are printed only where they differ
    // from it.
    const standIn::Input plain{};
    if (in.windowMouse.x != plain.windowMouse.x || in.windowMouse.y != plain.windowMouse.y || in.leftPressed) {
        std::snprintf(line.data(), line.size(), ", pointer (%.9g, %.9g)%s", static_cast<double>(in.windowMouse.x),
                      static_cast<double>(in.windowMouse.y), in.leftPressed ? " clicked" : "");
        out += line.data();
    }
    if (in.screenWidth != plain.screenWidth || in.screenHeight != plain.screenHeight) {
        std::snprintf(line.data(), line.size(), ", window %d x %d", in.screenWidth, in.screenHeight);
        out += line.data();
    }
    if (!in.focused) out += ", unfocused";
    if (in.closeRequested) out += ", close requested";
    return out;
}

// Watches the processor time of the frame under way from a thread of its own: a frame that never
// ends cannot report itself.
class FrameWatch {
public:
    static FrameWatch& instance() {
        // Created on first use, which also starts the thread. Being static, it outlives the
        // frames, as the detached thread needs.
        static FrameWatch watch;
        return watch;
    }
    void begin(uint64_t seed, long frame, const char* replay) {
        replay_ = replay;
        seed_ = seed;
        frame_ = frame;
        startedAt_ = playerSeconds();
        // Set last: once the watching thread sees it true, the start time it compares with already
        // belongs to this frame.
        running_ = true;
    }
    void end() { running_ = false; }

private:
    FrameWatch() {
        // The clock is that of the thread constructing the watch, so frames have to run on the
        // thread that first calls instance(). Processor time does not advance while that thread
        // waits for a busy machine.
        pthread_getcpuclockid(pthread_self(), &playerClock_);
        std::thread([this] { watch(); }).detach();
    }
    double playerSeconds() const {
        timespec now{};
        clock_gettime(playerClock_, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    [[noreturn]] void watch() {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Polled every 100 ms, so an overrun is noticed a little after the limit.
            if (!running_ || playerSeconds() - startedAt_ <= frameTimeLimitSeconds) continue;
            std::fprintf(stderr, "A frame ran for over %.0f s of processor time: seed %llu, frame %ld.\nReplay: %s\n",
                         frameTimeLimitSeconds, static_cast<unsigned long long>(seed_.load()), frame_.load(),
                         replay_.load());
            // Ends the process without exit handlers or static destructors, since the thread stuck
            // in its frame is still running.
            std::_Exit(1);
        }
    }

    clockid_t playerClock_{};
    std::atomic<bool> running_{false};
    std::atomic<double> startedAt_{0};
    std::atomic<uint64_t> seed_{0};
    std::atomic<long> frame_{0};
    std::atomic<const char*> replay_{""};
};

}  // namespace

void Invariants::expect(bool holds, const char* format, ...) {
    // Keeps the first broken rule only. An empty broken_ means that all rules held, so each format
    // has to yield some text.
    if (holds || !broken_.empty()) return;
    std::array<char, 1024> text{};
    va_list args;
    va_start(args, format);
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): clang 14's analyzer misses the va_start
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    broken_ = text.data();
}

RandomRun::RandomRun(uint64_t seed, long frames)
    : seed_(seed), frames_(frames), input_(seed), replay_(replayCommand(seed)) {}

uint64_t RandomRun::beginGame() {
    ++games_;
    gameStartFrame_ = frame_;
    // Drawn from the same generator as the input, so every call shifts the input that follows and
    // is part of what a replay repeats.
    return input_.next();
}

void RandomRun::frameReady() {
    // The slot is the frame number modulo 8: frame 8 overwrites frame 0.
    recent_[static_cast<size_t>(frame_) % recentCount] = standIn::input();
    FrameWatch::instance().begin(seed_, frame_, replay_.c_str());
}

void RandomRun::frameDone(const Invariants& rules) {
    FrameWatch::instance().end();
    if (!rules.held()) {
        // Built before frame_ advances, because describeRecentFrames takes frame_ as the last
        // frame to list.
        failure_ = "seed " + std::to_string(seed_) + ", frame " + std::to_string(frame_) + " (frame " +
                   std::to_string(frame_ - gameStartFrame_) + " of game " + std::to_string(games_) +
                   "): " + rules.broken() + "\nReplay: " + replay_ + "\nThe last frames:\n" + describeRecentFrames();
    }
    ++frame_;
    standIn::nextFrame();
}

std::string RandomRun::describeRecentFrames() const {
    std::string out;
    // Frame 3 lists frames 0 to 3; frame 10 lists 3 to 10, the eight still in the ring.
    const long first = frame_ >= static_cast<long>(recentCount) ? frame_ - static_cast<long>(recentCount) + 1 : 0;
    for (long f = first; f <= frame_; ++f)
        out +=
            "  frame " + std::to_string(f) + ": " + describeInput(recent_[static_cast<size_t>(f) % recentCount]) + "\n";
    return out;
}

PlayTotals playAllRuns(const char* what, const std::function<void(RandomRun&)>& playRun) {
    std::vector<uint64_t> seeds;
    long frames = framesPerRun;
    const long onlySeed = environmentNumber("QUILLMOOR_RANDOM_SEED", 0);
    if (onlySeed > 0) {
        seeds.push_back(static_cast<uint64_t>(onlySeed));
        frames = environmentNumber("QUILLMOOR_RANDOM_FRAMES", framesPerRun);
    } else {
        const long total = environmentNumber("QUILLMOOR_RANDOM_FRAMES", framesPerTest);
        // Rounds up to whole runs: a total of 120000 gives seeds 1, 2 and 3, which is 150000
        // frames if none fails.
        for (long run = 0; run * framesPerRun < total; ++run) seeds.push_back(static_cast<uint64_t>(run + 1));
    }

    constexpr long reportedFailures = 5;
    PlayTotals totals;
    for (uint64_t seed : seeds) {
        // Comes before each run, so that keys or a window size left by one seed cannot alter the
        // next and spoil its replay.
        standIn::reset();
        RandomRun run(seed, frames);
        playRun(run);
        ++totals.runs;
        totals.frames += run.frame();
        totals.games += run.games();
        if (run.failure().empty()) continue;
        // The count goes on past the limit; only the messages stop after five.
        if (++totals.failedRuns <= reportedFailures) ADD_FAILURE() << what << ": " << run.failure();
    }
    std::printf("%s: %ld frames in %ld runs, %ld games; %ld runs broke a rule\n", what, totals.frames, totals.runs,
                totals.games, totals.failedRuns);
    return totals;
}

}  // namespace randomPlay
