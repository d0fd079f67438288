#include "bench/pipeline/subject.h"

#include <signal.h>

namespace pipeline {

std::optional<FirstShown> Subject::start() {
    watch_.noticeNewWindows();
    program_ = std::make_unique<RunningProgram>(path_);
    held_ = false;
    const std::optional<Window> window = watch_.watch(program_->pid(), session_, std::chrono::seconds(20));
    if (!window) return std::nullopt;
    window_ = *window;
    session_.watchFrames(window_);  // which paces the keys sent to it
    return watch_.firstFrameShowing(first_.region, first_.shows, std::chrono::seconds(20));
}

void Subject::show() {
    // Focused before it runs again, so that it never runs a frame without the focus.
    session_.focus(window_);
    if (held_) kill(program_->pid(), SIGCONT);
    held_ = false;
    watch_.watch(window_);
    session_.watchFrames(window_);
}

void Subject::hold() {
    kill(program_->pid(), SIGSTOP);
    held_ = true;
}

int Subject::close() {
    if (held_) kill(program_->pid(), SIGCONT);
    held_ = false;
    session_.requestClose(window_);
    const std::optional<int> status = program_->waitForExit(std::chrono::seconds(20));
    return status ? *status : -1;
}

}  // namespace pipeline
