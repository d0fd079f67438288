#include "app/start_up/window.h"

#include "app/canvas.h"
#include "app/centred_text.h"
#include "app/embedded_file.h"

namespace {

constexpr const char* windowTitle = "Quillmoor Game Collection I";

}  // namespace

bool openWindow(const char* title, const WindowPlace& place) {
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
    InitWindow(place.width, place.height, title);
    if (!IsWindowReady()) return false;
    // raylib centres the window's content on the work area, which leaves the title bar off a
    // screen with too little room; the place given has the whole frame in mind.
    if (place.at) SetWindowPosition(place.at->x, place.at->y);
    SetWindowMinSize(canvasWidth, canvasHeight);
    SetExitKey(KEY_NULL);  // Escape has the shell's own meanings
    return true;
}

bool openWindowWithCanvasAndFont(Shell& shell, const WindowPlace& place) {
    if (!openWindow(windowTitle, place)) return false;
    shell.canvas = loadCanvas();
    uiFont = loadUiFont(uiFontFile.data, uiFontFile.size);
    SetTargetFPS(targetFps);
    return true;
}

void tearDown(Shell& shell) {
    UnloadFont(uiFont);
    UnloadRenderTexture(shell.canvas);
    CloseWindow();
}
