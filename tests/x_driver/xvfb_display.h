// An X server of the test's own: Xvfb started with the options the test needs (for example one
// without an extension), on whatever display number is free, and stopped with the test.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class XvfbDisplay {
public:
    explicit XvfbDisplay(const std::vector<std::string>& options);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N" once the server is ready; nullopt when it could not be started.
    const std::optional<std::string>& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::optional<std::string> name_;
};
