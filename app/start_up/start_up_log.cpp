/*
 * Holds raylib's warnings and errors in a fixed array while start-up runs, then prints or drops
 * them by its outcome. beginStartUpLog sets the stream and installs logLine as raylib's callback,
 * so it must come before the calls whose lines are to be held. endStartUpLog settles what was held
 * and switches logLine to direct printing.
 */
#include "app/start_up/start_up_log.h"

#include <raylib.h>

#include <array>
#include <cstdarg>

namespace {

// GLFW and raylib give a few lines when a start fails; more are counted, not kept.
constexpr int heldCapacity = 32;
constexpr std::size_t lineCapacity = 256;

struct Line {
    int level;
    std::array<char, lineCapacity> message;
};

struct StartUpLog {
    std::FILE* out = nullptr;
    bool holding = false;
    std::array<Line, heldCapacity> held{};
    int heldCount = 0;
    int notHeld = 0;
};

StartUpLog startUpLog;

// The prefixes raylib's own log writes.
const char* levelName(int level) {
    switch (level) {
        case LOG_WARNING:
            return "WARNING";
        case LOG_ERROR:
            return "ERROR";
        default:
            return "FATAL";
    }
}

void printLine(std::FILE* out, const Line& line) {
    std::fprintf(out, "%s: %s\n", levelName(line.level), line.message.data());
}

void logLine(int level, const char* text, va_list args) {
    if (level < LOG_WARNING) return;
    StartUpLog& log = startUpLog;
    // With 32 lines held, the 33rd only raises notHeld, so held is never written past its end.
    if (log.holding && log.heldCount == heldCapacity) {
        ++log.notHeld;
        return;
    }
    Line line{level, {}};
    // Formatted now, since args cannot outlive this call; a message over 255 characters is cut
    // there.
    std::vsnprintf(line.message.data(), line.message.size(), text, args);
    if (log.holding) {
        log.held[log.heldCount++] = line;
    } else {
        printLine(log.out, line);
    }
}

}  // namespace

void beginStartUpLog(std::FILE* out) {
    startUpLog.out = out;
    startUpLog.holding = true;
    startUpLog.heldCount = 0;
    startUpLog.notHeld = 0;
    SetTraceLogCallback(logLine);
}

void endStartUpLog(bool startedUp) {
    StartUpLog& log = startUpLog;
    if (!startedUp) {
        for (int i = 0; i < log.heldCount; ++i) printLine(log.out, log.held[i]);
        if (log.notHeld > 0) std::fprintf(log.out, "(%d more lines of raylib's log)\n", log.notHeld);
    }
    // From here logLine prints to the same stream, which must stay open.
    log.holding = false;
    log.heldCount = 0;
    log.notHeld = 0;
}
