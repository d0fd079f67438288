// The four screen handlers and the shell's own lines. Each handler runs once per frame inside the
// canvas's texture mode, after the frame has cleared the canvas, and may decide the next screen.
// The lines stand in one place so that the font test measures exactly what is drawn.
#pragma once

#include "app/shell.h"

void menuScreen(Shell& shell);
void playingScreen(Shell& shell);
void pausedScreen(Shell& shell);
void gameOverScreen(Shell& shell);
// The handler of the current screen state (app/frame.cpp).
void runScreen(Shell& shell);

namespace shellText {

inline constexpr const char* menuTitle = "Quillmoor Game Collection";
inline constexpr const char* credits = "Made by the Quillmoor developers with raylib";
inline constexpr const char* licence = "MIT licence; font DejaVu Sans Mono (Bitstream Vera)";
inline constexpr const char* menuHint = "[Arrows] Select [Enter] Start [ESC] Quit";
inline constexpr const char* playingHint = "[P] Pause & Help - [ESC] Main Menu";
inline constexpr const char* paused = "PAUSED";
inline constexpr const char* pausedHint = "[P] or [ESC] Resume";
inline constexpr const char* gameOver = "GAME OVER";
inline constexpr const char* gameOverHint = "Press Enter to Continue";

}  // namespace shellText
