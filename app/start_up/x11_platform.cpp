#include "app/start_up/x11_platform.h"

#if !__has_include(<GLFW/glfw3.h>)
#error "GLFW's header is needed to keep raylib's own keys away: install libglfw3-dev (scripts/deps.sh does)"
#endif
#include <GLFW/glfw3.h>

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

}  // namespace

void chooseX11Platform() {
#if defined(GLFW_PLATFORM_X11)
    glfwInitHint(GLFW_PLATFORM, GLFW_PLATFORM_X11);
#endif
}

// raylib's window is the one whose GL context is current; its GetWindowHandle gives X11's window,
// not GLFW's.
void keepRaylibsOwnKeysAway() {
    GLFWwindow* window = glfwGetCurrentContext();
    if (window != nullptr) raylibsKeyHandler = glfwSetKeyCallback(window, keyWithoutRaylibsOwn);
}
