// What a running process has used, read from /proc.
#pragma once

#include <sys/types.h>

#include <cstdint>

namespace pipeline {

// Time on a CPU of every thread of the process so far, in nanoseconds (the scheduler's own
// account, /proc/PID/task/*/schedstat). Threads that have ended no longer count, so read it
// twice around a span while the threads stay the same.
uint64_t cpuNanoseconds(pid_t pid);

}  // namespace pipeline
