// Game modules that note every call the shell makes of them, in order, before handing it on to
// the game they wrap: the stand-in games of the shell's tests or the real ones. A real game is
// started from a seed that the test gives, so that a run replays exactly.
#pragma once

#include <array>
#include <cstdint>

#include "app/game_module.h"
#include "app/shell.h"

namespace randomPlay {

enum class Operation { Start, Update, Draw, PauseText, GameOverText };

struct OperationCall {
    Operation operation;
    int game;
    bool ended;  // what update returned
};

// The calls of one frame.
struct Journal {
    std::array<OperationCall, 8> calls{};
    int count = 0;
    uint64_t seedForStart = 0;  // what a real game's start is seeded with in this frame

    void note(Operation operation, int game, bool ended = false) {
        if (count < static_cast<int>(calls.size())) calls[static_cast<size_t>(count)] = {operation, game, ended};
        ++count;
    }
};

struct JournaledGame {
    GameModule inner;
    void (*seededStart)(void* state, uint64_t seed);  // none: the inner start
    int index;
    Journal* journal;
};

namespace journaled {
inline void start(JournaledGame& g) {
    g.journal->note(Operation::Start, g.index);
    if (g.seededStart != nullptr) {
        g.seededStart(g.inner.state, g.journal->seedForStart);
    } else {
        g.inner.start(g.inner.state);
    }
}
inline bool update(JournaledGame& g) {
    const bool ended = g.inner.update(g.inner.state);
    g.journal->note(Operation::Update, g.index, ended);
    return ended;
}
inline void draw(const JournaledGame& g) {
    g.journal->note(Operation::Draw, g.index);
    g.inner.draw(g.inner.state);
}
inline const char* pauseText(const JournaledGame& g) {
    g.journal->note(Operation::PauseText, g.index);
    return g.inner.pauseText(g.inner.state);
}
inline const char* gameOverText(const JournaledGame& g) {
    g.journal->note(Operation::GameOverText, g.index);
    return g.inner.gameOverText(g.inner.state);
}
}  // namespace journaled

// The shell's table, each entry journaling the game of the same index in `inner`.
inline void bindJournaled(Shell& shell, std::array<JournaledGame, gameCount>& games,
                          const std::array<GameModule, gameCount>& inner, Journal& journal,
                          const std::array<void (*)(void*, uint64_t), gameCount>& seededStarts) {
    for (int i = 0; i < gameCount; ++i) {
        games[i] = JournaledGame{inner[i], seededStarts[i], i, &journal};
        shell.gameTable[i] = makeGameModule<JournaledGame, journaled::start, journaled::update, journaled::draw,
                                            journaled::pauseText, journaled::gameOverText>(inner[i].name, games[i]);
    }
}

}  // namespace randomPlay
