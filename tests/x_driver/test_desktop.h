// A desktop of the test's own, as a player's laptop screen has it: an Xvfb of the size asked for,
// with a window manager (openbox) when asked, and a panel along the screen's bottom edge that the
// window manager keeps windows off (a dock window with a strut, _NET_WM_STRUT_PARTIAL), so that
// the work area is smaller than the screen. Stopped with its owner.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/x_driver/running_program.h"
#include "tests/x_driver/xvfb_display.h"

struct DesktopShape {
    int width, height;
    bool windowManager;
    int panelHeight;  // 0: no panel
};

class TestDesktop {
public:
    explicit TestDesktop(const DesktopShape& shape);
    ~TestDesktop();
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

    // Why a desktop of this shape cannot be had on this machine (the window manager is not
    // installed), for a skip; checked before one is started.
    static std::optional<std::string> whyUnavailable(const DesktopShape& shape);

    // ":N" once the server, the window manager and the panel are all up; nullopt otherwise.
    const std::optional<std::string>& name() const { return name_; }
    const std::string& whyNotReady() const { return why_; }

private:
    void showPanel(const DesktopShape& shape);
    bool startWindowManager();
    bool awaitPanelInWorkArea(const DesktopShape& shape);

    std::unique_ptr<XvfbDisplay> server_;
    std::unique_ptr<RunningProgram> windowManager_;
    Display* panelConnection_ = nullptr;  // the panel lives as long as its connection
    std::optional<std::string> name_;
    std::string why_;
};
