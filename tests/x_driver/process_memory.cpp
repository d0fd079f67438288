/*
 * Scans the process's status text for its resident size, which the kernel gives in kB, so 20480
 * comes back as 20.
 */
#include "tests/x_driver/process_memory.h"

#include <fstream>
#include <sstream>
#include <string>

std::optional<double> residentMebibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("VmRSS:")) continue;
        std::istringstream fields(line.substr(6));
        double kibibytes = 0;
        if (fields >> kibibytes) return kibibytes / 1024;
    }
    // A zombie's status has no such line, so it ends here too.
    return std::nullopt;
}
