#include "tests/x_driver/test_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "tests/x_driver/x_session.h"

namespace {

constexpr const char* windowManagerProgram = "openbox";
// The release's own settings, whatever the user running the tests has made of theirs.
constexpr const char* systemConfiguration = "/etc/xdg/openbox/rc.xml";
constexpr auto readyWithin = std::chrono::seconds(20);

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        folder += '/';
        folder += program;
        if (access(folder.c_str(), X_OK) == 0) return true;
    }
    return false;
}

// The property's first value on the root window, when it is set.
std::optional<long> rootCardinal(Display* display, const char* name, Atom type, long index = 0) {
    const Atom atom = XInternAtom(display, name, False);
    Atom actual = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> value;
    if (XGetWindowProperty(display, DefaultRootWindow(display), atom, index, 1, False, type, &actual, &format, &items,
                           &after, &data) == Success &&
        data != nullptr && items == 1)
        value = *reinterpret_cast<const long*>(data);
    if (data != nullptr) XFree(data);
    return value;
}

}  // namespace

std::optional<std::string> TestDesktop::whyUnavailable(const DesktopShape& shape) {
    if (shape.windowManager && !onPath(windowManagerProgram))
        return std::string(windowManagerProgram) + " is not installed (scripts/deps.sh test installs it)";
    return std::nullopt;
}

TestDesktop::TestDesktop(const DesktopShape& shape) {
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height) + "x24";
    server_ = std::make_unique<XvfbDisplay>(std::vector<std::string>{"-screen", "0", size});
    if (!server_->name()) {
        why_ = "Xvfb did not start: " + server_->whyNotStarted();
        return;
    }
    panelConnection_ = XOpenDisplay(server_->name()->c_str());
    if (panelConnection_ == nullptr) {
        why_ = "the new Xvfb cannot be reached";
        return;
    }
    // The panel is up before the window manager, which takes in every window it finds at its start:
    // one mapped while it starts up may be missed.
    if (shape.panelHeight > 0) showPanel(shape);
    if (shape.windowManager && !startWindowManager()) return;
    if (shape.windowManager && shape.panelHeight > 0 && !awaitPanelInWorkArea(shape)) return;
    name_ = server_->name();
}

TestDesktop::~TestDesktop() {
    if (panelConnection_ != nullptr) XCloseDisplay(panelConnection_);
    windowManager_.reset();
}

bool TestDesktop::startWindowManager() {
    windowManager_ = std::make_unique<RunningProgram>(std::vector<std::string>{windowManagerProgram, "--sm-disable"},
                                                      std::vector<EnvironmentChange>{{"DISPLAY", server_->name()}});
    // A window manager that has taken over the screen names its check window on the root.
    const bool ready = waitFor(
        [&] {
            return rootCardinal(panelConnection_, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).has_value() &&
                   rootCardinal(panelConnection_, "_NET_WORKAREA", XA_CARDINAL).has_value();
        },
        readyWithin);
    if (!ready)
        why_ = std::string(windowManagerProgram) + " did not take over the screen: " + windowManager_->errorOutput();
    return ready;
}

void TestDesktop::showPanel(const DesktopShape& shape) {
    Display* d = panelConnection_;
    const int top = shape.height - shape.panelHeight;
    const Window panel = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, top, static_cast<unsigned>(shape.width),
                                             static_cast<unsigned>(shape.panelHeight), 0, 0, 0x303030);
    const Atom dock = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then each edge's extent along it: the bottom one, all across.
    const long strut[12] = {0, 0, 0, shape.panelHeight, 0, 0, 0, 0, 0, 0, 0, shape.width - 1};
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    // On every desktop, where it was put: a window manager places other windows by its own rules.
    const long everyDesktop = 0xFFFFFFFF;
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_DESKTOP", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&everyDesktop), 1);
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = 0;
    hints.y = top;
    hints.width = shape.width;
    hints.height = shape.panelHeight;
    XSetWMNormalHints(d, panel, &hints);
    XMapWindow(d, panel);
    XSync(d, False);
}

bool TestDesktop::awaitPanelInWorkArea(const DesktopShape& shape) {
    Display* d = panelConnection_;
    const long expectedHeight = shape.height - shape.panelHeight;
    const bool published = waitFor(
        [&] {
            XSync(d, False);
            return rootCardinal(d, "_NET_WORKAREA", XA_CARDINAL, 3) == expectedHeight;
        },
        readyWithin);
    if (!published) {
        const std::optional<long> height = rootCardinal(d, "_NET_WORKAREA", XA_CARDINAL, 3);
        why_ = "the window manager did not take the panel's strut into its work area: its height is " +
               (height ? std::to_string(*height) : std::string("not published")) + ", not " +
               std::to_string(expectedHeight);
    }
    return published;
}
