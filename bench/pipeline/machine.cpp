/*
 * Reads load and processor details from Linux's /proc and the scheduler, and returns them as text
 * for reports.
 */
#include "bench/pipeline/machine.h"

#include <sched.h>

#include <fstream>
#include <sstream>

namespace pipeline {

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string cpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
    return "unknown";
}

// Cores 0, 2 and 3 give "0,2,3 (3)"; a failed query gives "unknown".
std::string coresAllowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return "unknown";
    std::ostringstream list;
    int count = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &set)) continue;
        list << (count == 0 ? "" : ",") << cpu;
        ++count;
    }
    list << " (" << count << ")";
    return list.str();
}

}  // namespace pipeline
