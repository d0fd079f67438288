// Repeated measurements of one quantity: median, range and the median's 95 % interval.
#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/pipeline/statistics.h"

namespace pipeline {

class Spread {
public:
    void add(double value) { values_.push_back(value); }
    double median() const { return pipeline::median(values_); }
    std::optional<MedianInterval> interval() const { return medianInterval(values_); }
    double min() const { return values_.empty() ? 0 : *std::ranges::min_element(values_); }
    double max() const { return values_.empty() ? 0 : *std::ranges::max_element(values_); }
    // "12.3 (11.9–12.8)": the median, then the smallest and largest, to `decimals` places.
    std::string text(int decimals) const {
        char out[96];
        std::snprintf(out, sizeof out, "%.*f (%.*f–%.*f)", decimals, median(), decimals, min(), decimals, max());
        return out;
    }
    // "0.97 [0.93, 1.01]": the median and its 95 % interval; "0.97 [too few]" without one.
    std::string intervalText(int decimals) const {
        char out[96];
        if (const auto i = interval())
            std::snprintf(out, sizeof out, "%.*f [%.*f, %.*f]", decimals, i->median, decimals, i->low, decimals,
                          i->high);
        else
            std::snprintf(out, sizeof out, "%.*f [too few]", decimals, median());
        return out;
    }

private:
    std::vector<double> values_;
};

}  // namespace pipeline
