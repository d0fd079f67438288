// A desktop groups the program's window under its launcher only when the entry's StartupWMClass
// is the class the window really has.
#include <fstream>

#include "tests/window/program_fixture.h"

namespace {

std::optional<std::string> entryValue(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    return std::nullopt;
}

TEST_F(TheProgram, ItsWindowClassIsTheDesktopEntrysStartupWMClass) {
    const std::string path = fileUnderTest("QUILLMOOR_DESKTOP_ENTRY", QUILLMOOR_DESKTOP_ENTRY_SOURCE);
    const std::optional<std::string> startupClass = entryValue(path, "StartupWMClass");
    ASSERT_TRUE(startupClass) << "no StartupWMClass in " << path;
    EXPECT_EQ(x().windowClass(*window), *startupClass) << path;
}

}  // namespace
