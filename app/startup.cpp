#include "app/startup.h"

#include "app/canvas.h"
#include "app/centred_text.h"
#include "app/embedded_file.h"
#include "app/ui_font.h"

namespace {

constexpr const char* windowTitle = "Quillmoor Game Collection I";
constexpr int initialWidth = canvasWidth * 3 / 2;
constexpr int initialHeight = canvasHeight * 3 / 2;
constexpr int targetFps = 144;

}  // namespace

bool startUp(Shell& shell) {
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
    InitWindow(initialWidth, initialHeight, windowTitle);
    if (!IsWindowReady()) return false;
    SetWindowMinSize(canvasWidth, canvasHeight);
    SetExitKey(KEY_NULL);  // Escape has the shell's own meanings
    shell.canvas = LoadRenderTexture(canvasWidth, canvasHeight);
    SetTextureFilter(shell.canvas.texture, TEXTURE_FILTER_BILINEAR);
    // raylib's default repeat wrap would blend the canvas's top and bottom rows into each other.
    SetTextureWrap(shell.canvas.texture, TEXTURE_WRAP_CLAMP);
    uiFont = loadUiFont(uiFontFile.data, uiFontFile.size);
    SetTargetFPS(targetFps);
    return true;
}

void tearDown(Shell& shell) {
    // Font and canvas go first, while the context that holds their textures still exists.
    UnloadFont(uiFont);
    UnloadRenderTexture(shell.canvas);
    CloseWindow();
}
