// The black status bar under the playfield and every line written in it: a game's status line
// at its top, and the shell's hint below that while a game plays, or in the middle on the menu.
#pragma once

#include "app/canvas.h"

inline constexpr int statusBarTop = playfieldHeight;
inline constexpr int statusBarHeight = canvasHeight - playfieldHeight;

void drawStatusBar();
// A game's status line, written by its draw.
void drawStatusLine(const char* text);
void drawPlayingHint();
void drawMenuHint();
