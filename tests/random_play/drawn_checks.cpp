#include "tests/random_play/drawn_checks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/canvas.h"

namespace randomPlay {
namespace {

using standIn::Call;

// The collection's font is monospaced: every glyph advances 33/64 of the size (the window tier's
// font test measures it with the real font). The stand-in's own font is narrower.
constexpr float fontAdvancePerSize = 33.0f / 64;
constexpr float lineSpacing = 2;  // raylib's, between the lines of a text

struct TextShape {
    size_t widestLine = 0;  // in characters
    int lines = 1;
};

// The empty text counts as one line of width 0, and a trailing newline adds an empty line. "AB\nC"
// gives a widest line of 2 and 2 lines.
TextShape shapeOf(std::string_view text) {
    TextShape shape;
    size_t current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++shape.lines;
            current = 0;
        } else {
            shape.widestLine = std::max(shape.widestLine, ++current);
        }
    }
    return shape;
}

// Spacing lies between lines, so it is added once per line and taken off once: 2 lines at size 16
// are 2 * 18 - 2 = 34 high.
float textHeight(const TextShape& shape, float fontSize) {
    return static_cast<float>(shape.lines) * (fontSize + lineSpacing) - lineSpacing;
}

// Both ends count as inside, so a shape may touch an edge; NaN and infinity fail.
bool within(float lo, float v, float hi) { return std::isfinite(v) && lo <= v && v <= hi; }

// With negative sizes ruled out, testing the near and the far corner covers everything between
// them.
bool rectangleInside(const Rectangle& r, float bottom) {
    return r.width >= 0 && r.height >= 0 && within(0, r.x, canvasWidth) && within(0, r.y, bottom) &&
           within(0, r.x + r.width, canvasWidth) && within(0, r.y + r.height, bottom);
}

// Lines are left out: the guide arrow of Bricks & Paddle may point past a side edge, and is cut
// there.
bool shapeInside(const standIn::Record& r, float bottom) {
    switch (r.call) {
        case Call::DrawRectangle:
        case Call::DrawRectangleRec:
        case Call::DrawRectangleGradientH:
        case Call::DrawRectangleLinesEx:
            return rectangleInside(r.rect, bottom);
        case Call::DrawCircleV:
            // The square around the circle: centre x 10 and radius 4 give x 6 and width 8.
            return rectangleInside(Rectangle{r.from.x - r.size, r.from.y - r.size, 2 * r.size, 2 * r.size}, bottom);
        default:
            return true;
    }
}

}  // namespace

void expectTextFits(Invariants& rules, const char* text, float fontSize) {
    const TextShape shape = shapeOf(text);
    // At size 16 a character is 8.25 pixels wide, so 62 of them (511.5) fit and 63 (519.75) do
    // not.
    const float width = static_cast<float>(shape.widestLine) * fontSize * fontAdvancePerSize;
    rules.expect(width <= canvasWidth, "the text \"%s\" at size %g is %g pixels wide", text,
                 static_cast<double>(fontSize), static_cast<double>(width));
}

void expectDrawnTextsFit(Invariants& rules) {
    for (const standIn::Record& r : standIn::log()) {
        if (r.call != Call::DrawTextEx) continue;
        expectTextFits(rules, r.text, r.size);
        const float height = textHeight(shapeOf(r.text), r.size);
        rules.expect(within(0, r.from.y, canvasHeight - height), "the text \"%s\" at y %g runs off the canvas", r.text,
                     static_cast<double>(r.from.y));
    }
}

void expectGameDrawingInPlace(Invariants& rules) {
    for (const standIn::Record& r : standIn::log()) {
        if (r.call == Call::DrawTextEx) {
            const float bottom = r.from.y + textHeight(shapeOf(r.text), r.size);
            rules.expect(r.from.y >= playfieldHeight && bottom <= canvasHeight,
                         "the game's text \"%s\" at y %g lies outside the status bar", r.text,
                         static_cast<double>(r.from.y));
            expectTextFits(rules, r.text, r.size);
        } else {
            rules.expect(shapeInside(r, playfieldHeight),
                         "a shape drawn off the playfield: drawing call %d, rectangle (%g, %g, %g, %g), circle at "
                         "(%g, %g) of radius %g",
                         static_cast<int>(r.call), static_cast<double>(r.rect.x), static_cast<double>(r.rect.y),
                         static_cast<double>(r.rect.width), static_cast<double>(r.rect.height),
                         static_cast<double>(r.from.x), static_cast<double>(r.from.y), static_cast<double>(r.size));
        }
    }
}

}  // namespace randomPlay
