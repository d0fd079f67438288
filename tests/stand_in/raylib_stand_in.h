// A stand-in for the few raylib functions the shell and the games call, for rule tests without
// a display. A test scripts each frame's input; every drawing and set-up call is recorded
// with its arguments, in order. It implements no game rule.
#pragma once

#include <raylib.h>

#include <bitset>
#include <string>
#include <vector>

namespace standIn {

enum class Call {
    SetConfigFlags,
    InitWindow,
    SetWindowPosition,
    SetWindowMinSize,
    SetExitKey,
    SetTargetFPS,
    CloseWindow,
    LoadRenderTexture,
    UnloadRenderTexture,
    SetTextureFilter,
    SetTextureWrap,
    LoadFontData,
    UnloadFontData,
    GenImageFontAtlas,
    LoadTextureFromImage,
    ImageFromImage,
    UnloadImage,
    GetFontDefault,
    UnloadFont,
    SetMouseOffset,
    SetMouseScale,
    BeginTextureMode,
    EndTextureMode,
    BeginDrawing,
    EndDrawing,
    rlDrawRenderBatchActive,
    ClearBackground,
    DrawTexturePro,
    DrawRectangle,
    DrawRectangleRec,
    DrawRectangleGradientH,
    DrawRectangleLinesEx,
    DrawLineEx,
    DrawCircleV,
    DrawTextEx,
    DrawFPS,
};

// One recorded call. Only the fields that the call has are set; the rest stay zero.
struct Record {
    Call call;
    Rectangle rect;    // shapes (integer arguments as floats), DrawTexturePro's dest
    Rectangle source;  // DrawTexturePro
    Vector2 from, to;  // line ends; circle centre and text position in from
    float size;        // font size, line or outline thickness, circle radius
    Color colour, colour2;
    int a, b;        // integer arguments: flags, key, sizes, positions, offsets, fps, filter, wrap
    char text[256];  // DrawTextEx, InitWindow's title
};

// What raylib reports for the frame being run. Edges (pressed keys, the click) last until
// nextFrame(); keys held stay down until released.
struct Input {
    std::bitset<512> pressed, down;
    bool leftPressed = false;
    Vector2 windowMouse{0, 0};
    bool focused = true;
    bool closeRequested = false;
    float frameTime = 1.0f / 144;
    int screenWidth = 768, screenHeight = 816;
    bool windowReady = true;
    int fontGlyphs = 95;  // how many glyphs LoadFontData reports
};

Input& input();
// What SetTraceLogCallback was last given; TraceLog passes every line to it.
TraceLogCallback traceLogCallback();
void reset();      // fresh input, empty log, mouse mapping cleared
void nextFrame();  // clears the edges; EndDrawing calls it too

void press(int key);  // goes down on this frame
void hold(int key);   // down without an edge
void release(int key);

const std::vector<Record>& log();
void clearLog();
std::vector<Record> callsOf(Call call);
std::vector<std::string> textsDrawn();

// Benchmarks switch recording off: the calls are then only counted, so that the stand-in costs
// next to nothing beside the code it drives. reset() switches it back on.
void setRecording(bool on);
unsigned long long callCount();  // recordable calls since reset(), whether recorded or not

// Characters advance 28/64 of the font size, so that widths are easy to state.
inline constexpr float advancePerSize = 28.0f / 64.0f;

}  // namespace standIn
