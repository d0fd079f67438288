#include "app/start_up/start_up.h"

#if !__has_include(<GLFW/glfw3.h>)
#error "GLFW's header is needed to keep raylib's own keys away: install libglfw3-dev (scripts/deps.sh does)"
#endif
#include <GLFW/glfw3.h>

#include <cstdio>

#include "app/start_up/desktop.h"
#include "app/start_up/start_up_log.h"
#include "app/start_up/window.h"

namespace {

// raylib's handler, which GLFW hands back when another is set.
GLFWkeyfun raylibsKeyHandler = nullptr;

// The keys raylib 6.0 acts on by itself: F12 takes a screenshot (SUPPORT_SCREEN_CAPTURE). Its
// exit key is another, switched off by SetExitKey(KEY_NULL) whatever the build.
bool isRaylibsOwnKey(int key) { return key == GLFW_KEY_F12; }

void keyWithoutRaylibsOwn(GLFWwindow* window, int key, int scancode, int action, int mods) {
    if (isRaylibsOwnKey(key) || raylibsKeyHandler == nullptr) return;
    raylibsKeyHandler(window, key, scancode, action, mods);
}

// raylib acts on some keys by itself, as its build options say: its default build saves a
// screenshot into the working folder on F12 (with or without Ctrl), and the collection writes
// nothing to disk. Once the window is open, such keys are taken out of the window's key events
// before raylib's own handler sees them, so that no build of raylib can act on them. raylib's
// window is the one whose GL context is current; its GetWindowHandle gives X11's window, not
// GLFW's.
void keepRaylibsOwnKeysAway() {
    GLFWwindow* window = glfwGetCurrentContext();
    if (window != nullptr) raylibsKeyHandler = glfwSetKeyCallback(window, keyWithoutRaylibsOwn);
}

}  // namespace

void chooseX11Platform() {
#if defined(GLFW_PLATFORM_X11)
    glfwInitHint(GLFW_PLATFORM, GLFW_PLATFORM_X11);
#endif
}

bool startUp(Shell& shell) {
    chooseX11Platform();
    beginStartUpLog(stderr);
    const bool startedUp = openWindowWithCanvasAndFont(shell, windowForThisDesktop());
    endStartUpLog(startedUp);
    if (!startedUp) {
        std::fprintf(stderr, "quillmoor: no window could be opened: %s\n", whyNoWindow().c_str());
        return false;
    }
    keepRaylibsOwnKeysAway();
    return true;
}
