// The fixed off-screen canvas every screen is drawn into: a playfield above a status bar.
#pragma once

inline constexpr int canvasWidth = 512;
inline constexpr int canvasHeight = 544;
inline constexpr int playfieldHeight = 512;  // the status bar fills the rest (app/status_bar.h)
