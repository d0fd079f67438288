// The entry point: start-up, the frame loop until the user quits, teardown.
#include "app/game_table.h"
#include "app/shell.h"
#include "app/start_up/desktop.h"
#include "app/start_up/start_up.h"
#include "app/start_up/window.h"

int main() {
    // Static, so that the records are zero-filled and live for the whole run.
    static GameRecords records{};
    static Shell shell{buildGameTable(records)};
    if (!startUp(shell)) return 1;
    while (!shell.quitRequested) {
        runFrame(shell);
        fitShownWindow();
    }
    tearDown(shell);
    return 0;
}
