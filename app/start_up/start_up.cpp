#include "app/start_up/start_up.h"

#include "app/centred_text.h"
#include "app/embedded_file.h"
#include "app/ui_font.h"
#include "app/window.h"

namespace {

constexpr const char* windowTitle = "Quillmoor Game Collection I";

}  // namespace

bool startUp(Shell& shell, const WindowPlace& window) {
    if (!openWindow(windowTitle, window)) return false;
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
