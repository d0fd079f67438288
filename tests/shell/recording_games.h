// Four stand-in games for the shell's tests: each notes when the shell calls it, in one shared
// journal, and ends when the test says so.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/shell.h"
#include "tests/stand_in/raylib_stand_in.h"

struct RecordingGame {
    int index = 0;
    bool endsNow = false;  // what the next update returns
    int updates = 0;
    size_t textsBeforeUpdate = 0;  // how many texts the frame had drawn when update was called
};

struct RecordingGames {
    std::array<RecordingGame, gameCount> games;
    std::vector<std::string> journal;  // "start 2", "update 2", "draw 2", "pauseText 2", ...
};

inline RecordingGames& recordingGames() {
    static RecordingGames all;
    return all;
}

namespace recording {
inline void note(const char* what, const RecordingGame& game) {
    recordingGames().journal.push_back(std::string(what) + " " + std::to_string(game.index));
}
inline void start(RecordingGame& g) { note("start", g); }
inline bool update(RecordingGame& g) {
    note("update", g);
    ++g.updates;
    g.textsBeforeUpdate = standIn::textsDrawn().size();
    return g.endsNow;
}
inline void draw(const RecordingGame& g) { note("draw", g); }
inline const char* pauseText(const RecordingGame& g) {
    note("pauseText", g);
    return "paused text";
}
inline const char* gameOverText(const RecordingGame& g) {
    note("gameOverText", g);
    return "over text";
}
}  // namespace recording

inline constexpr std::array<const char*, gameCount> recordingNames{"Snake", "Tetromino Drop", "Pills & Viruses",
                                                                   "Bricks & Paddle"};

// A shell on the menu whose table holds the four recording games.
inline Shell recordingShell() {
    RecordingGames& all = recordingGames();
    all = RecordingGames{};
    Shell shell{};
    for (int i = 0; i < gameCount; ++i) {
        all.games[i].index = i;
        shell.gameTable[i] =
            makeGameModule<RecordingGame, recording::start, recording::update, recording::draw, recording::pauseText,
                           recording::gameOverText>(recordingNames[i], all.games[i]);
    }
    return shell;
}
