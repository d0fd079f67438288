/*
 * Samples a process's resident memory on a background thread that runs from construction to
 * destruction. The thread appends under the mutex, and readers work on copies taken under the same
 * mutex, so statistics never hold up sampling.
 */
#include "tests/soak/memory_log.h"

#include <algorithm>

#include "tests/x_driver/process_memory.h"

MemoryLog::MemoryLog(pid_t pid, std::chrono::milliseconds period)
    : sampler_([this, pid, period] { sampleUntilStopped(pid, period); }) {}

MemoryLog::~MemoryLog() {
    // The flag must be set before the join, or the loop would go on and the join would wait.
    stopped_ = true;
    sampler_.join();
}

double MemoryLog::secondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void MemoryLog::sampleUntilStopped(pid_t pid, std::chrono::milliseconds period) {
    auto next = std::chrono::steady_clock::now();
    while (!stopped_) {
        const std::optional<double> resident = residentMebibytes(pid);
        if (!resident) return;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            samples_.push_back({secondsSinceStart(), *resident});
        }
        // Counting from the planned time, not from now, keeps a late sample from shifting the
        // later ones.
        next += period;
        while (!stopped_ && std::chrono::steady_clock::now() < next)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::vector<MemorySample> MemoryLog::samples() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return samples_;
}

std::optional<double> MemoryLog::medianBetween(double from, double to) const {
    std::vector<double> values;
    for (const MemorySample& sample : samples())
        if (sample.seconds >= from && sample.seconds <= to) values.push_back(sample.mebibytes);
    if (values.empty()) return std::nullopt;
    // With an even count this is the upper of the two middle values: of four, index 2, the third
    // smallest.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}
