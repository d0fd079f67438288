// The shell's record: everything the entry point owns for the whole run, besides the games'
// own records, and the frame, a plain function over it (the screen handlers: app/screens.h).
#pragma once

#include <raylib.h>

#include <array>

#include "app/game_module.h"

enum class ScreenState { Menu = 0, Playing = 1, GameOver = 2, Paused = 3 };

inline constexpr int gameCount = 4;

struct Shell {
    std::array<GameModule, gameCount> gameTable;
    ScreenState screen = ScreenState::Menu;
    int selectedIndex = 0;
    Vector2 lastMousePosition{0, 0};  // canvas pixels, written by the menu only
    const GameModule* currentGame = nullptr;
    bool showFps = false;
    bool quitRequested = false;
    // Seconds the game-over screen has been drawn for, its frame times summed; set back when a game ends.
    float gameOverShownTime = 0;
    bool gameOverPresented = false;  // its first frame has run
    RenderTexture2D canvas{};
};

// One whole frame: input mapping, the current screen drawn into the canvas, the canvas
// presented letterboxed in the window.
void runFrame(Shell& shell);
