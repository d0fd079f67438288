// The console report, followed by every whole frame's cost set against the frame budget.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace frameCost {

// What one whole frame of the collection's own code may cost on the machine the suite runs on.
inline constexpr double frameBudgetNs = 20'000;
inline constexpr double framePeriodNs = 1e9 / 144;

class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> frameNs_;  // whole frames, by benchmark name
};

}  // namespace frameCost
