/*
 * Runs the start-up steps in a fixed order and reports a failed window on standard error.
 */
#include "app/start_up/desktop_start_up.h"

#include <cstdio>

#include "app/start_up/desktop.h"
#include "app/start_up/display_diagnosis.h"
#include "app/start_up/start_up.h"
#include "app/start_up/start_up_log.h"
#include "app/start_up/x11_platform.h"

bool startUpOnTheDesktop(Shell& shell) {
    // Comes first because GLFW reads the platform hint only when it initialises, which
    // windowForThisDesktop brings about.
    chooseX11Platform();
    beginStartUpLog(stderr);
    const bool startedUp = startUp(shell, windowForThisDesktop());
    endStartUpLog(startedUp);
    if (!startedUp) {
        std::fprintf(stderr, "quillmoor: no window could be opened: %s\n", whyNoWindow().c_str());
        return false;
    }
    keepRaylibsOwnKeysAway();
    return true;
}
