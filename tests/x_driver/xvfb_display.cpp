#include "tests/x_driver/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace {

constexpr int displayNumberFd = 3;  // where Xvfb writes its display number once it is ready
constexpr auto startTimeout = std::chrono::seconds(10);

// The first line written to fd, waiting at most until the deadline.
std::optional<std::string> readLine(int fd, std::chrono::steady_clock::time_point deadline) {
    std::string line;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        char c = 0;
        if (read(fd, &c, 1) != 1) return std::nullopt;  // the server ended without a number
        if (c == '\n') return line;
        line += c;
    }
    return std::nullopt;
}

}  // namespace

XvfbDisplay::XvfbDisplay(const std::vector<std::string>& options) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(displayNumberFd), "-nolisten", "tcp"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);  // first: it may be the number displayNumberFd
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], displayNumberFd);
    const int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (failed != 0) {
        pid_ = -1;
    } else if (const auto number = readLine(pipeFds[0], std::chrono::steady_clock::now() + startTimeout)) {
        name_ = ":" + *number;
    }
    close(pipeFds[0]);
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}
