// A desktop program is quiet: a normal start and close print nothing, and a failed start prints
// only raylib's warnings, which may name the cause, before the program's own line.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "tests/x_driver/display_required.h"
#include "tests/x_driver/player.h"
#include "tests/x_driver/running_program.h"
#include "tests/x_driver/x_session.h"

namespace {

// The program with its standard output joined to its error output, so that both are read.
std::vector<std::string> withBothOutputs() { return {"/bin/sh", "-c", "exec \"$0\" 1>&2", QUILLMOOR_EXE}; }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(QuietStart, ANormalStartAndCloseWriteNothing) {
    SKIP_WITHOUT_X_DISPLAY();
    XSession x;
    RunningProgram program(withBothOutputs());
    Player player(x, program, std::chrono::seconds(10));
    ASSERT_TRUE(player.waitForMenu()) << "the menu never appeared";
    x.requestClose(player.window());
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_EQ(program.errorOutput(), "");
}

TEST(QuietStart, AFailedStartEndsWithTheProgramsOwnLineAfterRaylibsWarnings) {
    RunningProgram program(withBothOutputs(), {{"DISPLAY", std::nullopt}});
    EXPECT_EQ(program.waitForExit(), 1);
    const std::vector<std::string> lines = linesOf(program.errorOutput());
    ASSERT_GE(lines.size(), 2u) << program.errorOutput();
    EXPECT_EQ(lines.back(),
              "quillmoor: no window could be opened: DISPLAY is empty or not set; it must name a running X11 display");
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with("WARNING: ") || lines[i].starts_with("ERROR: ")) << lines[i];
}

}  // namespace
