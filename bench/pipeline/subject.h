// One program under measurement, the collection or its floor: started, its window found and
// watched, stopped and continued while the other one is measured, and closed again.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

#include "bench/pipeline/frame_watch.h"
#include "bench/pipeline/pictures.h"
#include "tests/x_driver/running_program.h"
#include "tests/x_driver/x_session.h"

namespace pipeline {

class Subject {
public:
    Subject(std::string name, std::string path, Picture first, FrameWatch& watch, XSession& session)
        : name_(std::move(name)), path_(std::move(path)), first_(first), watch_(watch), session_(session) {}

    const std::string& name() const { return name_; }
    // Starts the program and waits for its first frame that shows `first` (the server paints the
    // new window on its own before that, which is no frame of the program's); none when none came.
    std::optional<FirstShown> start();
    // Runs it again, its window on top and focused, and watches its frames.
    void show();
    // Stops it where it is (SIGSTOP), so that it uses no CPU while the other one is measured.
    void hold();
    // Asks it to close as the desktop would and waits for it to end; its exit status.
    int close();
    // Its exit status (128 + the signal when one killed it) once it has ended; nothing while it runs.
    std::optional<int> ended() { return program_->waitForExit(std::chrono::milliseconds(0)); }

    pid_t pid() const { return program_->pid(); }
    std::string errorOutput() const { return program_ ? program_->errorOutput() : ""; }

private:
    std::string name_, path_;
    Picture first_;
    FrameWatch& watch_;
    XSession& session_;
    std::unique_ptr<RunningProgram> program_;
    Window window_ = 0;
    bool held_ = false;
};

}  // namespace pipeline
