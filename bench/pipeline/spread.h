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
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n == 0 ? 0 : n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double min() const { return values_.empty() ? 0 : *std::min_element(values_.begin(), values_.end()); }
    double max() const { return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end()); }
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
