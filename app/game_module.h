// The contract between the shell and a game: a display name, the game's own state record and
// five operations on it, and the colour its playfield lies on. The shell never looks inside the
// record.
#pragma once

#include <raylib.h>

struct GameModule {
    const char* name;
    void* state;
    void (*start)(void* state);
    bool (*update)(void* state);  // true once the game has ended
    void (*draw)(const void* state);
    const char* (*pauseText)(const void* state);
    const char* (*gameOverText)(const void* state);
    // What the shell clears the canvas to while the game plays, before its status bar and the
    // game's draw: a game whose playfield is all one colour declares it here instead of painting
    // it over a clear of another colour.
    Color background;
};

// Binds a game's typed operations to its record, so that no game casts anything itself.
template <typename State, void (*Start)(State&), bool (*Update)(State&), void (*Draw)(const State&),
          const char* (*PauseText)(const State&), const char* (*GameOverText)(const State&)>
GameModule makeGameModule(const char* name, State& state, Color background = RAYWHITE) {
    return GameModule{
        name,
        &state,
        [](void* s) { Start(*static_cast<State*>(s)); },
        [](void* s) { return Update(*static_cast<State*>(s)); },
        [](const void* s) { Draw(*static_cast<const State*>(s)); },
        [](const void* s) { return PauseText(*static_cast<const State*>(s)); },
        [](const void* s) { return GameOverText(*static_cast<const State*>(s)); },
        background,
    };
}
