/*
 * Builds one glyph atlas from font data in memory, then draws strings from the shared font. Each
 * string is measured with the size and zero spacing it is drawn with, or it would sit off centre.
 */
#include "app/centred_text.h"

#include "app/canvas.h"

namespace {

constexpr int loadSize = 64;
constexpr int printableGlyphs = 95;  // codepoints 32 to 126
constexpr int atlasPadding = 4;

}  // namespace

// raylib's LoadFontFromMemory, with hard-edged glyphs in place of its anti-aliased ones.
Font loadUiFont(const unsigned char* data, int size) {
    Font font{};
    font.baseSize = loadSize;
    font.glyphs = LoadFontData(data, size, loadSize, nullptr, printableGlyphs, FONT_BITMAP, &font.glyphCount);
    if (font.glyphs == nullptr || font.glyphCount <= 0) {
        UnloadFontData(font.glyphs, 0);
        return GetFontDefault();
    }
    font.glyphPadding = atlasPadding;
    Image atlas = GenImageFontAtlas(font.glyphs, &font.recs, font.glyphCount, loadSize, atlasPadding, 0);
    font.texture = LoadTextureFromImage(atlas);
    // Each glyph's first image is freed before a copy cut from the atlas replaces it, so the atlas
    // is unloaded only after the loop.
    for (int i = 0; i < font.glyphCount; ++i) {
        UnloadImage(font.glyphs[i].image);
        font.glyphs[i].image = ImageFromImage(atlas, font.recs[i]);
    }
    UnloadImage(atlas);
    return font;
}

Font uiFont{};

void drawCentredText(const char* text, Color colour, float y, float fontSize) {
    const float width = MeasureTextEx(uiFont, text, fontSize, 0).x;
    // A text 200 wide starts at 156; one wider than the canvas gets a negative x and overhangs
    // both sides equally.
    const float x = (canvasWidth - width) * 0.5f;
    DrawTextEx(uiFont, text, Vector2{x, y}, fontSize, 0, colour);
}
