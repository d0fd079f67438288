// The shell driven at random through whole frames: keys, pointer moves and clicks, focus changes,
// close requests and window sizes from 1 x 1 to a million pixels across, on every screen, once
// with the stand-in games of the shell's tests (which end when the test says) and once with the
// real games. After every frame: a game's operations were called only where the game contract
// allows, the canvas was presented letterboxed, the mouse maps into the canvas, and every line
// drawn fits the canvas. A close request or Escape on the menu ends the program; the next one
// starts afresh. Replaying a reported seed: see random_run.h.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "app/canvas.h"
#include "app/game_table.h"
#include "app/shell.h"
#include "tests/random_play/drawn_checks.h"
#include "tests/random_play/journaled_games.h"
#include "tests/random_play/random_run.h"
#include "tests/shell/recording_games.h"

namespace randomPlay {
namespace {

constexpr int initialWidth = 768;
constexpr int initialHeight = 816;
constexpr int largestWindow = 1 << 20;

// The release chance sets how long a key is held: 0.1 keeps left and right down for about ten
// frames, 0.5 lets go after about two. Escape is pressed rarely because on the menu it ends the
// program.
constexpr KeyHabit shellKeys[] = {
    {KEY_UP, 0.01, 0.3},      {KEY_DOWN, 0.01, 0.3}, {KEY_ENTER, 0.004, 0.5}, {KEY_SPACE, 0.006, 0.5},
    {KEY_ESCAPE, 0.002, 0.5}, {KEY_P, 0.008, 0.5},   {KEY_F, 0.002, 0.5},     {KEY_LEFT, 0.03, 0.1},
    {KEY_RIGHT, 0.03, 0.1},   {KEY_A, 0.01, 0.5},    {KEY_D, 0.01, 0.5},
};

// Besides the table to wrap, the kind selects the extra work in playShell: random endings and the
// text count for Recording, the comparison of records for Real.
enum class Games { Recording, Real };

// These adapters give the seeded starts one common signature so that they fit one array. Each
// casts the untyped state back to its own game's type, so its place in that array must match the
// game's place in the table.
void startSnake(void* state, uint64_t seed) { snake::startSeeded(*static_cast<snake::SnakeState*>(state), seed); }
void startTetromino(void* state, uint64_t seed) {
    tetromino::startSeeded(*static_cast<tetromino::TetrominoState*>(state), seed);
}
// Takes a seed only to match the signature and drops it.
void startPills(void* state, uint64_t) { pills::start(*static_cast<pills::PillsState*>(state)); }
void startBricks(void* state, uint64_t seed) { bricks::startSeeded(*static_cast<bricks::BricksState*>(state), seed); }

// Indexed by the enum's numeric value, so the names must stand in the order of ScreenState and a
// new screen needs a name here. The returned pointer outlives the local array because string
// literals live as long as the program.
const char* screenName(ScreenState screen) {
    constexpr std::array<const char*, 4> names{"menu", "playing", "game-over", "paused"};
    return names[static_cast<size_t>(screen)];
}

// One run of the program: its shell, its games and the journal of their calls.
struct Program {
    explicit Program(Games kind) {
        if (kind == Games::Recording) {
            // The empty list leaves every seeded start null, so journaled::start falls back to the
            // wrapped game's own start.
            bindJournaled(shell, journaled, recordingShell().gameTable, journal, {});
        } else {
            // The games are built with this program's own records, the ones playShell compares
            // around a frame. The starts follow the table's order.
            bindJournaled(shell, journaled, buildGameTable(records), journal,
                          {startSnake, startTetromino, startPills, startBricks});
        }
    }
    // Each journaled game points at this object's journal, and currentGame points into this
    // object's table. A copy would keep pointing at the object it was copied from, so copying is
    // ruled out.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The pointer must point into this shell's own table; callers deal with null first.
    int gameIndex(const GameModule* game) const { return static_cast<int>(game - shell.gameTable.data()); }

    Shell shell{};
    Journal journal;
    std::array<JournaledGame, gameCount> journaled{};
    GameRecords records{};  // zero-filled, as the program creates them
    // Set by expectContract when a start is seen and never cleared, so a new Program begins with
    // no game started.
    std::array<bool, gameCount> started{};
    float resultShownFor = 0;  // seconds the game-over screen has been on show
    bool resultShown = false;  // its first frame has been presented
};

// Mostly an ordinary size; now and then a tiny or a huge one.
int randomWindowSide(RandomStandInInput& input) {
    // One draw picks the kind of size: 15 % are 1 to 64 pixels, 15 % span the whole range and the
    // other 70 % are 256 to 2560.
    const double u = input.uniform();
    if (u < 0.15) return 1 + input.below(64);
    // The exponent is drawn evenly from 0 to 20, so each doubling is equally likely: an exponent
    // of 10 gives 1024 pixels. An even draw of the size itself would hardly ever give a small
    // window here.
    if (u < 0.3) return static_cast<int>(std::exp2(input.between(0, std::log2(static_cast<float>(largestWindow)))));
    return 256 + input.below(2305);
}

// Mostly over the canvas, often over the menu's entries, sometimes beside or outside the window.
void movePointer(standIn::Input& in, const Rectangle& dest, RandomStandInInput& input) {
    // With the canvas drawn 768 pixels wide and 512 of its own, this is 1.5. The same factor
    // serves for y because the canvas is scaled alike on both axes.
    const float pixel = dest.width / canvasWidth;  // window pixels per canvas pixel
    switch (input.below(4)) {
        case 0:
            in.windowMouse = {dest.x + pixel * input.between(0, canvasWidth), dest.y + pixel * input.between(100, 260)};
            break;
        case 1:
            in.windowMouse = {dest.x + pixel * input.between(0, canvasWidth),
                              dest.y + pixel * input.between(0, canvasHeight)};
            break;
        // Whole window pixels anywhere in the window, including the bars beside the canvas.
        case 2:
            in.windowMouse = {std::floor(input.between(0, static_cast<float>(in.screenWidth))),
                              std::floor(input.between(0, static_cast<float>(in.screenHeight)))};
            break;
        default:
            in.windowMouse = {input.between(-100, static_cast<float>(in.screenWidth) + 100),
                              input.between(-100, static_cast<float>(in.screenHeight) + 100)};
            break;
    }
}

// Every choice is drawn from the run's one generator, so the order and number of draws are part of
// what a seed means. Adding or moving a draw changes all that follows it, and a seed reported
// earlier then plays something else.
void playRandomInput(standIn::Input& in, const Rectangle& dest, RandomStandInInput& input) {
    in.frameTime = input.frameTime();
    input.playKeys(shellKeys);
    // Comes before the window may change size below, so the pointer is aimed with the rectangle
    // and the size of the frame before. After a resize it may therefore lie well off the canvas.
    if (input.chance(0.05)) movePointer(in, dest, input);
    in.leftPressed = input.chance(0.01);
    // Focus is lost about once in 200 frames and comes back after about 20, so most play happens
    // in a focused window.
    if (in.focused ? input.chance(0.005) : input.chance(0.05)) in.focused = !in.focused;
    in.closeRequested = input.chance(0.0003);
    // The sides are drawn independently, which also gives extreme shapes such as a window 3 pixels
    // wide and 900000 high.
    if (input.chance(0.003)) {
        in.screenWidth = randomWindowSide(input);
        in.screenHeight = randomWindowSide(input);
    }
}

// The frame ended by presenting the canvas: drawn into once, then drawn into the window last.
void expectFramePresented(Invariants& rules) {
    const std::vector<standIn::Record>& log = standIn::log();
    int begun = 0, ended = 0;
    for (const standIn::Record& r : log) {
        begun += r.call == standIn::Call::BeginTextureMode;
        ended += r.call == standIn::Call::EndTextureMode;
    }
    const size_t n = log.size();
    // The size test has to come before the two lookups: n is unsigned, so n - 2 would wrap round
    // for a shorter log.
    rules.expect(begun == 1 && ended == 1 && n >= 2 && log[n - 2].call == standIn::Call::DrawTexturePro &&
                     log[n - 1].call == standIn::Call::EndDrawing,
                 "the frame did not draw the canvas once and present it last");
}

// Relies on the order that expectFramePresented checks: the next to last record is the canvas
// being drawn into the window. A log too short for that gives an all-zero rectangle, which
// expectLetterbox rejects.
Rectangle presentedDestination() {
    const std::vector<standIn::Record>& log = standIn::log();
    return log.size() >= 2 ? log[log.size() - 2].rect : Rectangle{};
}

// As large as fits, one factor on both axes, centred.
void expectLetterbox(Invariants& rules, const Rectangle& d, int screenWidth, int screenHeight) {
    const auto sw = static_cast<float>(screenWidth), sh = static_cast<float>(screenHeight);
    // Relative, because a float carries only about seven digits: it allows some ten pixels in a
    // window a million wide, but less than a hundredth of a pixel at 768.
    constexpr float tolerance = 1e-5f;
    // Compares the two shapes by cross-multiplying, which needs no division.
    rules.expect(std::isfinite(d.x) && std::isfinite(d.y) && d.width > 0 && d.height > 0 &&
                     std::fabs(d.width * canvasHeight - d.height * canvasWidth) <= tolerance * d.width * canvasHeight,
                 "the canvas is drawn at (%g, %g, %g, %g)", static_cast<double>(d.x), static_cast<double>(d.y),
                 static_cast<double>(d.width), static_cast<double>(d.height));
    // The canvas must stay within the window and also reach its full width or full height; without
    // the second part a canvas drawn too small would pass.
    rules.expect(d.x >= 0 && d.y >= 0 && d.x + d.width <= sw * (1 + tolerance) &&
                     d.y + d.height <= sh * (1 + tolerance) &&
                     (d.width >= sw * (1 - tolerance) || d.height >= sh * (1 - tolerance)),
                 "the canvas at (%g, %g, %g, %g) does not fill a %d x %d window", static_cast<double>(d.x),
                 static_cast<double>(d.y), static_cast<double>(d.width), static_cast<double>(d.height), screenWidth,
                 screenHeight);
    // Equal margins mean that twice the offset plus the size gives the window's side: a canvas 768
    // wide in a window of 1000 needs x = 116, since 232 + 768 = 1000.
    rules.expect(
        std::fabs(2 * d.x + d.width - sw) <= tolerance * sw && std::fabs(2 * d.y + d.height - sh) <= tolerance * sh,
        "the canvas at (%g, %g, %g, %g) is not centred in a %d x %d window", static_cast<double>(d.x),
        static_cast<double>(d.y), static_cast<double>(d.width), static_cast<double>(d.height), screenWidth,
        screenHeight);
}

Vector2 canvasPointAt(Vector2 window) {
    standIn::Input& in = standIn::input();
    const Vector2 kept = in.windowMouse;
    in.windowMouse = window;
    const Vector2 p = GetMousePosition();
    in.windowMouse = kept;
    return p;
}

// Slack widens only the right and bottom edges. Cutting an offset to a whole pixel makes it
// smaller, so a reading can come out too large but not too small.
bool insideCanvas(Vector2 p, float slack) {
    return p.x >= 0 && p.y >= 0 && p.x < canvasWidth + slack && p.y < canvasHeight + slack;
}

// The canvas's corners in the window read as the canvas's corners, and a pointer over the canvas
// reads a canvas point; both give or take the one window pixel that the offsets are cut to.
void expectMouseMapsIntoCanvas(Invariants& rules, const Rectangle& d, Vector2 pointer) {
    const float pixel = canvasWidth / d.width;  // canvas pixels per window pixel
    // One window pixel expressed in canvas pixels, plus a little for rounding. With the canvas 768
    // wide and x = 116.5, the offset is cut to 116 and the left edge reads 0.5 * 0.667 = 0.33
    // instead of 0; the slack is 0.668.
    const float slack = pixel + 1e-3f;
    const Vector2 topLeft = canvasPointAt({d.x, d.y});
    const Vector2 bottomRight = canvasPointAt({d.x + d.width, d.y + d.height});
    rules.expect(insideCanvas(topLeft, slack) && topLeft.x < slack && topLeft.y < slack &&
                     bottomRight.x >= canvasWidth - 1e-3f && bottomRight.y >= canvasHeight - 1e-3f &&
                     insideCanvas(bottomRight, slack),
                 "the canvas's corners read (%g, %g) and (%g, %g)", static_cast<double>(topLeft.x),
                 static_cast<double>(topLeft.y), static_cast<double>(bottomRight.x),
                 static_cast<double>(bottomRight.y));
    const bool overCanvas =
        pointer.x >= d.x && pointer.x < d.x + d.width && pointer.y >= d.y && pointer.y < d.y + d.height;
    const Vector2 p = canvasPointAt(pointer);
    if (overCanvas)
        rules.expect(insideCanvas(p, slack), "the pointer at window (%g, %g) over the canvas reads (%g, %g)",
                     static_cast<double>(pointer.x), static_cast<double>(pointer.y), static_cast<double>(p.x),
                     static_cast<double>(p.y));
    // Leaves a band one window pixel wide around the canvas where neither rule applies, since the
    // cut offsets may put a point there on either side of the edge.
    const bool wellOutside =
        pointer.x < d.x - 1 || pointer.x > d.x + d.width + 1 || pointer.y < d.y - 1 || pointer.y > d.y + d.height + 1;
    if (wellOutside)
        rules.expect(!insideCanvas(p, 0), "the pointer at window (%g, %g) beside the canvas reads (%g, %g)",
                     static_cast<double>(pointer.x), static_cast<double>(pointer.y), static_cast<double>(p.x),
                     static_cast<double>(p.y));
}

// The frame's calls must be exactly these, in this order and all of this one game. Comparing the
// counts first also keeps the loop within the calls that were noted.
bool callsAre(const Journal& journal, std::initializer_list<Operation> operations, int game) {
    if (journal.count != static_cast<int>(operations.size())) return false;
    int i = 0;
    for (Operation operation : operations) {
        const OperationCall& call = journal.calls[static_cast<size_t>(i++)];
        if (call.operation != operation || call.game != game) return false;
    }
    return true;
}

// When the shell may call which operation of which game, and which screen follows.
void expectContract(Invariants& rules, Program& program, ScreenState screenBefore, const GameModule* gameBefore) {
    const Journal& journal = program.journal;
    const Shell& shell = program.shell;
    const ScreenState after = shell.screen;
    // No call is noted with game -1, so without a current game each callsAre below is false.
    const int g = gameBefore == nullptr ? -1 : program.gameIndex(gameBefore);
    // The journal goes on counting past the eight calls it stores, so a larger count must stop
    // here before the loop reads beyond the array. The return is also taken when an earlier check
    // of this frame has failed; the first broken rule is the one kept anyway.
    rules.expect(journal.count <= static_cast<int>(journal.calls.size()), "%d calls in one frame", journal.count);
    if (!rules.held()) return;
    for (int i = 0; i < journal.count; ++i) {
        const OperationCall& call = journal.calls[static_cast<size_t>(i)];
        if (call.operation == Operation::Start) {
            rules.expect(screenBefore == ScreenState::Menu, "game %d started on the %s screen", call.game,
                         screenName(screenBefore));
            // Marked while walking the calls in order, so a start counts for later calls of the
            // same frame but not for earlier ones.
            program.started[call.game] = true;
        } else {
            rules.expect(program.started[call.game], "operation %d of game %d, which was never started",
                         static_cast<int>(call.operation), call.game);
        }
    }
    switch (screenBefore) {
        case ScreenState::Menu: {
            rules.expect(journal.count <= 2, "%d games started in one menu frame", journal.count);
            if (journal.count == 0) {
                rules.expect(after == ScreenState::Menu, "the menu went to the %s screen without a start",
                             screenName(after));
            } else {
                // When one frame starts two games, the later one wins: starts of game 1 and then
                // game 3 must leave entry 3 as the current game.
                const int last = journal.calls[static_cast<size_t>(journal.count - 1)].game;
                rules.expect(after == ScreenState::Playing && shell.currentGame == &shell.gameTable[last],
                             "after starting game %d the shell plays game %d on the %s screen", last,
                             shell.currentGame == nullptr ? -1 : program.gameIndex(shell.currentGame),
                             screenName(after));
            }
            break;
        }
        case ScreenState::Playing: {
            // A playing frame either updates and then draws, or only draws. The two rules on the
            // next screen follow from that: an update that returned true must lead to game over,
            // and a frame that only drew must lead to the pause.
            const bool updated = callsAre(journal, {Operation::Update, Operation::Draw}, g);
            rules.expect(updated || callsAre(journal, {Operation::Draw}, g),
                         "a playing frame called something else than update and draw of game %d", g);
            // The first call is known to be the update only when the whole sequence matched, hence
            // the test of updated before it.
            const bool ended = updated && journal.calls[0].ended;
            rules.expect(ended == (after == ScreenState::GameOver),
                         "update returned %d and the next screen is the %s screen", ended, screenName(after));
            rules.expect(updated || after == ScreenState::Paused,
                         "a playing frame without update went on to the %s screen", screenName(after));
            rules.expect(shell.currentGame == gameBefore, "the game changed while playing");
            break;
        }
        // A paused frame may ask only for the pause text. Even the frame that resumes must not
        // update or draw the game; play goes on in the next one.
        case ScreenState::Paused:
            rules.expect(callsAre(journal, {Operation::PauseText}, g) &&
                             (after == ScreenState::Paused || after == ScreenState::Playing),
                         "a paused frame called %d operations and went on to the %s screen", journal.count,
                         screenName(after));
            break;
        case ScreenState::GameOver:
            rules.expect(callsAre(journal, {Operation::GameOverText}, g) &&
                             (after == ScreenState::GameOver || after == ScreenState::Menu),
                         "a game-over frame called %d operations and went on to the %s screen", journal.count,
                         screenName(after));
            break;
    }
    rules.expect(shell.selectedIndex >= 0 && shell.selectedIndex < gameCount, "entry %d selected", shell.selectedIndex);
    rules.expect(after == ScreenState::Menu || shell.currentGame != nullptr, "%s screen without a game",
                 screenName(after));
}

// Unlike callsAre, this ignores the order, the game and whatever else was called.
bool anyCallOf(const Journal& journal, Operation operation) {
    for (int i = 0; i < journal.count; ++i)
        if (journal.calls[static_cast<size_t>(i)].operation == operation) return true;
    return false;
}

// What the player sees of a game: a frame that carries a stall of over a quarter second pauses
// the game instead of playing it unseen, and the result stands half a second, counted from the
// presentation of its first frame, before a key leaves it.
void expectPlayerSeesThePlay(Invariants& rules, Program& program, ScreenState screenBefore, float frameTime) {
    constexpr float longestPlayedFrame = 0.25f;
    constexpr float resultReadingTime = 0.5f;
    const ScreenState after = program.shell.screen;
    if (screenBefore == ScreenState::Playing) {
        const bool updated = anyCallOf(program.journal, Operation::Update);
        // The rule binds both ways: a hitch of 0.1 s must still update the game, one of 0.3 s must
        // not and has to pause. A frame of exactly 0.25 s is played. A short frame that ends in a
        // pause must have updated too.
        rules.expect(updated == (frameTime <= longestPlayedFrame) && (updated || after == ScreenState::Paused),
                     "a playing frame of %g s %s and went on to the %s screen", static_cast<double>(frameTime),
                     updated ? "played the game" : "did not play the game", screenName(after));
        program.resultShownFor = 0;
        program.resultShown = false;
    } else if (screenBefore == ScreenState::GameOver) {
        // The first game-over frame's time passed before the result was visible, so it is not
        // counted. Frames of 30 s, 0.1 s and 0.5 s count as 0, 0.1 and 0.6 s, and only the third
        // may leave the screen.
        if (program.resultShown) program.resultShownFor += frameTime;
        program.resultShown = true;
        rules.expect(after == ScreenState::GameOver || program.resultShownFor >= resultReadingTime,
                     "the result was left after %g s on show", static_cast<double>(program.resultShownFor));
    }
}

struct ShellTally {
    long programs = 0;
    std::array<long, 4> framesOn{};  // by screen
    std::array<long, gameCount> starts{};
    long gameOvers = 0;
    long tinyWindowFrames = 0;
    long hugeWindowFrames = 0;
};

void playShell(RandomRun& run, Games kind, ShellTally& tally) {
    auto program = std::make_unique<Program>(kind);
    ++tally.programs;
    // Only aims the pointer until the first frame has been presented; from then on the rectangle
    // comes from the log.
    Rectangle dest{0, 0, initialWidth, initialHeight};
    while (run.playing()) {
        // Taken anew in each round, because the end of the loop may have replaced the program.
        Program& p = *program;
        standIn::Input& in = standIn::input();
        playRandomInput(in, dest, run.input());
        // A player who paused mostly comes back soon.
        if (p.shell.screen == ScreenState::Paused && !in.down.test(KEY_P) && run.input().chance(0.1))
            standIn::press(KEY_P);
        if (kind == Games::Recording)
            for (RecordingGame& game : recordingGames().games) game.endsNow = run.input().chance(0.02);
        // Resetting the count is enough, since entries beyond it are not read.
        p.journal.count = 0;
        // Drawn in every frame because nobody knows before runFrame whether a game will start. Two
        // starts in one frame share the seed.
        p.journal.seedForStart = run.input().next();
        const ScreenState screenBefore = p.shell.screen;
        const GameModule* gameBefore = p.shell.currentGame;
        // The rules judge the frame by the input it was given, so that input is copied before
        // anything can change it.
        const standIn::Input frameInput = in;
        const GameRecords recordsBefore = p.records;

        standIn::clearLog();
        // Has to follow the last change to the input, which it keeps for the report, and come
        // right before the frame, whose clock it starts.
        run.frameReady();
        runFrame(p.shell);
        recordingGames().journal.clear();

        Invariants rules;
        // Only the first broken rule is reported, so the checks go from the basic to the
        // particular. This one comes before the rectangle is read because that reading depends on
        // it.
        expectFramePresented(rules);
        dest = presentedDestination();
        expectLetterbox(rules, dest, frameInput.screenWidth, frameInput.screenHeight);
        expectMouseMapsIntoCanvas(rules, dest, frameInput.windowMouse);
        expectDrawnTextsFit(rules);
        expectContract(rules, p, screenBefore, gameBefore);
        expectPlayerSeesThePlay(rules, p, screenBefore, frameInput.frameTime);
        if (kind == Games::Real && !anyCallOf(p.journal, Operation::Start) && !anyCallOf(p.journal, Operation::Update))
            // The records are trivially copyable and copied whole: any byte changed is a change.
            // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
            rules.expect(std::memcmp(&recordsBefore, &p.records, sizeof recordsBefore) == 0,
                         "a game's record changed in a frame without start or update");
        if (kind == Games::Recording && anyCallOf(p.journal, Operation::Update))
            rules.expect(recordingGames().games[p.gameIndex(gameBefore)].textsBeforeUpdate == 1,
                         "update was called after %zu texts of the frame, not right after the hint line",
                         recordingGames().games[p.gameIndex(gameBefore)].textsBeforeUpdate);
        // Uses the screen before the frame: Escape that leads from another screen back to the menu
        // must not end the program as well.
        const bool escapeOnMenu = screenBefore == ScreenState::Menu && frameInput.pressed.test(KEY_ESCAPE);
        rules.expect(p.shell.quitRequested == (frameInput.closeRequested || escapeOnMenu),
                     "the program %s with a close request %d and Escape on the menu %d",
                     p.shell.quitRequested ? "ends" : "goes on", frameInput.closeRequested, escapeOnMenu);
        // Comes after every rule that looks at the frame: it ends the key edges, and a broken rule
        // ends the loop.
        run.frameDone(rules);

        ++tally.framesOn[static_cast<size_t>(screenBefore)];
        // Bounded by the array as well as by the count, which may be larger than the number of
        // calls stored.
        for (int i = 0; i < p.journal.count && i < static_cast<int>(p.journal.calls.size()); ++i)
            tally.starts[static_cast<size_t>(p.journal.calls[static_cast<size_t>(i)].game)] +=
                p.journal.calls[static_cast<size_t>(i)].operation == Operation::Start;
        tally.gameOvers += screenBefore == ScreenState::Playing && p.shell.screen == ScreenState::GameOver;
        tally.tinyWindowFrames += frameInput.screenWidth < 64 || frameInput.screenHeight < 64;
        tally.hugeWindowFrames += frameInput.screenWidth > 100000 || frameInput.screenHeight > 100000;
        // The game has already started with seedForStart, so the seed returned here is not used;
        // the call tells the run that a new game has begun.
        if (anyCallOf(p.journal, Operation::Start)) run.beginGame();
        if (p.shell.quitRequested) {
            // A new program in a new window.
            in.screenWidth = initialWidth;
            in.screenHeight = initialHeight;
            in.focused = true;
            dest = Rectangle{0, 0, initialWidth, initialHeight};
            // Destroys the old program, so p must not be used after this. Held keys and the
            // pointer's position carry over into the new one.
            program = std::make_unique<Program>(kind);
            ++tally.programs;
        }
    }
}

void playShellRuns(const char* what, Games kind) {
    ShellTally tally;
    // The tally is captured by reference and adds up over all runs, each of which begins with a
    // program of its own.
    playAllRuns(what, [&](RandomRun& run) { playShell(run, kind, tally); });
    // The screens are printed by number, in the same order as in screenName.
    std::printf(
        "%s: %ld programs; frames on the menu %ld, playing %ld, game over %ld, paused %ld; starts of each game "
        "%ld, %ld, %ld, %ld; %ld game overs; %ld frames in a window under 64 pixels, %ld over 100000\n",
        what, tally.programs, tally.framesOn[0], tally.framesOn[1], tally.framesOn[2], tally.framesOn[3],
        tally.starts[0], tally.starts[1], tally.starts[2], tally.starts[3], tally.gameOvers, tally.tinyWindowFrames,
        tally.hugeWindowFrames);
}

// Endings come from the test's own draws here, so changes of screen are frequent whatever the
// play.
TEST(RandomPlay, ShellWithStandInGames) { playShellRuns("The shell with stand-in games", Games::Recording); }

// Games end by their own rules here, and the check that records change only in a start or an
// update applies.
TEST(RandomPlay, ShellWithTheRealGames) { playShellRuns("The shell with the real games", Games::Real); }

}  // namespace
}  // namespace randomPlay
