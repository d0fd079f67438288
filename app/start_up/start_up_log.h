// raylib's log as a desktop program keeps it. Information is never printed. Warnings and errors
// that come while start-up runs are held: dropped once it has succeeded, so that a normal start
// prints nothing, and printed once it has failed, where they may name the cause, before the
// program's own line. After start-up they are printed as they come.
#pragma once

#include <cstdio>

// Routes raylib's log here from now on; the program gives stderr.
void beginStartUpLog(std::FILE* out);
void endStartUpLog(bool startedUp);
