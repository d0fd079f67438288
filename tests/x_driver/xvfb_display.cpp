/*
 * Has a script start the server and print its display number and process id, which the constructor
 * parses. The destructor later signals that id, since the server outlives the script.
 */
#include "tests/x_driver/xvfb_display.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "tests/x_driver/running_program.h"

XvfbDisplay::XvfbDisplay(const std::vector<std::string>& options) {
    std::vector<std::string> command{"bash", QUILLMOOR_XVFB_SCRIPT};
    command.insert(command.end(), options.begin(), options.end());
    RunningProgram starter(command);
    const std::optional<int> status = starter.waitForExit(std::chrono::seconds(40));
    std::istringstream started(starter.output());
    int number = -1;
    // Output "99 4321" with exit status 0 gives the name ":99" and pid 4321.
    if (status == 0 && started >> number >> pid_ && number >= 0) {
        name_ = ":" + std::to_string(number);
    } else {
        // A failed parse may already have overwritten pid_, so it is reset for the destructor's
        // check.
        pid_ = -1;
        why_ = starter.errorOutput();
    }
}

std::optional<std::string> XvfbDisplay::whyNotInstalled() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path == nullptr ? "" : path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && access((folder + "/Xvfb").c_str(), X_OK) == 0) return std::nullopt;
    }
    return "Xvfb is not installed (package xvfb; scripts/deps.sh test installs it)";
}

XvfbDisplay::~XvfbDisplay() {
    // kill() with 0 or a negative pid would signal a whole group of processes.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Not our child (the script started it), so it is waited for by its disappearance.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Signal 0 delivers nothing and only tests whether the process exists.
    while (kill(pid_, 0) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
