#include "bench/pipeline/process_stats.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace pipeline {

uint64_t cpuNanoseconds(pid_t pid) {
    uint64_t total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        uint64_t onCpu = 0;
        if (in >> onCpu) total += onCpu;
    }
    return total;
}

long residentKiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            in >> kib;
            return kib;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace pipeline
