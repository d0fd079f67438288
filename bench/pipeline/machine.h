// What /proc tells of the machine and of a program measured on it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace pipeline {

std::string loadAverage();  // the 1, 5 and 15 minute load averages, for the report beside the figures

// Time on a CPU of every thread of the process so far, in nanoseconds (the scheduler's own
// account, /proc/PID/task/*/schedstat). Threads that have ended no longer count, so read it
// twice around a span while the threads stay the same.
uint64_t cpuNanoseconds(pid_t pid);

}  // namespace pipeline
