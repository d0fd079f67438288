// How much memory a running program holds, for the tools that watch it.
#pragma once

#include <sys/types.h>

#include <optional>

// VmRSS of /proc/PID/status in MiB, or nullopt once the process is gone.
std::optional<double> residentMebibytes(pid_t pid);
