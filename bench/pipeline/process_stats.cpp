/*
 * Adds up the first number in the schedstat file of each thread listed under the process.
 */
#include "bench/pipeline/process_stats.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace pipeline {

uint64_t cpuNanoseconds(pid_t pid) {
    uint64_t total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    // A pid without a task directory gives 0 here, not an exception.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        uint64_t onCpu = 0;
        if (in >> onCpu) total += onCpu;
    }
    return total;
}

}  // namespace pipeline
