/*
 * Paints the bar and writes its lines, each at a fixed height; drawStatusBar has to come before
 * the text, or it would cover it.
 */
#include "app/status_bar.h"

#include <raylib.h>

#include "app/centred_text.h"
#include "app/shell_texts.h"

namespace {

// Tops of the lines; the bar's own top row is 512.
constexpr float statusLineY = 513;
constexpr float playingHintY = 527;
// Centred in the 32-row bar: 512 + (32 - 16) / 2 = 520.
constexpr float menuHintY = 520;
constexpr float lineSize = 16;

}  // namespace

void drawStatusBar() { DrawRectangle(0, statusBarTop, canvasWidth, statusBarHeight, BLACK); }

void drawStatusLine(const char* text) { drawCentredText(text, RAYWHITE, statusLineY, lineSize); }

void drawPlayingHint() { drawCentredText(shellText::playingHint, RAYWHITE, playingHintY, lineSize); }

void drawMenuHint() { drawCentredText(shellText::menuHint, RAYWHITE, menuHintY, lineSize); }
