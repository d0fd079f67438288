/*
 * Brings up an X display with the chosen window manager and gives its name only when all that was
 * asked for has answered. The constructor either starts weston, which brings its own X server, or
 * starts Xvfb, connects, maps the panel and starts the window manager. Progress is read by polling
 * weston's log and properties of the root window through connection_. A stage that fails leaves
 * its reason in why_ and name_ empty, so callers look at name() first.
 */
#include "tests/x_driver/test_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "tests/x_driver/x_session.h"

namespace {

// Allowed for each wait on its own: startWeston makes three in turn, so it can take about a minute
// to give up.
constexpr auto readyWithin = std::chrono::seconds(20);

// How one window manager is started and what to expect of it: needs is looked up before a start,
// command is run as it stands, and name appears in messages.
struct WindowManagerProgram {
    const char* name;
    std::vector<std::string> command;
    std::vector<std::string> needs;  // the programs it runs, each on PATH
    bool bringsAPanel;               // so the work area is smaller than the screen once it is up
};

// Each as a player's session starts it, with the release's default settings.
WindowManagerProgram programOf(WindowManager windowManager) {
    switch (windowManager) {
        case WindowManager::Openbox:
            return {"openbox", {"openbox", "--sm-disable"}, {"openbox"}, false};
        case WindowManager::Fluxbox:
            return {"fluxbox", {"fluxbox"}, {"fluxbox"}, true};
        case WindowManager::WindowMaker:
            return {"Window Maker", {"wmaker"}, {"wmaker"}, false};
        case WindowManager::Fvwm:
            return {"fvwm", {"fvwm"}, {"fvwm"}, false};
        // xfwm4 and its panel read their settings through xfconf, which needs a session bus.
        case WindowManager::Xfce:
            // The shell puts xfwm4 in the background and then becomes the panel, so both share one
            // session bus, which lasts as long as the panel runs.
            return {"Xfce (xfwm4 and xfce4-panel)",
                    {"dbus-run-session", "--", "sh", "-c",
                     "xfwm4 --sm-client-disable & exec xfce4-panel --disable-wm-check"},
                    {"dbus-run-session", "xfwm4", "xfce4-panel"},
                    true};
        case WindowManager::IceWM:
            return {"IceWM", {"icewm"}, {"icewm"}, true};
        case WindowManager::Weston:
            // startWeston appends the screen's width and height to this command.
            return {"weston with Xwayland",
                    {"weston", "--backend=headless-backend.so", "--xwayland", "--socket=quillmoor-test"},
                    {"weston", "Xwayland"},
                    false};
        // The command is empty here and cannot be run, so the constructor starts a window manager
        // only for the other values.
        case WindowManager::Absent:
            break;
    }
    return {"no window manager", {}, {}, false};
}

// Tries the folders of PATH in turn for an entry that may be executed. An unset PATH is read as an
// empty one: no folder, so false.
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

// The property's value at that index on the root window, when it is set.
std::optional<long> rootCardinal(Display* display, const char* name, Atom type, long index = 0) {
    // False makes the atom when no client has yet named it, so a property nobody has set is simply
    // found missing, not an error.
    const Atom atom = XInternAtom(display, name, False);
    Atom actual = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> value;
    // Offset and length count 32-bit units, so index 3 reads the fourth value alone. A property
    // that is unset or of another type gives no items, hence nullopt. Xlib hands format 32 over as
    // longs, which the cast below relies on.
    if (XGetWindowProperty(display, DefaultRootWindow(display), atom, index, 1, False, type, &actual, &format, &items,
                           &after, &data) == Success &&
        data != nullptr && items == 1)
        value = *reinterpret_cast<const long*>(data);
    // A buffer can come even when there are no items, so it is freed whatever the result.
    if (data != nullptr) XFree(data);
    return value;
}

// The desktop's own settings and runtime files, not the user's.
std::vector<EnvironmentChange> environmentIn(const std::string& home, const std::optional<std::string>& display) {
    // Entries without a value are removed, so that the window manager does not find the user's own
    // compositor, session bus or session manager. For weston DISPLAY is removed too, as its
    // display has no name yet.
    return {{"DISPLAY", display},
            {"HOME", home},
            {"XDG_CONFIG_HOME", home + "/.config"},
            {"XDG_CACHE_HOME", home + "/.cache"},
            {"XDG_DATA_HOME", home + "/.local/share"},
            {"XDG_RUNTIME_DIR", home + "/runtime"},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
            {"SESSION_MANAGER", std::nullopt}};
}

}  // namespace

std::optional<std::string> TestDesktop::whyUnavailable(const DesktopShape& shape) {
    const WindowManagerProgram wm = programOf(shape.windowManager);
    for (const std::string& program : wm.needs)
        if (!onPath(program))
            return std::string(wm.name) + " is not installed: " + program +
                   " is not on PATH (scripts/deps.sh test installs it where the release has it)";
    return std::nullopt;
}

TestDesktop::TestDesktop(const DesktopShape& shape) {
    if (home_.path.empty()) {
        why_ = "no folder could be made for the desktop's settings";
        return;
    }
    // XDG_RUNTIME_DIR points here. It has to exist, open to its owner alone, before weston puts
    // its socket into it.
    mkdir((home_.path / "runtime").c_str(), 0700);
    if (shape.windowManager == WindowManager::Weston) {
        if (!startWeston(shape)) return;
    } else {
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height) + "x24";
        server_ = std::make_unique<XvfbDisplay>(std::vector<std::string>{"-screen", "0", size});
        if (!server_->name()) {
            why_ = "Xvfb did not start: " + server_->whyNotStarted();
            return;
        }
        name_ = server_->name();
        connection_ = XOpenDisplay(name_->c_str());
        if (connection_ == nullptr) {
            why_ = "the new Xvfb cannot be reached";
            name_.reset();
            return;
        }
        // The panel is up before the window manager, which takes in every window it finds at its
        // start: one mapped while it starts up may be missed.
        if (shape.panelHeight > 0) showPanel(shape);
        // name_ was set early because the window manager's DISPLAY is taken from it; a failure
        // takes it back, so that name() does not offer a desktop that is half up.
        if (shape.windowManager != WindowManager::Absent && !startWindowManager(shape)) name_.reset();
    }
    // Comes last, since only a running window manager turns the panel's strut into a work area. A
    // panel asked for with WindowManager::Absent therefore ends here in failure, after the full
    // wait.
    if (name_ && shape.panelHeight > 0 && !awaitPanelInWorkArea(shape)) name_.reset();
}

TestDesktop::~TestDesktop() {
    // Closed while its server still runs. After the window manager the members go in reverse order
    // of declaration: the Xvfb server, then home_ last, once the programs using that folder have
    // been stopped.
    if (connection_ != nullptr) XCloseDisplay(connection_);
    windowManager_.reset();
}

// Three waits that build on each other: the display's name from the log, a connection to it, then
// the window manager's sign on its root window. name_ is set only after the third.
bool TestDesktop::startWeston(const DesktopShape& shape) {
    std::vector<std::string> command = programOf(WindowManager::Weston).command;
    command.push_back("--width=" + std::to_string(shape.width));
    command.push_back("--height=" + std::to_string(shape.height));
    windowManager_ =
        std::make_unique<RunningProgram>(command, environmentIn(home_.path, std::nullopt), home_.path.string(), true);
    // weston names the display its Xwayland listens on, and starts that server for the first client.
    const std::string listening = "xserver listening on display ";
    std::string log, display;
    const bool named = waitFor(
        [&] {
            log = windowManager_->errorOutput();
            const std::size_t at = log.find(listening);
            if (at == std::string::npos) return false;
            // From a line ending in "on display :1" this takes ":1", the text between the searched
            // words and the line's end.
            const std::size_t start = at + listening.size(), end = log.find('\n', start);
            if (end == std::string::npos) return false;  // the line not yet written whole
            display = log.substr(start, end - start);
            return true;
        },
        readyWithin);
    if (!named) {
        why_ = "weston named no X display: " + log;
        return false;
    }
    // Keeps the connection of the try that succeeds. When none does, connection_ is null and the
    // destructor closes nothing.
    if (!waitFor([&] { return (connection_ = XOpenDisplay(display.c_str())) != nullptr; }, readyWithin)) {
        why_ = "weston's Xwayland " + display + " cannot be reached";
        return false;
    }
    const bool managed = waitFor(
        [&] {
            XSync(connection_, False);
            return rootCardinal(connection_, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).has_value();
        },
        readyWithin);
    if (!managed) {
        why_ = "weston's X window manager did not take over " + display + ": " + windowManager_->errorOutput();
        return false;
    }
    name_ = display;
    return true;
}

// Needs name_ set and connection_ open: the child gets the one as its DISPLAY, and its progress is
// read through the other.
bool TestDesktop::startWindowManager(const DesktopShape& shape) {
    const WindowManagerProgram wm = programOf(shape.windowManager);
    windowManager_ =
        std::make_unique<RunningProgram>(wm.command, environmentIn(home_.path, name_), home_.path.string(), true);
    // A window manager that has taken over the screen names its check window on the root and
    // publishes its work area; one with a panel has taken the panel's room out of it.
    const long screenHeight = shape.height, screenWidth = shape.width;
    const bool ready = waitFor(
        [&] {
            XSync(connection_, False);
            if (!rootCardinal(connection_, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)) return false;
            // The work area is x, y, width and height, so indexes 2 and 3 are the size, here the
            // first desktop's.
            const std::optional<long> width = rootCardinal(connection_, "_NET_WORKAREA", XA_CARDINAL, 2);
            const std::optional<long> height = rootCardinal(connection_, "_NET_WORKAREA", XA_CARDINAL, 3);
            if (!width || !height) return false;
            // On a 1280 by 720 screen a panel 30 high leaves 1280 by 690, which passes. A full
            // 1280 by 720, published before the panel is up, keeps the wait going.
            return !wm.bringsAPanel || *width < screenWidth || *height < screenHeight;
        },
        readyWithin);
    if (!ready)
        why_ = std::string(wm.name) + " did not take over the screen" +
               (wm.bringsAPanel ? " with its panel in the work area" : "") + ": " + windowManager_->errorOutput();
    return ready;
}

// Everything a window manager reads from the panel is set before the window is mapped, so it never
// meets a mapped panel without its type or strut. On a screen 720 high, a panel of 40 starts at
// 680.
void TestDesktop::showPanel(const DesktopShape& shape) {
    Display* d = connection_;
    const int top = shape.height - shape.panelHeight;
    const Window panel = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, top, static_cast<unsigned>(shape.width),
                                             static_cast<unsigned>(shape.panelHeight), 0, 0, 0x303030);
    const Atom dock = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then each edge's extent along it: the bottom one, all across.
    const long strut[12] = {0, 0, 0, shape.panelHeight, 0, 0, 0, 0, 0, 0, 0, shape.width - 1};
    // Format 32 makes Xlib read the data as an array of long, so strut must stay one even where
    // long has 64 bits.
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    // The older form of the same request, made of the first four numbers, for window managers that
    // do not read the partial one.
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    // On every desktop, where it was put: a window manager places other windows by its own rules.
    const long everyDesktop = 0xFFFFFFFF;
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_DESKTOP", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&everyDesktop), 1);
    XSizeHints hints{};
    // These flags say that the user chose the place and the size, which window managers heed more
    // readily than a program's own wish.
    hints.flags = USPosition | USSize;
    hints.x = 0;
    hints.y = top;
    hints.width = shape.width;
    hints.height = shape.panelHeight;
    XSetWMNormalHints(d, panel, &hints);
    XMapWindow(d, panel);
    // Waits until the server has handled the map request, so that the window manager started next
    // finds the panel.
    XSync(d, False);
}

bool TestDesktop::awaitPanelInWorkArea(const DesktopShape& shape) {
    Display* d = connection_;
    // The height has to match exactly: 720 with a panel of 40 must give 680. A work area not yet
    // published compares unequal, so the wait goes on.
    const long expectedHeight = shape.height - shape.panelHeight;
    const bool published = waitFor(
        [&] {
            XSync(d, False);
            return rootCardinal(d, "_NET_WORKAREA", XA_CARDINAL, 3) == expectedHeight;
        },
        readyWithin);
    if (!published) {
        // Read afresh for the message, which tells a wrong height from one that was never
        // published.
        const std::optional<long> height = rootCardinal(d, "_NET_WORKAREA", XA_CARDINAL, 3);
        why_ = "the window manager did not take the panel's strut into its work area: its height is " +
               (height ? std::to_string(*height) : std::string("not published")) + ", not " +
               std::to_string(expectedHeight);
    }
    return published;
}
