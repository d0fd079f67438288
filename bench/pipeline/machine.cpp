/*
 * Parses Linux's /proc text afresh on each call and keeps no state between calls.
 */
#include "bench/pipeline/machine.h"

#include <filesystem>
#include <fstream>

namespace pipeline {

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

uint64_t cpuNanoseconds(pid_t pid) {
    uint64_t total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    // If the task directory can't be opened, the loop is empty and the result is 0, not an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        uint64_t onCpu = 0;
        // A thread that ends after being listed fails this read and adds nothing.
        if (in >> onCpu) total += onCpu;
    }
    return total;
}

}  // namespace pipeline
