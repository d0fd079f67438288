/*
 * Does nothing when no GLFW header with platform selection is found.
 */
#include "app/x11_platform.h"

#if __has_include(<GLFW/glfw3.h>)
#include <GLFW/glfw3.h>
#endif

void chooseX11Platform() {
#if defined(GLFW_PLATFORM_X11)
    glfwInitHint(GLFW_PLATFORM, GLFW_PLATFORM_X11);
#endif
}
