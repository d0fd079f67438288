#include <raylib.h>

#include "app/canvas.h"
#include "app/centred_text.h"
#include "app/screens.h"

namespace {

constexpr float firstEntryY = 128;
constexpr float entrySpacing = 32;
constexpr float entryFontSize = 32;
constexpr float selectedFontSize = 33.6f;  // a twentieth larger, top edge unchanged

void startGame(Shell& shell, int index) {
    // Points into the shell's own table, so the table must stay in place while a game is current.
    shell.currentGame = &shell.gameTable[index];
    shell.currentGame->start(shell.currentGame->state);
    shell.screen = ScreenState::Playing;
}

// An entry's pointer band is the 32 rows its text stands on.
bool pointerOverEntry(Vector2 p, float entryY) {
    // The lower edge is exclusive: y 160 belongs to the second entry alone.
    return p.x >= 0 && p.x < canvasWidth && p.y >= entryY && p.y < entryY + entrySpacing;
}

// Draws the game entries. Moved over an entry, the pointer selects it; a click on it starts that
// game, and that entry and the ones after it are then not drawn.
void updateAndDrawEntries(Shell& shell, Vector2 p) {
    const bool moved = p.x != shell.lastMousePosition.x || p.y != shell.lastMousePosition.y;
    for (int i = 0; i < gameCount; ++i) {
        const float y = firstEntryY + entrySpacing * static_cast<float>(i);
        if (pointerOverEntry(p, y)) {
            if (moved) shell.selectedIndex = i;
            if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
                startGame(shell, i);
                shell.selectedIndex = i;
                return;
            }
        }
        const bool selected = i == shell.selectedIndex;
        drawCentredText(shell.gameTable[i].name, selected ? DARKPURPLE : DARKGRAY, y,
                        selected ? selectedFontSize : entryFontSize);
    }
}

}  // namespace

void menuScreen(Shell& shell) {
    drawCentredText(shellText::menuTitle, BLACK, 32, 32);
    drawCentredText(shellText::credits, BLACK, 70, 16);
    drawCentredText(shellText::licence, BLACK, 84, 16);

    if (IsKeyPressed(KEY_UP)) shell.selectedIndex = (shell.selectedIndex + gameCount - 1) % gameCount;
    if (IsKeyPressed(KEY_DOWN)) shell.selectedIndex = (shell.selectedIndex + 1) % gameCount;
    if (IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_SPACE)) startGame(shell, shell.selectedIndex);

    const Vector2 p = GetMousePosition();
    updateAndDrawEntries(shell, p);

    drawMenuHint();
    if (IsKeyPressed(KEY_ESCAPE)) shell.quitRequested = true;
    shell.lastMousePosition = p;
}
