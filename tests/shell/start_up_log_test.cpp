// raylib's log around start-up, driven through the stand-in's TraceLog as raylib and GLFW call it.
#include "app/start_up/start_up_log.h"

#include <gtest/gtest.h>
#include <raylib.h>

#include <cstdio>
#include <string>

#include "tests/stand_in/raylib_stand_in.h"

namespace {

// Each test gets its own temporary file, handed to beginStartUpLog() in place of a real output.
// The file stays open until TearDown, since warnings after start-up are written to it too.
class StartUpLog : public ::testing::Test {
protected:
    void SetUp() override {
        standIn::reset();
        out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        beginStartUpLog(out);
    }
    void TearDown() override { std::fclose(out); }
    // Everything written so far.
    std::string written() const {
        // The same stream is written and read. Reading from the start up to end of file leaves the
        // position at the end, so later lines are appended and each call returns the whole text
        // again.
        std::fflush(out);
        std::fseek(out, 0, SEEK_SET);
        std::string text;
        for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) text += static_cast<char>(c);
        return text;
    }
    // What a start without a display gives: information, then GLFW's and raylib's warnings.
    static void failingStartsLines() {
        // Four lines go in, but the first is information, so a failed start prints three.
        TraceLog(LOG_INFO, "Initializing raylib %s", "6.0");
        TraceLog(LOG_WARNING, "GLFW: Error: %i Description: %s", 65550,
                 "X11: The DISPLAY environment variable is missing");
        TraceLog(LOG_WARNING, "GLFW: Failed to initialize GLFW");
        TraceLog(LOG_WARNING, "SYSTEM: Failed to initialize platform");
    }

    std::FILE* out = nullptr;
};

TEST_F(StartUpLog, ANormalStartPrintsNothingAndLaterWarningsAtOnce) {
    ASSERT_NE(standIn::traceLogCallback(), nullptr) << "raylib's log goes through the program's callback";
    TraceLog(LOG_INFO, "DISPLAY: Device initialized successfully");
    TraceLog(LOG_WARNING, "a warning that start-up got past");
    TraceLog(LOG_DEBUG, "a debug line");
    // Success drops the warning held so far and switches to printing at once. From here the
    // expected text grows, because written() returns everything since the file was opened.
    endStartUpLog(true);
    EXPECT_EQ(written(), "");

    TraceLog(LOG_INFO, "TEXTURE: [ID %i] Unloaded texture data from VRAM (GPU)", 3);
    EXPECT_EQ(written(), "") << "information is never printed";
    TraceLog(LOG_WARNING, "IMAGE: Failed to load image data");
    EXPECT_EQ(written(), "WARNING: IMAGE: Failed to load image data\n");
    TraceLog(LOG_ERROR, "SHADER: [ID %i] Failed to link shader program", 7);
    EXPECT_EQ(written(),
              "WARNING: IMAGE: Failed to load image data\n"
              "ERROR: SHADER: [ID 7] Failed to link shader program\n");
}

// The held lines keep their order and get their level as a prefix, with the arguments already
// filled in: %i and 65550 come out as "Error: 65550".
TEST_F(StartUpLog, AFailedStartPrintsTheWarningsHeldInOrderOnlyOnceItHasFailed) {
    failingStartsLines();
    EXPECT_EQ(written(), "") << "held while start-up runs";
    endStartUpLog(false);
    // Plays the program's own message. It must come last, which shows that endStartUpLog() has
    // written the held lines by the time it returns.
    std::fprintf(out, "quillmoor: no window could be opened: DISPLAY is empty or not set\n");
    EXPECT_EQ(written(),
              "WARNING: GLFW: Error: 65550 Description: X11: The DISPLAY environment variable is missing\n"
              "WARNING: GLFW: Failed to initialize GLFW\n"
              "WARNING: SYSTEM: Failed to initialize platform\n"
              "quillmoor: no window could be opened: DISPLAY is empty or not set\n");
}

// Of the 40 warnings the first 32, numbers 0 to 31, are kept, and the other 40 - 32 = 8 appear
// only as a count after them.
TEST_F(StartUpLog, WarningsBeyondWhatIsHeldAreCounted) {
    for (int i = 0; i < 40; ++i) TraceLog(LOG_WARNING, "line %i", i);
    endStartUpLog(false);
    const std::string text = written();
    EXPECT_EQ(text.find("WARNING: line 0\n"), 0u);
    EXPECT_NE(text.find("WARNING: line 31\n(8 more lines of raylib's log)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("line 32"), std::string::npos) << text;
}

// A later start begins afresh: nothing held before is printed again.
TEST_F(StartUpLog, EachStartHoldsOnlyItsOwnLines) {
    failingStartsLines();
    endStartUpLog(true);
    // The first start's three warnings were dropped on success and nothing has reached the file,
    // so the exact comparison below would show any line left over from it.
    beginStartUpLog(out);
    TraceLog(LOG_ERROR, "the second start's cause");
    endStartUpLog(false);
    EXPECT_EQ(written(), "ERROR: the second start's cause\n");
}

}  // namespace
