/*
 * Finds a median and its interval by rank alone: the binomial tail picks a rank from the sample's
 * size, and that rank picks two of the sorted values.
 */
#include "bench/pipeline/statistics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pipeline {
namespace {

constexpr double tailChance = 0.025;  // on each side, for a 95 % interval

// P(Binomial(n, 1/2) <= k), summed in logarithms so that large n do not overflow.
double binomialTail(int n, int k) {
    double sum = 0;
    for (int i = 0; i <= k; ++i) {
        const double logChoose = std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0);
        sum += std::exp(logChoose - n * std::numbers::ln2);
    }
    return sum;
}

}  // namespace

double median(std::vector<double> values) {
    const size_t n = values.size();
    if (n == 0) return 0;
    std::ranges::sort(values);
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::optional<int> signTestRank(int n) {
    // With n = 6 the tail is 1/64 = 0.016 at 0 and 7/64 = 0.109 at 1, so k stops at 1; with n = 5
    // it is already 1/32 = 0.031.
    int k = 0;
    while (k < n / 2 && binomialTail(n, k) <= tailChance) ++k;
    if (k == 0) return std::nullopt;
    return k;
}

std::optional<MedianInterval> medianInterval(std::vector<double> values) {
    const std::optional<int> k = signTestRank(static_cast<int>(values.size()));
    if (!k) return std::nullopt;
    std::ranges::sort(values);
    // Ranks count from 1: 20 values give k = 6, hence indices 5 and 14.
    return MedianInterval{median(values), values[*k - 1], values[values.size() - *k]};
}

}  // namespace pipeline
