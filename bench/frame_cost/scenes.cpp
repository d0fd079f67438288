/*
 * Brings the shared collection into busy states and keeps each as a scene that can be replayed.
 * The usual course is to enter a game on a fresh collection, play it by script to the wanted
 * state, capture that as the start, and record the input of a stretch from there. Capture must
 * come before recording, because recording begins and ends by going back to the captured start. A
 * missed state is noted in the scene's failure text and the scene is still returned. Since the
 * scenes share one collection, each has to be restored before it is played again.
 */
#include "bench/frame_cost/scenes.h"

#include <map>
#include <string>

#include "bench/frame_cost/bricks_keeper.h"
#include "bench/frame_cost/snake_tour.h"
#include "bench/frame_cost/tetromino_stacker.h"

namespace frameCost {
namespace {

// gameTable order.
constexpr int snakeEntry = 0;
constexpr int tetrominoEntry = 1;
constexpr int pillsEntry = 2;
constexpr int bricksEntry = 3;

constexpr uint64_t snakeSeed = 42;
constexpr uint64_t tetrominoSeed = 7;
constexpr uint64_t bricksSeed = 0;

constexpr size_t secondOfFrames = 144;
constexpr size_t stretchOfPlay = 10 * secondOfFrames;  // long enough for steps, meals and locks

constexpr int halfTheBoard = tetromino::boardRows / 2;
// At 144 frames a second, 4 pixels a frame is a ball speed of 576 pixels a second.
constexpr float subStepPixels = 4;
constexpr int bricksFastBallGames = 50;
// Ten minutes of play, 86400 frames, before a game is given up for the next seed.
constexpr size_t bricksFramesPerGame = 600 * secondOfFrames;

Collection& run() { return collection(); }
Shell& shell() { return run().shell; }
GameRecords& records() { return run().records; }

ScriptedFrame noInput() { return ScriptedFrame{}; }
std::function<bool()> showing(ScreenState screen) {
    return [screen] { return shell().screen == screen; };
}

// Straight into the playing screen, as the menu's start does, but with a known seed.
void playEntry(int index) {
    // This replaces the whole shell, so the game and the screen can be set only after it.
    freshCollection();
    shell().currentGame = &shell().gameTable[index];
    shell().screen = ScreenState::Playing;
}

// `frames` is the ceiling and `atLeast` the floor of the script's length. With 144 and 36, a
// stretch that ends after 100 frames is accepted and one that ends after 20 is a failure. An
// earlier failure is kept, as it is nearer to the cause.
void recordFor(Scene& scene, size_t frames, const Autopilot& pilot, const std::function<bool()>& going,
               size_t atLeast) {
    scene.recordScript(frames, pilot, going);
    if (scene.failure.empty() && scene.frames() < atLeast)
        scene.failure = "the state lasted only " + std::to_string(scene.frames()) + " frames of scripted play";
}

Scene buildSnake(uint64_t length) {
    Scene scene;
    playEntry(snakeEntry);
    snake::SnakeState& state = records().snake;
    snake::startSeeded(state, snakeSeed);
    clearObstacles(state);
    if (!growAlongTour(state, length)) scene.failure = "the snake crashed on its round trip";
    // Growing the snake leaves a frame time that fits one whole step, so the ordinary one is put
    // back.
    standIn::input().frameTime = framePeriod;
    scene.capture(state);
    scene.facts = {{"snake_cells", static_cast<double>(state.length)}};
    // The reference stays good because the record belongs to the collection, which lives to the
    // end of the run.
    const auto touring = [&state] { return ScriptedFrame{tourKey(state), KEY_NULL}; };
    recordFor(scene, stretchOfPlay, touring, showing(ScreenState::Playing), stretchOfPlay);
    return scene;
}

Scene buildTetromino() {
    Scene scene;
    playEntry(tetrominoEntry);
    tetromino::TetrominoState& state = records().tetromino;
    tetromino::startSeeded(state, tetrominoSeed);
    playLive(ScriptedFrame{KEY_SPACE, KEY_NULL}, wholeFrame);
    // Gives up after 14400 frames; the check below then tells a stack that is too low, or a game
    // that has ended, from success.
    for (size_t frame = 0; frame < 100 * secondOfFrames && stackHeight(state.board) < halfTheBoard; ++frame)
        playLive(stackerInput(state, true), wholeFrame);
    if (stackHeight(state.board) < halfTheBoard || shell().screen != ScreenState::Playing)
        scene.failure = "the stack did not reach half the board";
    scene.capture(state);
    scene.facts = {{"board_blocks", blocksOn(state.board)}, {"stack_rows", stackHeight(state.board)}};
    // From here the pieces fall by gravity, so that the stack grows only slowly.
    recordFor(
        scene, stretchOfPlay, [&state] { return stackerInput(state, false); }, showing(ScreenState::Playing),
        stretchOfPlay);
    return scene;
}

Scene buildBricksInFlight() {
    Scene scene;
    playEntry(bricksEntry);
    bricks::BricksState& state = records().bricks;
    bricks::startSeeded(state, bricksSeed);
    BricksKeeper keeper;
    playLive(keeper.input(state), wholeFrame);  // the launch
    if (!state.launched) scene.failure = "the ball was not launched";
    scene.capture(state);
    scene.facts = {{"bricks_left", bricksLeft(state)}};
    // The stretch ends at the first brick hit, so every recorded frame starts with the full wall.
    // It may last up to 144 frames and must last at least 36.
    recordFor(
        scene, secondOfFrames, [&] { return keeper.input(state); },
        [&state] { return bricksLeft(state) == bricks::brickCount && shell().screen == ScreenState::Playing; },
        secondOfFrames / 4);
    return scene;
}

// The speed is per second, so it is multiplied by the frame's length: 600 gives about 4.17 pixels
// and passes, 570 gives about 3.96 and does not.
bool fastBall(const bricks::BricksState& state) {
    return state.launched && state.ball.speed * framePeriod > subStepPixels;
}

// Plays whole games, one seed after another, until the ball is caught above the wall and has
// sped up at the ceiling enough times.
Scene buildBricksFastBall() {
    Scene scene;
    bricks::BricksState& state = records().bricks;
    BricksKeeper keeper;
    bool found = false;
    for (int game = 0; game < bricksFastBallGames && !found; ++game) {
        playEntry(bricksEntry);
        bricks::startSeeded(state, bricksSeed + static_cast<uint64_t>(game));
        // The keeper starts anew with each game, so nothing it remembers of the last one steers
        // this one.
        keeper = BricksKeeper{};
        bool ended = false;
        for (size_t frame = 0; frame < bricksFramesPerGame && !ended && !found; ++frame) {
            // Calls the game's update directly, without the shell, so the end of a game shows only
            // in `ended` and the screen stays on Playing for the recording that follows.
            playLive(keeper.input(state), [&] { ended = bricks::update(state); });
            found = fastBall(state);
        }
    }
    if (!found) scene.failure = "scripted play never sped the ball up past 4 pixels a frame";
    scene.capture(state);
    scene.facts = {{"ball_px_per_frame", state.ball.speed * framePeriod}, {"bricks_left", bricksLeft(state)}};
    recordFor(
        scene, secondOfFrames, [&] { return keeper.input(state); },
        [&state] { return fastBall(state) && shell().screen == ScreenState::Playing; }, secondOfFrames / 8);
    return scene;
}

Scene buildPills() {
    Scene scene;
    playEntry(pillsEntry);
    pills::start(records().pills);
    scene.capture(records().pills);
    recordFor(scene, secondOfFrames, noInput, showing(ScreenState::Playing), secondOfFrames);
    return scene;
}

Scene buildMenu() {
    Scene scene;
    freshCollection();
    scene.captureShellOnly();
    recordFor(scene, secondOfFrames, noInput, showing(ScreenState::Menu), secondOfFrames);
    return scene;
}

Scene buildPaused() {
    // Starts from the finished Snake scene. The capture and the script are replaced below, while
    // the facts stay, so the report still gives the snake's length.
    Scene scene = buildSnake(100);
    scene.restore();
    playLive(ScriptedFrame{KEY_P, KEY_NULL}, wholeFrame);
    if (shell().screen != ScreenState::Paused) scene.failure = "P did not pause the game";
    scene.capture(records().snake);
    recordFor(scene, secondOfFrames, noInput, showing(ScreenState::Paused), secondOfFrames);
    return scene;
}

Scene buildGameOver() {
    Scene scene;
    playEntry(snakeEntry);
    snake::startSeeded(records().snake, snakeSeed);
    playLive(ScriptedFrame{KEY_LEFT, KEY_NULL}, wholeFrame);
    // No key after the first, so the snake keeps going left until it crashes, within 8640 frames
    // at most.
    for (size_t frame = 0; frame < 60 * secondOfFrames && shell().screen == ScreenState::Playing; ++frame)
        playLive(noInput(), wholeFrame);
    if (shell().screen != ScreenState::GameOver) scene.failure = "the snake did not crash";
    scene.capture(records().snake);
    recordFor(scene, secondOfFrames, noInput, showing(ScreenState::GameOver), secondOfFrames);
    return scene;
}

// Builds a scene on its first request and returns the same object afterwards, failed ones
// included, so a failure is not tried again. References stay valid because a std::map does not
// move its elements when others are added. The plain build functions share one map, as they have
// the same pointer type; the lambda for Snake has a map of its own.
template <typename Build>
Scene& cached(const std::string& name, Build build) {
    static std::map<std::string, Scene> scenes;
    auto found = scenes.find(name);
    if (found == scenes.end()) found = scenes.emplace(name, build()).first;
    return found->second;
}

}  // namespace

Scene& menuScene() { return cached("menu", buildMenu); }
Scene& snakeScene(uint64_t length) {
    // The length is part of the key, so 100 and 400 cells are separate scenes.
    return cached("snake " + std::to_string(length), [length] { return buildSnake(length); });
}
Scene& tetrominoHalfFullScene() { return cached("tetromino", buildTetromino); }
Scene& bricksAllBricksScene() { return cached("bricks in flight", buildBricksInFlight); }
Scene& bricksFastBallScene() { return cached("bricks fast", buildBricksFastBall); }
Scene& pillsScene() { return cached("pills", buildPills); }
Scene& pausedScene() { return cached("paused", buildPaused); }
Scene& gameOverScene() { return cached("game over", buildGameOver); }

}  // namespace frameCost
