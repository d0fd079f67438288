// The collection's real pipeline beside its floor, measured from outside on an X display.
// Usage: pipeline_bench frames|latency|counting [--repetitions N] [--pairs N] [--seconds S] [--presses N]
//                       [--screens menu,snake,paused,gameover,tetromino,pills,bricks] [--server-pid PID]
//                       [--program PATH]
// frames: --pairs pairs of --seconds windows on each of --screens; latency: --repetitions start-ups
// and --presses key presses a turn; counting: --repetitions runs of --seconds. --program measures
// another build of the collection, an earlier one for instance, instead of the one built beside it.
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/pipeline/modes.h"
#include "tests/x_driver/display_check.h"

namespace {

using pipeline::Screen;

constexpr const char* usage =
    "usage: pipeline_bench frames|latency|counting [--repetitions N] [--pairs N] [--seconds S] [--presses N]\n"
    "         [--screens menu,snake,paused,gameover,tetromino,pills,bricks] [--server-pid PID] [--program PATH]\n";

struct ScreenName {
    const char* name;
    Screen screen;
};
constexpr ScreenName screenNames[] = {
    {"menu", Screen::Menu},         {"snake", Screen::Snake},         {"paused", Screen::Paused},
    {"gameover", Screen::GameOver}, {"tetromino", Screen::Tetromino}, {"pills", Screen::Pills},
    {"bricks", Screen::Bricks},
};

std::vector<Screen> parseScreens(const std::string& list) {
    std::vector<Screen> screens;
    std::istringstream in(list);
    std::string name;
    while (std::getline(in, name, ',')) {
        bool known = false;
        for (const ScreenName& s : screenNames) {
            if (name != s.name) continue;
            screens.push_back(s.screen);
            known = true;
        }
        if (!known) throw std::invalid_argument("unknown screen " + name);
    }
    // In the order the program visits them.
    std::vector<Screen> ordered;
    for (Screen s : pipeline::allScreens)
        for (Screen wanted : screens)
            if (s == wanted) ordered.push_back(s);
    return ordered;
}

pipeline::Options parse(int argc, char** argv) {
    pipeline::Options options;
    options.program = QUILLMOOR_EXE;
    options.floor = QUILLMOOR_FLOOR_EXE;
    options.screens.assign(std::begin(pipeline::allScreens), std::end(pipeline::allScreens));
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--repetitions") {
            options.repetitions = std::stoi(value);
        } else if (flag == "--pairs") {
            options.pairs = std::stoi(value);
        } else if (flag == "--presses") {
            options.presses = std::stoi(value);
        } else if (flag == "--seconds") {
            options.seconds = std::stod(value);
        } else if (flag == "--screens") {
            options.screens = parseScreens(value);
        } else if (flag == "--program") {
            options.program = value;
        } else if (flag == "--server-pid") {
            options.serverPid = static_cast<pid_t>(std::stol(value));
        } else {
            throw std::invalid_argument("unknown option " + flag);
        }
    }
    if (options.repetitions < 1 || options.pairs < 1 || options.presses < 1 || options.seconds <= 0 ||
        options.screens.empty())
        throw std::invalid_argument("repetitions, pairs, presses, seconds and screens must not be empty or zero");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    pipeline::Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pipeline_bench: %s\n%s", e.what(), usage);
        return 2;
    }
    if (const auto why = whyNoXDisplay()) {
        constexpr int skipped = 77;  // CTest's skip code for these runs
        std::fprintf(stderr, "pipeline_bench: %s\n", why->c_str());
        return skipped;
    }
    const std::string mode = argv[1];
    try {
        if (mode == "frames") return pipeline::measureFrames(options);
        if (mode == "latency") return pipeline::measureLatency(options);
        if (mode == "counting") return pipeline::checkCounting(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pipeline_bench: %s\n", e.what());
        return 1;
    }
    std::fputs(usage, stderr);
    return 2;
}
