// The median of repeated measurements and a 95 % confidence interval for it that assumes nothing
// about their distribution: the interval the sign test gives, between two order statistics.
// Pairs of the program and its floor taken close together share the machine's passing state,
// so their ratios scatter less than either program's own figures; the interval is taken over
// those ratios.
#pragma once

#include <optional>
#include <vector>

namespace pipeline {

double median(std::vector<double> values);  // 0 of none

// The rank k (1-based) of the interval's ends among n sorted values: the k-th smallest and the
// k-th largest. k is the largest rank for which a median outside [k-th smallest, k-th largest]
// has a chance of at most 2.5 % on each side (P(Binomial(n, 1/2) < k) <= 0.025). None below six
// values, where even the smallest and largest leave more than that.
std::optional<int> signTestRank(int n);

struct MedianInterval {
    double median, low, high;
};

// None when there are too few values for a 95 % interval.
std::optional<MedianInterval> medianInterval(std::vector<double> values);

}  // namespace pipeline
