// A busy moment of the collection, replayed frame after frame for as long as a benchmark runs:
// the state the shell and one game were in when it was captured, and the input of a stretch of
// play recorded from there. Everything runs on the raylib stand-in with its recording off.
#pragma once

#include <raylib.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/game_table.h"
#include "app/shell.h"
#include "tests/stand_in/raylib_stand_in.h"

namespace frameCost {

inline constexpr float framePeriod = 1.0f / 144;

// The shell and the game records, one of each for the whole benchmark run, as the entry point
// owns them; started up once on the stand-in.
struct Collection {
    GameRecords records{};
    Shell shell{buildGameTable(records)};
};
Collection& collection();

// The shell and every game back as a new run finds them, on the menu.
void freshCollection();

// The input of one frame: a key that goes down on it, and a key held down through it.
struct ScriptedFrame {
    int pressed = KEY_NULL;
    int held = KEY_NULL;
};

// Decides the next frame's input from the state the collection is in.
using Autopilot = std::function<ScriptedFrame()>;

class Scene {
public:
    // Takes the collection as it is now for the scene's start. Only the shell and `record` change
    // while the scene plays, so they are all that restore() puts back.
    template <typename Record>
    void capture(Record& record) {
        static_assert(std::is_trivially_copyable_v<Record>);
        capture(&record, sizeof record);
    }
    void captureShellOnly() { capture(nullptr, 0); }
    void restore();

    // One frame of the script: its keys, then `step` (the whole frame, or only a part of it).
    template <typename Step>
    void play(size_t frame, Step&& step) {
        const ScriptedFrame& input = script_[frame];
        applyKeys(input);
        step();
        if (input.pressed != KEY_NULL && input.pressed != input.held) standIn::release(input.pressed);
    }

    // Plays up to `frames` whole frames from the start while `going` holds, with the input the
    // autopilot chooses, and keeps that input as the script; then restores the start.
    void recordScript(size_t frames, const Autopilot& pilot, const std::function<bool()>& going);
    size_t frames() const { return script_.size(); }

    // Why scripted play did not reach the state the scene is named for; empty when it did.
    std::string failure;
    // What the state holds, for the report: ("snake_cells", 800), ("bricks_left", 112)...
    std::vector<std::pair<std::string, double>> facts;

private:
    void capture(void* record, size_t size);
    void applyKeys(const ScriptedFrame& input);

    Shell savedShell_{};
    void* liveRecord_ = nullptr;
    std::vector<unsigned char> savedRecord_;
    std::vector<ScriptedFrame> script_;
    int held_ = KEY_NULL;
};

// The whole frame of the shell, as the entry point runs it.
void wholeFrame();

// One frame of play outside a script: the keys go down for this frame only.
template <typename Step>
void playLive(const ScriptedFrame& input, Step&& step) {
    if (input.held != KEY_NULL) standIn::hold(input.held);
    if (input.pressed != KEY_NULL) standIn::press(input.pressed);
    step();
    standIn::nextFrame();
    if (input.held != KEY_NULL) standIn::release(input.held);
    if (input.pressed != KEY_NULL) standIn::release(input.pressed);
}

}  // namespace frameCost
