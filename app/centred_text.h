// Every text of the system, the shell's and the games' alike, is drawn through here:
// centred across the 512-pixel canvas and placed by its top edge.
#pragma once

#include <raylib.h>

// Loaded once at start-up (app/ui_font.h) and never changed afterwards.
extern Font uiFont;

void drawCentredText(const char* text, Color colour, float y, float fontSize);
