// Repeated measurements of one quantity: median and range.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace pipeline {

class Spread {
public:
    void add(double value) { values_.push_back(value); }
    double median() const {
        std::vector<double> v = values_;
        std::ranges::sort(v);
        const size_t n = v.size();
        if (n == 0) return 0;
        return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double min() const { return values_.empty() ? 0 : *std::ranges::min_element(values_); }
    double max() const { return values_.empty() ? 0 : *std::ranges::max_element(values_); }
    // "12.3 (11.9–12.8)": the median, then the smallest and largest, to `decimals` places.
    std::string text(int decimals) const {
        char out[96];
        std::snprintf(out, sizeof out, "%.*f (%.*f–%.*f)", decimals, median(), decimals, min(), decimals, max());
        return out;
    }

private:
    std::vector<double> values_;
};

}  // namespace pipeline
