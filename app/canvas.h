// The fixed off-screen canvas every screen is drawn into, a playfield above a status bar: its
// size, the status bar and the lines written in it, and the canvas made once and presented each
// frame, scaled by one factor into the window of any size, with the mouse mapped back onto it.
#pragma once

#include <raylib.h>

inline constexpr int canvasWidth = 512;
inline constexpr int canvasHeight = 544;
inline constexpr int playfieldHeight = 512;  // the status bar fills the rest
inline constexpr int statusBarTop = playfieldHeight;
inline constexpr int statusBarHeight = canvasHeight - playfieldHeight;

// The status bar, and a game's status line at its top, written by the game's draw; the shell's
// hint below that while a game plays, or in the middle on the menu.
void drawStatusBar();
void drawStatusLine(const char* text);
void drawPlayingHint();
void drawMenuHint();

RenderTexture2D loadCanvas();
// The canvas scaled by one factor to the largest size that fits the window, centred.
Rectangle letterbox();
// From here on GetMousePosition reads canvas pixels for a canvas drawn at dest.
void mapMouseToCanvas(Rectangle dest);
// The canvas letterboxed into the black window, the frame ended.
void presentCanvas(const RenderTexture2D& canvas);
