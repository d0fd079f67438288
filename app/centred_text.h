// The font of every text, loaded once at 64 pixels with hard-edged glyphs, and the one way every
// text of the system, the shell's and the games' alike, is drawn: centred across the 512-pixel
// canvas and placed by its top edge.
#pragma once

#include <raylib.h>

// Loaded once at start-up and never changed afterwards.
extern Font uiFont;

// The font from TrueType data; raylib's default font when the data yields no glyphs.
Font loadUiFont(const unsigned char* data, int size);

void drawCentredText(const char* text, Color colour, float y, float fontSize);
