#include "bench/frame_cost/scene.h"

#include "app/shell.h"
#include "app/start_up/window.h"

namespace frameCost {

Collection& collection() {
    static Collection* started = [] {
        standIn::reset();
        standIn::setRecording(false);
        static Collection c;
        openWindowWithCanvasAndFont(c.shell, unfittedWindow);
        return &c;
    }();
    return *started;
}

void freshCollection() {
    Collection& c = collection();
    c.records = GameRecords{};
    // The canvas belongs to the window opened once in collection(), so the rebuilt shell has to
    // take it over.
    const RenderTexture2D canvas = c.shell.canvas;
    c.shell = Shell{buildGameTable(c.records)};
    c.shell.canvas = canvas;
    standIn::input() = standIn::Input{};
}

void wholeFrame() { runFrame(collection().shell); }

void Scene::capture(void* record, size_t size) {
    savedShell_ = collection().shell;
    liveRecord_ = record;
    const auto* bytes = static_cast<const unsigned char*>(record);
    savedRecord_.clear();
    if (size > 0) savedRecord_.assign(bytes, bytes + size);
}

void Scene::restore() {
    collection().shell = savedShell_;
    if (!savedRecord_.empty()) std::memcpy(liveRecord_, savedRecord_.data(), savedRecord_.size());
    standIn::Input& input = standIn::input();
    input.pressed.reset();
    input.down.reset();
    input.frameTime = framePeriod;
    // The keys were just cleared, so applyKeys must see none as held, or a script opening with the
    // same held key would not press it again.
    held_ = KEY_NULL;
}

void Scene::applyKeys(const ScriptedFrame& input) {
    if (input.held != held_) {
        if (held_ != KEY_NULL) standIn::release(held_);
        if (input.held != KEY_NULL) standIn::hold(input.held);
        held_ = input.held;
    }
    if (input.pressed != KEY_NULL) standIn::press(input.pressed);
}

void Scene::recordScript(size_t frames, const Autopilot& pilot, const std::function<bool()>& going) {
    restore();
    script_.clear();
    script_.reserve(frames);
    while (script_.size() < frames && going()) {
        script_.push_back(pilot());
        play(script_.size() - 1, wholeFrame);
    }
    restore();
}

}  // namespace frameCost
