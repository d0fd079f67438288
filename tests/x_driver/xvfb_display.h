// An X server of the caller's own: Xvfb started by scripts/xvfb.sh with the options the caller
// needs (a screen of some size, or one without an extension), on whatever display number is
// free, and stopped with the caller.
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

    // Why no server can be started at all: Xvfb is not on PATH. nullopt when it is.
    static std::optional<std::string> whyNotInstalled();

    // ":N" once the server is ready; nullopt when it could not be started.
    const std::optional<std::string>& name() const { return name_; }
    const std::string& whyNotStarted() const { return why_; }

private:
    pid_t pid_ = -1;
    std::optional<std::string> name_;
    std::string why_;
};
