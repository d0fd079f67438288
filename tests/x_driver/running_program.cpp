/*
 * Starts a child process with its standard output and error sent to two temporary files, and waits
 * for it by polling. The constructor makes the files, builds the argument and environment arrays
 * and spawns; waitForExit reaps the child and keeps its status in status_, by which the destructor
 * knows whether there is still a child to kill and reap. The output is read back by path, so it
 * can be had while the child runs as well as after its end, until the destructor removes the
 * files.
 */
#include "tests/x_driver/running_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Inherited variables that a change names are left out first, and the changes that carry a value
// are appended after. With HOME=/a inherited and a change of HOME to /b, the result holds HOME=/b
// alone, not both.
std::vector<std::string> changedEnvironment(const std::vector<EnvironmentChange>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const EnvironmentChange& change : changes) replaced = replaced || change.name == name;
        if (!replaced) result.push_back(variable);
    }
    for (const EnvironmentChange& change : changes)
        if (change.value) result.push_back(change.name + "=" + *change.value);
    return result;
}

// mkstemp writes the name it chose into pattern, so path is taken from it after the call. The
// caller has to close the descriptor and remove the file.
int temporaryFile(std::string& path) {
    char pattern[] = "/tmp/quillmoor-output-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) throw std::runtime_error("cannot create a file for the program's output");
    path = pattern;
    return fd;
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
int statusOf(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw); }

}  // namespace

RunningProgram::RunningProgram(const std::string& path, const std::vector<EnvironmentChange>& changes,
                               const std::string& workingDirectory)
    : RunningProgram(std::vector<std::string>{path}, changes, workingDirectory) {}

RunningProgram::RunningProgram(const std::vector<std::string>& command, const std::vector<EnvironmentChange>& changes,
                               const std::string& workingDirectory, bool ownProcessGroup)
    : ownProcessGroup_(ownProcessGroup) {
    const int outputFd = temporaryFile(outputFile_), errorFd = temporaryFile(errorFile_);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    if (!workingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());

    const std::vector<std::string> environment = changedEnvironment(changes);
    // envp and argv only point into environment and command, which must stay unchanged until the
    // spawn returns. Each array ends with a null pointer, by which the child finds its end.
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownProcessGroup) {
        // Group 0 stands for a new group whose id is the child's own pid, which is why the
        // destructor can reach the whole group as -pid_.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    const int failed = posix_spawnp(&pid_, command.at(0).c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(outputFd);
    close(errorFd);
    if (failed != 0) throw std::runtime_error("cannot start " + command.at(0) + ": " + std::strerror(failed));
}

RunningProgram::~RunningProgram() {
    // Sent even after the program itself was reaped, since processes it started may live on in the
    // group.
    if (ownProcessGroup_ && pid_ > 0) kill(-pid_, SIGKILL);
    if (!status_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        int raw = 0;
        waitpid(pid_, &raw, 0);
    }
    unlink(outputFile_.c_str());
    unlink(errorFile_.c_str());
}

std::optional<int> RunningProgram::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // A stored status is returned at once, without another waitpid on a pid that was already
    // reaped. The child is looked at before the clock, so a timeout of 0 still makes one check.
    while (!status_) {
        int raw = 0;
        const pid_t done = waitpid(pid_, &raw, WNOHANG);
        if (done == pid_) {
            status_ = statusOf(raw);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return status_;
}

std::string RunningProgram::output() const { return contentsOf(outputFile_); }

std::string RunningProgram::errorOutput() const { return contentsOf(errorFile_); }
