/*
 * Prints the usual console report and, along the way, collects the real time of the benchmarks
 * named as whole frames. After the last report it lists them by name against the frame budget.
 */
#include "bench/frame_cost/budget_reporter.h"

#include <cstdio>

namespace frameCost {
namespace {

constexpr const char* wholeFramePrefix = "Frame/";

}  // namespace

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // The run name leaves out the aggregate's suffix, so a median shares its key with its
        // repetitions.
        const std::string name = run.run_name.str();
        if (!name.starts_with(wholeFramePrefix)) continue;
        // With repetitions, the median stands for them all.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median) continue;
        // The first plain run fills the entry and later ones leave it; a median overwrites it.
        if (!median && frameNs_.contains(name)) continue;
        // The multiplier is the number of units in a second: 20 us becomes 20 * 1e9 / 1e6 = 20000
        // ns.
        frameNs_[name] = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

void BudgetReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\nWhole frames against the budget of %.0f us (the frame at 144 Hz: %.0f us):\n",
                 frameBudgetNs / 1000, framePeriodNs / 1000);
    int over = 0;
    for (const auto& [name, ns] : frameNs_) {
        // A frame exactly on the budget counts as within.
        const bool within = ns <= frameBudgetNs;
        over += !within;
        std::fprintf(out, "  %-48s %9.0f ns  %5.1f %% of the budget  %6.3f %% of the frame  %s\n", name.c_str(), ns,
                     100 * ns / frameBudgetNs, 100 * ns / framePeriodNs, within ? "within" : "OVER");
    }
    std::fprintf(out, "%zu whole frames measured, %d over the budget.\n", frameNs_.size(), over);
}

}  // namespace frameCost
