// The entry point: start-up, the frame loop until the user quits, teardown.
#include <cstdio>

#include "app/display_diagnosis.h"
#include "app/frame.h"
#include "app/game_table.h"
#include "app/start_up_log.h"
#include "app/startup.h"
#include "app/x11_platform.h"

int main() {
    // Static, so that the records are zero-filled and live for the whole run.
    static GameRecords records{};
    static Shell shell{buildGameTable(records)};
    chooseX11Platform();
    beginStartUpLog(stderr);
    const bool startedUp = startUp(shell);
    endStartUpLog(startedUp);
    if (!startedUp) {
        std::fprintf(stderr, "quillmoor: no window could be opened: %s\n", whyNoWindow().c_str());
        return 1;
    }
    keepRaylibsOwnKeysAway();
    while (!shell.quitRequested) runFrame(shell);
    tearDown(shell);
    return 0;
}
