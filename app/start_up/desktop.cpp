#include "app/start_up/desktop.h"

#include <GLFW/glfw3.h>

namespace {

// A window never shown, with the program's decorations (titled, resizable), whose frame the
// window manager reports; all zero without a window manager, or one that does not say.
FrameExtents frameOfAWindowLikeTheProgramsOwn() {
    FrameExtents frame{0, 0, 0, 0};
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
    GLFWwindow* probe = glfwCreateWindow(unfittedWindow.width, unfittedWindow.height, "", nullptr, nullptr);
    if (probe != nullptr) {
        glfwGetWindowFrameSize(probe, &frame.left, &frame.top, &frame.right, &frame.bottom);
        glfwDestroyWindow(probe);
    }
    glfwDefaultWindowHints();
    return frame;
}

}  // namespace

std::optional<Desktop> readDesktop() {
    std::optional<Desktop> desktop;
    if (glfwInit() == GLFW_TRUE) {
        if (GLFWmonitor* monitor = glfwGetPrimaryMonitor(); monitor != nullptr) {
            ScreenArea area{0, 0, 0, 0};
            glfwGetMonitorWorkarea(monitor, &area.x, &area.y, &area.width, &area.height);
            desktop = Desktop{area, frameOfAWindowLikeTheProgramsOwn()};
        }
    }
    // raylib reads GLFW's last error to tell whether its window is ready: none of these may linger.
    glfwGetError(nullptr);
    return desktop;
}

WindowPlace windowForThisDesktop() {
    const std::optional<Desktop> desktop = readDesktop();
    return desktop ? fitWindow(*desktop) : unfittedWindow;
}
