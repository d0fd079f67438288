// What the collection's own code costs a frame, with raylib replaced by the stand-in (recording
// off, so that it only counts calls): whole frames of every screen in a busy state, and Snake's
// update and draw apart, at growing lengths.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/frame_cost/budget_reporter.h"
#include "bench/frame_cost/coverage.h"
#include "bench/frame_cost/scenes.h"

namespace {

using benchmark::Counter;
using frameCost::Scene;

bool anyFailed = false;

bool reached(benchmark::State& st, const Scene& scene) {
    if (scene.failure.empty()) return true;
    anyFailed = true;
    // Google Benchmark before 1.8 (Debian 12's) takes only a C string.
    st.SkipWithError(scene.failure.c_str());  // NOLINT(readability-redundant-string-cstr)
    return false;
}

void reportFacts(benchmark::State& st, const Scene& scene, unsigned long long calls) {
    st.counters["raylib_calls"] = Counter(static_cast<double>(calls), Counter::kAvgIterations);
    for (const auto& [name, value] : scene.facts) st.counters[name] = value;
}

// One benchmark iteration is one frame of the scene's script, over and over; going back to the
// scene's start once a script has run out copies one game record (a few kilobytes), a few
// nanoseconds a frame at most.
template <typename Step>
void replay(benchmark::State& st, Scene& scene, Step step) {
    if (!reached(st, scene)) return;
    scene.restore();
    const unsigned long long before = standIn::callCount();
    size_t frame = 0;
    for (auto _ : st) {
        scene.play(frame, step);
        if (++frame == scene.frames()) {
            scene.restore();
            frame = 0;
        }
    }
    reportFacts(st, scene, standIn::callCount() - before);
}

void wholeFrameOf(benchmark::State& st, Scene& scene) {
    if (!reached(st, scene)) return;
    const double covered = frameCost::coveredPixels(scene);
    replay(st, scene, frameCost::wholeFrame);
    st.counters["covered_px"] = covered;
}

// The Snake scene at the benchmark's length, with the calls its draw makes (one a cell) as the
// complexity N of the fit; null when scripted play did not reach it.
Scene* snakeAtLength(benchmark::State& st) {
    Scene& scene = frameCost::snakeScene(static_cast<uint64_t>(st.range(0)));
    if (!reached(st, scene)) return nullptr;
    scene.restore();
    const unsigned long long before = standIn::callCount();
    snake::draw(frameCost::collection().records.snake);
    st.SetComplexityN(static_cast<int64_t>(standIn::callCount() - before));
    scene.restore();
    return &scene;
}

void snakeFrame(benchmark::State& st) {
    if (Scene* scene = snakeAtLength(st)) wholeFrameOf(st, *scene);
}

void snakeUpdate(benchmark::State& st) {
    Scene* scene = snakeAtLength(st);
    if (scene == nullptr) return;
    snake::SnakeState& state = frameCost::collection().records.snake;
    replay(st, *scene, [&] {
        benchmark::DoNotOptimize(snake::update(state));
        standIn::nextFrame();
    });
}

void snakeDraw(benchmark::State& st) {
    Scene* scene = snakeAtLength(st);
    if (scene == nullptr) return;
    const snake::SnakeState& state = frameCost::collection().records.snake;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's own loop
    for (auto _ : st) snake::draw(state);
    reportFacts(st, *scene, static_cast<unsigned long long>(st.complexity_length_n()) * st.iterations());
}

// What the stand-in itself adds to every counted call.
void standInCall(benchmark::State& st) {
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's own loop
    for (auto _ : st) DrawRectangle(0, 0, 16, 16, BLACK);
}

// The four Snake lengths, with the fit of the cost against the cells drawn.
void atSnakeLengths(benchmark::internal::Benchmark* b, benchmark::BigO fit) {
    b->ArgName("length")->Arg(1)->Arg(100)->Arg(400)->Arg(800)->Complexity(fit);
}

void registerAll() {
    using benchmark::RegisterBenchmark;
    const auto scene = [](const char* name, Scene& (*which)()) {
        RegisterBenchmark(name, [which](benchmark::State& st) { wholeFrameOf(st, which()); });
    };
    scene("Frame/Menu", frameCost::menuScene);
    atSnakeLengths(RegisterBenchmark("Frame/Snake", snakeFrame), benchmark::oN);
    scene("Frame/TetrominoDrop/HalfFullBoard", frameCost::tetrominoHalfFullScene);
    scene("Frame/BricksAndPaddle/AllBricksInFlight", frameCost::bricksAllBricksScene);
    scene("Frame/BricksAndPaddle/FastBall", frameCost::bricksFastBallScene);
    scene("Frame/PillsAndViruses", frameCost::pillsScene);
    scene("Frame/Paused", frameCost::pausedScene);
    scene("Frame/GameOver", frameCost::gameOverScene);
    atSnakeLengths(RegisterBenchmark("SnakeUpdate", snakeUpdate), benchmark::o1);
    atSnakeLengths(RegisterBenchmark("SnakeDraw", snakeDraw), benchmark::oN);
    RegisterBenchmark("StandIn/OneCall", standInCall);
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    frameCost::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (anyFailed) std::fputs("frame_cost: a busy state was not reached by its scripted play\n", stderr);
    return anyFailed ? 1 : 0;
}
