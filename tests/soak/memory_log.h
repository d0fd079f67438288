// The resident memory of a process, sampled at a steady pace on a thread of its own while the
// soak drives the program.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct MemorySample {
    double seconds;  // since the log started
    double mebibytes;
};

class MemoryLog {
public:
    MemoryLog(pid_t pid, std::chrono::milliseconds period);
    ~MemoryLog();
    MemoryLog(const MemoryLog&) = delete;
    MemoryLog& operator=(const MemoryLog&) = delete;

    double secondsSinceStart() const;
    std::vector<MemorySample> samples() const;
    // The median of the samples taken in [from, to] seconds, so that one passing peak does not
    // stand for the whole moment.
    std::optional<double> medianBetween(double from, double to) const;

private:
    void sampleUntilStopped(pid_t pid, std::chrono::milliseconds period);

    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    mutable std::mutex mutex_;
    std::vector<MemorySample> samples_;
    std::atomic<bool> stopped_{false};
    std::thread sampler_;
};
