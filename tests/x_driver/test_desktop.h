// A desktop of the test's own, as a player's screen has it: an X server of the size asked for
// and a window manager from the release with its default settings, in a home folder of the
// desktop's own. Openbox gets a panel of the test's own along the screen's bottom edge (a dock
// window with a strut, _NET_WM_STRUT_PARTIAL); the other desktops bring their own panels.
// Weston is a Wayland compositor: its Xwayland is the X server, and its X window manager places
// windows itself. Stopped with its owner.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/x_driver/running_program.h"
#include "tests/x_driver/temporary_folder.h"
#include "tests/x_driver/xvfb_display.h"

enum class WindowManager { Absent, Openbox, Fluxbox, WindowMaker, Fvwm, Xfce, IceWM, Weston };

struct DesktopShape {
    int width, height;
    WindowManager windowManager;
    int panelHeight;  // openbox only: the test's own panel; 0: none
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
    bool startWeston(const DesktopShape& shape);
    void showPanel(const DesktopShape& shape);
    bool startWindowManager(const DesktopShape& shape);
    bool awaitPanelInWorkArea(const DesktopShape& shape);

    TemporaryFolder home_;  // the window manager's settings and runtime files
    std::unique_ptr<XvfbDisplay> server_;
    std::unique_ptr<RunningProgram> windowManager_;
    Display* connection_ = nullptr;  // the test's panel lives as long as this connection
    std::optional<std::string> name_;
    std::string why_;
};
