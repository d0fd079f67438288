// The real program, started as a player would start it, with its exit status and error output.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct EnvironmentChange {
    std::string name;
    std::optional<std::string> value;  // nullopt: removed
};

class RunningProgram {
public:
    // Runs in workingDirectory when one is given, else in the test's own.
    RunningProgram(const std::string& path, const std::vector<EnvironmentChange>& changes = {},
                   const std::string& workingDirectory = {});
    // The program with its arguments, or a tool that runs it in its own process (valgrind). In a
    // process group of its own, it is stopped with every process it started (a window manager's
    // panel, a compositor's X server).
    explicit RunningProgram(const std::vector<std::string>& command, const std::vector<EnvironmentChange>& changes = {},
                            const std::string& workingDirectory = {}, bool ownProcessGroup = false);
    ~RunningProgram();  // kills the program if it still runs
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }
    // The exit status (128 + signal when killed by one), or nullopt if it still runs by then.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    std::string output() const;  // what it wrote to its standard output
    std::string errorOutput() const;

private:
    pid_t pid_ = -1;
    bool ownProcessGroup_ = false;
    std::optional<int> status_;
    std::string outputFile_, errorFile_;
};
