// The statistics behind the pipeline's verdict, on small fixed data.
#include "bench/pipeline/statistics.h"

#include <gtest/gtest.h>

#include <random>

namespace pipeline {
namespace {

TEST(PipelineStatistics, MedianOfOddEvenAndNoValues) {
    EXPECT_DOUBLE_EQ(median({3, 1, 2}), 2);
    EXPECT_DOUBLE_EQ(median({4, 1, 3, 2}), 2.5);
    EXPECT_DOUBLE_EQ(median({0.97}), 0.97);
    EXPECT_DOUBLE_EQ(median({}), 0);
}

// The ranks of the sign test's 95 % interval as statistics tables give them.
TEST(PipelineStatistics, SignTestRanksOfTheTables) {
    struct Case {
        int n;
        std::optional<int> rank;
    };
    const Case cases[] = {{1, std::nullopt}, {5, std::nullopt}, {6, 1},  {8, 1},   {9, 2},   {10, 2},
                          {12, 3},           {20, 6},           {25, 8}, {30, 10}, {40, 14}, {100, 40}};
    for (const Case& c : cases) EXPECT_EQ(signTestRank(c.n), c.rank) << "n = " << c.n;
}

TEST(PipelineStatistics, IntervalOfTwentyValuesLiesBetweenTheSixthSmallestAndLargest) {
    const std::vector<double> ratios{0.93, 1.02, 0.88, 0.97, 1.10, 0.95, 0.91, 0.99, 1.04, 0.96,
                                     0.92, 1.01, 0.94, 0.98, 1.06, 0.90, 1.00, 0.89, 1.03, 0.87};
    const auto interval = medianInterval(ratios);
    ASSERT_TRUE(interval);
    EXPECT_DOUBLE_EQ(interval->median, 0.965);
    EXPECT_DOUBLE_EQ(interval->low, 0.92);
    EXPECT_DOUBLE_EQ(interval->high, 1.01);
}

TEST(PipelineStatistics, NoIntervalFromFiveValues) { EXPECT_FALSE(medianInterval({1, 2, 3, 4, 5})); }

// Over many samples of twenty from a skewed distribution, the interval holds the true median at
// least 95 % of the time (the sign test's interval of twenty holds it 95.9 % of the time).
TEST(PipelineStatistics, IntervalHoldsTheTrueMedianNineteenTimesInTwenty) {
    std::mt19937 random(17);
    std::lognormal_distribution<double> skewed(0, 0.5);  // median exp(0) = 1
    constexpr int samples = 4000;
    int held = 0;
    for (int s = 0; s < samples; ++s) {
        std::vector<double> values(20);
        for (double& v : values) v = skewed(random);
        const auto interval = medianInterval(values);
        ASSERT_TRUE(interval);
        if (interval->low <= 1 && 1 <= interval->high) ++held;
    }
    const double share = static_cast<double>(held) / samples;
    EXPECT_GE(share, 0.95);
    EXPECT_LE(share, 0.97);
}

}  // namespace
}  // namespace pipeline
