// The raylib and GLFW this build runs on, as they say of themselves: their versions, how each is
// linked, GLFW's build options and the platform it chose, raylib's own log of the collection's
// window opened and closed, and the frame times its frame wait gives at the collection's target.
// The test command prints it, so that what differs between releases is seen in their logs.
#include <GLFW/glfw3.h>
#include <link.h>
#include <raylib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/canvas.h"
#include "app/start_up/desktop.h"
#include "app/start_up/start_up.h"
#include "app/start_up/window.h"

namespace {

constexpr int warmUpFrames = 72;
constexpr int measuredFrames = 432;  // three seconds at the target

// The shared object whose file name holds `name`, or "statically" when none is loaded.
std::string linkedAs(const char* name) {
    std::string found;
    std::pair<const char*, std::string*> args{name, &found};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& wanted = *static_cast<std::pair<const char*, std::string*>*>(data);
            if (std::strstr(info->dlpi_name, wanted.first) == nullptr) return 0;
            *wanted.second = info->dlpi_name;
            return 1;
        },
        &args);
    return found.empty() ? "statically" : "shared: " + found;
}

const char* platformName(int platform) {
    switch (platform) {
        case GLFW_PLATFORM_X11:
            return "X11";
        case GLFW_PLATFORM_WAYLAND:
            return "Wayland";
        case GLFW_PLATFORM_NULL:
            return "none";
        default:
            return "another";
    }
}

void printFrameTimes(std::array<float, measuredFrames>& times) {
    std::ranges::sort(times);
    const auto ms = [&](std::size_t index) { return static_cast<double>(times[index]) * 1000; };
    std::printf("platform: frame time at %d fps over %d frames: min %.2f, median %.2f, 99th %.2f, max %.2f ms\n",
                targetFps, measuredFrames, ms(0), ms(times.size() / 2), ms(times.size() * 99 / 100),
                ms(times.size() - 1));
}

}  // namespace

int main() {
    std::printf("platform: raylib %s, linked %s\n", RAYLIB_VERSION, linkedAs("libraylib").c_str());
    std::printf("platform: GLFW %s, linked %s\n", glfwGetVersionString(), linkedAs("libglfw").c_str());
    std::printf("platform: raylib's own log follows\n");
    std::fflush(stdout);
    chooseX11Platform();
    if (!openWindow("Quillmoor platform report", windowForThisDesktop())) return 1;
    const RenderTexture2D canvas = loadCanvas();
    SetTargetFPS(targetFps);
    std::printf("platform: GLFW runs on %s\n", platformName(glfwGetPlatform()));

    std::array<float, measuredFrames> times{};
    for (int frame = 0; frame < warmUpFrames + measuredFrames && !WindowShouldClose(); ++frame) {
        BeginTextureMode(canvas);
        ClearBackground(RAYWHITE);
        drawStatusBar();
        EndTextureMode();
        presentCanvas(canvas);
        if (frame >= warmUpFrames) times[static_cast<std::size_t>(frame - warmUpFrames)] = GetFrameTime();
    }
    std::fflush(stdout);
    printFrameTimes(times);
    UnloadRenderTexture(canvas);
    CloseWindow();
    return 0;
}
