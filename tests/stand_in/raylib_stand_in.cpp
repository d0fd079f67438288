/*
 * Answers raylib calls from one shared World, with no window, GPU or font file behind them. A
 * caller first sets up the input, then runs the code under test. That code's queries read the
 * scripted input, while its set-up and drawing calls go through record(), which counts them and
 * hands back a Record to fill in. EndDrawing closes the frame by dropping the input edges, so
 * input for the next frame has to be scripted after it. The log and the call count run on across
 * frames until they are cleared or reset.
 */
#include "tests/stand_in/raylib_stand_in.h"

#include <rlgl.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace standIn {
namespace {

// Big enough for the busiest frame; reserved once so that recording never allocates.
constexpr size_t logCapacity = 1 << 15;

struct World {
    Input input;
    std::vector<Record> log;
    Vector2 mouseOffset{0, 0};
    Vector2 mouseScale{1, 1};
    std::array<GlyphInfo, 95> glyphs{};
    std::array<Rectangle, 95> glyphRecs{};
    bool recording = true;
    unsigned long long calls = 0;
    Record scratch{};  // what an unrecorded call writes into
    TraceLogCallback traceLog = nullptr;
    World() { log.reserve(logCapacity); }
};

// Inlined, so that a call with recording off costs next to nothing.
[[gnu::always_inline]] inline World& world() {
    // Built on the first call, so the log's reservation is in place before anything can be
    // recorded, whichever function is called first.
    static World w;
    return w;
}

Record& appended(World& w, Call call) {
    // Emptying at capacity means push_back never has to grow the vector, so a Record reference
    // stays good until the log is cleared. The whole log goes at once: call 32769 finds 32768
    // entries, drops them all and becomes entry 0.
    if (w.log.size() == logCapacity) w.log.clear();  // a long run without clearLog keeps the newest
    // Value-initialised, so a field that the calling function does not set reads as zero.
    w.log.push_back(Record{});
    w.log.back().call = call;
    return w.log.back();
}

// The caller fills in the returned Record without asking whether recording is on. When it is off,
// every call shares scratch, which keeps leftovers from earlier calls and is not part of the log.
Record& record(Call call) {
    World& w = world();
    ++w.calls;
    return w.recording ? appended(w, call) : w.scratch;
}

Rectangle rectOf(int x, int y, int width, int height) {
    return Rectangle{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                     static_cast<float>(height)};
}

// Tests the flag itself, because formatting into scratch would be wasted work when recording is
// off. Text longer than 255 characters is cut to fit the field with its terminator, and the "%s"
// keeps percent signs in the text from being read as a format.
void copyText(Record& r, const char* text) {
    if (world().recording) std::snprintf(r.text, sizeof r.text, "%s", text);
}

}  // namespace

Input& input() { return world().input; }

TraceLogCallback traceLogCallback() { return world().traceLog; }

// Clearing the log keeps its reserved capacity, so recording after a reset still does not
// allocate. The trace callback is dropped too, so it has to be set again after each reset.
void reset() {
    World& w = world();
    w.input = Input{};
    w.log.clear();
    w.mouseOffset = {0, 0};
    w.mouseScale = {1, 1};
    w.recording = true;
    w.calls = 0;
    w.traceLog = nullptr;
}

// Only the edges go. Held keys, the mouse position and a close request carry over into the next
// frame.
void nextFrame() {
    world().input.pressed.reset();
    world().input.leftPressed = false;
}

// Sets both the edge and the held state: after nextFrame() IsKeyPressed turns false, while
// IsKeyDown stays true until release(). The key must be 0 to 511, since bitset::set throws beyond
// its size.
void press(int key) {
    input().pressed.set(key);
    input().down.set(key);
}
void hold(int key) { input().down.set(key); }
void release(int key) { input().down.reset(key); }

// This is the live log, so its contents change with the next recorded call; callsOf() and
// textsDrawn() return copies that outlast clearLog().
const std::vector<Record>& log() { return world().log; }
void clearLog() { world().log.clear(); }

std::vector<Record> callsOf(Call call) {
    std::vector<Record> out;
    std::copy_if(log().begin(), log().end(), std::back_inserter(out),
                 [call](const Record& r) { return r.call == call; });
    return out;
}

void setRecording(bool on) { world().recording = on; }
unsigned long long callCount() { return world().calls; }

std::vector<std::string> textsDrawn() {
    std::vector<std::string> out;
    for (const Record& r : log())
        if (r.call == Call::DrawTextEx) out.emplace_back(r.text);
    return out;
}

}  // namespace standIn

using standIn::Call;
using standIn::record;
using standIn::world;

// Window and frame timing.
void SetConfigFlags(unsigned int flags) { record(Call::SetConfigFlags).a = static_cast<int>(flags); }
void InitWindow(int width, int height, const char* title) {
    standIn::Record& r = record(Call::InitWindow);
    r.a = width;
    r.b = height;
    standIn::copyText(r, title);
}
bool IsWindowReady(void) { return world().input.windowReady; }

void SetTraceLogCallback(TraceLogCallback callback) { world().traceLog = callback; }

// raylib hands every line at or above its threshold, information by default, to the callback.
void TraceLog(int logLevel, const char* text, ...) {
    // With no callback set the line is dropped. Otherwise the callback gets the format and its
    // arguments still apart, and does the formatting itself.
    if (world().traceLog == nullptr || logLevel < LOG_INFO) return;
    va_list args;
    va_start(args, text);
    world().traceLog(logLevel, text, args);
    va_end(args);
}
void SetWindowPosition(int x, int y) {
    standIn::Record& r = record(Call::SetWindowPosition);
    r.a = x;
    r.b = y;
}
void SetWindowMinSize(int width, int height) {
    standIn::Record& r = record(Call::SetWindowMinSize);
    r.a = width;
    r.b = height;
}
void SetExitKey(int key) { record(Call::SetExitKey).a = key; }
void SetTargetFPS(int fps) { record(Call::SetTargetFPS).a = fps; }
void CloseWindow(void) { record(Call::CloseWindow); }
// The queries from here on read the scripted input without calling record(), so they appear
// neither in the log nor in callCount().
bool WindowShouldClose(void) { return world().input.closeRequested; }
bool IsWindowFocused(void) { return world().input.focused; }
int GetScreenWidth(void) { return world().input.screenWidth; }
int GetScreenHeight(void) { return world().input.screenHeight; }
float GetFrameTime(void) { return world().input.frameTime; }

// Input, as raylib reports it.
bool IsKeyPressed(int key) { return key >= 0 && key < 512 && world().input.pressed.test(key); }
// The range check comes first because bitset::test throws on an index past its end; a key outside
// the range simply reads as up.
bool IsKeyDown(int key) { return key >= 0 && key < 512 && world().input.down.test(key); }
bool IsMouseButtonPressed(int button) { return button == MOUSE_BUTTON_LEFT && world().input.leftPressed; }
void SetMouseOffset(int offsetX, int offsetY) {
    standIn::Record& r = record(Call::SetMouseOffset);
    r.a = offsetX;
    r.b = offsetY;
    // Kept apart from the record, because GetMousePosition needs the mapping even when recording
    // is off.
    world().mouseOffset = {static_cast<float>(offsetX), static_cast<float>(offsetY)};
}
void SetMouseScale(float scaleX, float scaleY) {
    record(Call::SetMouseScale).from = {scaleX, scaleY};
    world().mouseScale = {scaleX, scaleY};
}
Vector2 GetMousePosition(void) {
    const standIn::World& w = world();
    // The offset is added before scaling. With the window mouse at x 400, an offset of -16 and a
    // scale of 0.5, the result is (400 - 16) * 0.5 = 192.
    return {(w.input.windowMouse.x + w.mouseOffset.x) * w.mouseScale.x,
            (w.input.windowMouse.y + w.mouseOffset.y) * w.mouseScale.y};
}

// Render targets.
RenderTexture2D LoadRenderTexture(int width, int height) {
    standIn::Record& r = record(Call::LoadRenderTexture);
    r.a = width;
    r.b = height;
    RenderTexture2D target{};
    // The target is 1, its colour texture 2, and a texture loaded from an image 3, so the id
    // recorded by SetTextureFilter and SetTextureWrap tells which kind of texture was meant.
    target.id = 1;
    target.texture = Texture2D{2, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    return target;
}
void UnloadRenderTexture(RenderTexture2D) { record(Call::UnloadRenderTexture); }
void SetTextureFilter(Texture2D texture, int filter) {
    standIn::Record& r = record(Call::SetTextureFilter);
    r.a = static_cast<int>(texture.id);
    r.b = filter;
}
void SetTextureWrap(Texture2D texture, int wrap) {
    standIn::Record& r = record(Call::SetTextureWrap);
    r.a = static_cast<int>(texture.id);
    r.b = wrap;
}
void BeginTextureMode(RenderTexture2D) { record(Call::BeginTextureMode); }
void EndTextureMode(void) { record(Call::EndTextureMode); }
void BeginDrawing(void) { record(Call::BeginDrawing); }
void EndDrawing(void) {
    record(Call::EndDrawing);
    standIn::nextFrame();
}
void rlDrawRenderBatchActive(void) { record(Call::rlDrawRenderBatchActive); }
void ClearBackground(Color colour) { record(Call::ClearBackground).colour = colour; }
void DrawTexturePro(Texture2D, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint) {
    standIn::Record& r = record(Call::DrawTexturePro);
    r.source = source;
    r.rect = dest;
    // Record has no fields of their own for these two, so the origin goes into from and the
    // rotation into size.
    r.from = origin;
    r.size = rotation;
    r.colour = tint;
}

// Fonts: glyph data that advances 28 pixels at the 64-pixel load size.
GlyphInfo* LoadFontData(const unsigned char*, int dataSize, int fontSize, const int*, int codepointCount, int type,
                        int* glyphCount) {
    standIn::Record& r = record(Call::LoadFontData);
    r.a = dataSize;
    r.b = type;
    r.size = static_cast<float>(fontSize);
    r.from.x = static_cast<float>(codepointCount);
    *glyphCount = world().input.fontGlyphs;
    // Setting fontGlyphs to 0 plays a font that fails to load; the call has already been recorded
    // by then.
    if (*glyphCount == 0) return nullptr;
    // Fills all 95 entries, codes 32 to 126, whatever count was reported. Each advances 28, which
    // at load size 64 matches advancePerSize.
    for (size_t i = 0; i < world().glyphs.size(); ++i)
        world().glyphs[i] = GlyphInfo{static_cast<int>(32 + i), 0, 0, 28, Image{}};
    // The array belongs to World and is reused by the next load, so the caller must not free it;
    // UnloadFontData only records.
    return world().glyphs.data();
}
void UnloadFontData(GlyphInfo*, int) { record(Call::UnloadFontData); }
Image GenImageFontAtlas(const GlyphInfo*, Rectangle** glyphRecs, int glyphCount, int fontSize, int padding,
                        int packMethod) {
    standIn::Record& r = record(Call::GenImageFontAtlas);
    r.a = glyphCount;
    r.b = packMethod;
    r.size = static_cast<float>(fontSize);
    r.from.x = static_cast<float>(padding);
    *glyphRecs = world().glyphRecs.data();
    // Only the dimensions and format mean anything: there are no pixels, and the glyph rectangles
    // handed out are World's own, all zero.
    return Image{nullptr, 1024, 512, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA};
}
Texture2D LoadTextureFromImage(Image image) {
    standIn::Record& r = record(Call::LoadTextureFromImage);
    r.a = image.width;
    r.b = image.height;
    return Texture2D{3, image.width, image.height, 1, image.format};
}
Image ImageFromImage(Image, Rectangle rec) {
    record(Call::ImageFromImage).rect = rec;
    return Image{};
}
void UnloadImage(Image) { record(Call::UnloadImage); }
Font GetFontDefault(void) {
    record(Call::GetFontDefault);
    Font font{};
    font.baseSize = 10;  // raylib's built-in font
    font.glyphCount = 224;
    return font;
}
// The base size shows which font was unloaded: 10 means the default one.
void UnloadFont(Font font) { record(Call::UnloadFont).a = font.baseSize; }

// Text.
Vector2 MeasureTextEx(Font, const char* text, float fontSize, float spacing) {
    // Counts bytes per line, so a multi-byte UTF-8 character is as wide as several letters.
    // "AB\nC" at size 64 with spacing 2 has a widest line of 2 and 2 lines: width 2 * 28 + 1 * 2 =
    // 58, height 2 * 64 + 2 = 130. Empty text has no width but is still one line high.
    int widest = 0, current = 0, lines = 1;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') {
            ++lines;
            current = 0;
        } else {
            widest = std::max(widest, ++current);
        }
    }
    const float width = static_cast<float>(widest) * fontSize * standIn::advancePerSize +
                        static_cast<float>(std::max(widest - 1, 0)) * spacing;
    return {width, static_cast<float>(lines) * fontSize + static_cast<float>(lines - 1) * 2};
}
void DrawTextEx(Font, const char* text, Vector2 position, float fontSize, float spacing, Color tint) {
    standIn::Record& r = record(Call::DrawTextEx);
    standIn::copyText(r, text);
    r.from = position;
    r.size = fontSize;
    // The size field already holds the font size, so the spacing goes into to.x.
    r.to.x = spacing;
    r.colour = tint;
}
void DrawFPS(int posX, int posY) {
    standIn::Record& r = record(Call::DrawFPS);
    r.a = posX;
    r.b = posY;
}
const char* TextFormat(const char* format, ...) {
    // raylib's rotation of four formatting buffers.
    static std::array<std::array<char, 1024>, 4> buffers;
    static size_t index = 0;
    // The fifth call writes over the first call's buffer, so a result must be used or copied
    // before four more calls. Text beyond 1023 characters is cut.
    char* buffer = buffers[index].data();
    index = (index + 1) % buffers.size();
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, buffers[0].size(), format, args);
    va_end(args);
    return buffer;
}

// Shapes.
void DrawRectangle(int posX, int posY, int width, int height, Color colour) {
    standIn::Record& r = record(Call::DrawRectangle);
    // Stored as floats in the same field as DrawRectangleRec's, so a test can compare the two
    // alike.
    r.rect = standIn::rectOf(posX, posY, width, height);
    r.colour = colour;
}
void DrawRectangleRec(Rectangle rec, Color colour) {
    standIn::Record& r = record(Call::DrawRectangleRec);
    r.rect = rec;
    r.colour = colour;
}
void DrawRectangleGradientH(int posX, int posY, int width, int height, Color left, Color right) {
    standIn::Record& r = record(Call::DrawRectangleGradientH);
    r.rect = standIn::rectOf(posX, posY, width, height);
    r.colour = left;
    r.colour2 = right;
}
void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color colour) {
    standIn::Record& r = record(Call::DrawRectangleLinesEx);
    r.rect = rec;
    r.size = lineThick;
    r.colour = colour;
}
void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color colour) {
    standIn::Record& r = record(Call::DrawLineEx);
    r.from = startPos;
    r.to = endPos;
    r.size = thick;
    r.colour = colour;
}
void DrawCircleV(Vector2 centre, float radius, Color colour) {
    standIn::Record& r = record(Call::DrawCircleV);
    r.from = centre;
    r.size = radius;
    r.colour = colour;
}

// raylib's own overlap test: strict, so rectangles that only touch do not overlap.
bool CheckCollisionRecs(Rectangle rec1, Rectangle rec2) {
    // With one rectangle from x 0 to 10 and another starting at 10, 0 + 10 > 10 is false, so they
    // do not overlap. A rectangle of zero width strictly inside another still does.
    return rec1.x < rec2.x + rec2.width && rec1.x + rec1.width > rec2.x && rec1.y < rec2.y + rec2.height &&
           rec1.y + rec1.height > rec2.y;
}
