// The floor under the collection's frame: a bare raylib program with the same window (size,
// flags, minimum size, frame rate) and the same canvas (size, filter, wrap, letterboxed
// presentation), whose canvas holds what every screen of the collection draws at least: the
// clear and the black status bar over it. Down changes the clear's colour, so
// that key latency can be measured on it as on the menu. On leaving it prints how many frames it
// presented.
#include <raylib.h>

#include <cstdio>

#include "app/canvas.h"
#include "app/start_up/desktop.h"
#include "app/start_up/start_up.h"
#include "app/start_up/window.h"

int main() {
    chooseX11Platform();  // as the collection does
    if (!openWindow("Quillmoor floor", windowForThisDesktop())) return 1;
    const RenderTexture2D canvas = loadCanvas();
    SetTargetFPS(targetFps);

    bool marked = false;
    long frames = 0;
    while (!WindowShouldClose()) {
        if (IsKeyPressed(KEY_DOWN)) marked = !marked;
        BeginTextureMode(canvas);
        ClearBackground(marked ? DARKPURPLE : RAYWHITE);
        drawStatusBar();
        EndTextureMode();
        presentCanvas(canvas);
        ++frames;
    }
    UnloadRenderTexture(canvas);
    CloseWindow();
    std::fprintf(stderr, "floor: %ld frames presented\n", frames);
    return 0;
}
