// The shell's own lines, in one place so that the font test measures exactly what is drawn.
#pragma once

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
