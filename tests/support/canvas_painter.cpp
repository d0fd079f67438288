/*
 * Replays recorded calls into a pixel array, and writes, reads and compares such pictures. paint
 * walks the log in order: rectangles and texts collect in a batch, and a flush hands them to fill
 * or paintText, which blend through over. The order matters, because a clear bypasses the batch
 * and writes the pixels directly. runsOf and pictureOf are inverses, so a picture kept as text can
 * be read back and put through differences.
 */
#include "tests/support/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace canvasPainter {
namespace {

using standIn::Call;

constexpr float lineSpacing = 2;  // raylib's default, between the lines of a text

// Alpha is mixed like the colours, so a half-clear source thins an opaque pixel: alpha 128 over
// 255 gives 128 * 0.502 + 255 * 0.498, rounded to 191.
Color over(Color source, Color destination) {
    // raylib's alpha blending, on every channel alike.
    const float a = static_cast<float>(source.a) / 255.0f;
    auto mix = [a](unsigned char s, unsigned char d) {
        return static_cast<unsigned char>(std::lround(static_cast<float>(s) * a + static_cast<float>(d) * (1 - a)));
    };
    return Color{mix(source.r, destination.r), mix(source.g, destination.g), mix(source.b, destination.b),
                 mix(source.a, destination.a)};
}

// Blends `colour` over the pixels whose centres lie in [x, x + width) x [y, y + height), or over
// every second row of them from the first.
void fill(Picture& p, Rectangle r, Color colour, bool evenRowsOnly = false) {
    // Pixel n has its centre at n + 0.5, so the ceilings give the first pixel inside and the first
    // one past the end: x 100.6 with width 1 gives 101 and 102, which is pixel 101 alone. The
    // clamps keep the index within the picture when a shape hangs over the canvas edge.
    const int x0 = std::max(0, static_cast<int>(std::ceil(r.x - 0.5f)));
    const int x1 = std::min(canvasWidth, static_cast<int>(std::ceil(r.x + r.width - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(r.y - 0.5f)));
    const int y1 = std::min(canvasHeight, static_cast<int>(std::ceil(r.y + r.height - 0.5f)));
    for (int y = y0; y < y1; ++y) {
        // Counted from y0, not from canvas row 0: a text at y 513 paints rows 513, 515 and so on.
        if (evenRowsOnly && (y - y0) % 2 == 1) continue;
        for (int x = x0; x < x1; ++x) p.pixels[y * canvasWidth + x] = over(colour, p.pixels[y * canvasWidth + x]);
    }
}

void paintText(Picture& p, const standIn::Record& r) {
    const float advance = r.size * standIn::advancePerSize + r.to.x;
    float y = r.from.y;
    float x = r.from.x;
    for (const char* c = r.text; *c != '\0'; ++c) {
        if (*c == '\n') {
            y += r.size + lineSpacing;
            x = r.from.x;
            continue;
        }
        // The box leaves out to.x, so extra spacing stays a gap. A space paints nothing but still
        // moves x on.
        if (*c != ' ') fill(p, Rectangle{x, y, r.size * standIn::advancePerSize, r.size}, r.colour, true);
        x += advance;
    }
}

}  // namespace

Painted paint(const std::vector<standIn::Record>& log) {
    Painted out;
    std::vector<standIn::Record> batch;
    bool inCanvas = false;
    auto flush = [&] {
        for (const standIn::Record& r : batch) {
            if (r.call == Call::DrawTextEx)
                paintText(out.picture, r);
            else
                fill(out.picture, r.rect, r.colour);
        }
        batch.clear();
    };
    for (const standIn::Record& r : log) {
        switch (r.call) {
            case Call::BeginTextureMode:
                // Shapes still waiting belong to the previous picture; left in the batch, they
                // would land on the new one.
                flush();
                out = Painted{};
                inCanvas = true;
                break;
            case Call::EndTextureMode:
            case Call::rlDrawRenderBatchActive:
                flush();
                if (r.call == Call::EndTextureMode) inCanvas = false;
                break;
            case Call::ClearBackground:
                if (inCanvas) out.picture.pixels.assign(out.picture.pixels.size(), r.colour);
                break;
            case Call::DrawRectangle:
            case Call::DrawRectangleRec:
            case Call::DrawTextEx:
                if (inCanvas) batch.push_back(r);
                break;
            default:
                // The number is the call's position in Call, from zero: DrawCircleV is reported as
                // "call 32".
                if (inCanvas) out.unpainted.push_back("call " + std::to_string(static_cast<int>(r.call)));
                break;
        }
    }
    flush();
    return out;
}

std::string runsOf(const Picture& picture) {
    std::string out;
    // Holds the longest line: 20 digits, a space, 8 hex digits, the newline and the terminator
    // make 31.
    char line[32];
    size_t i = 0;
    while (i < picture.pixels.size()) {
        const Color c = picture.pixels[i];
        size_t n = 1;
        while (i + n < picture.pixels.size()) {
            const Color d = picture.pixels[i + n];
            if (d.r != c.r || d.g != c.g || d.b != c.b || d.a != c.a) break;
            ++n;
        }
        std::snprintf(line, sizeof line, "%zu %02x%02x%02x%02x\n", n, c.r, c.g, c.b, c.a);
        out += line;
        i += n;
    }
    return out;
}

Picture pictureOf(const std::string& runs) {
    Picture picture;
    std::istringstream in(runs);
    size_t at = 0, n = 0;
    std::string hex;
    while (in >> n >> hex) {
        const unsigned long value = std::stoul(hex, nullptr, 16);
        const Color c{static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                      static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
        // Checked before any pixel of the run is written, so too large a count throws instead of
        // running past the end.
        if (hex.size() != 8 || at + n > picture.pixels.size()) throw std::runtime_error("malformed picture");
        for (size_t k = 0; k < n; ++k) picture.pixels[at++] = c;
    }
    if (at != picture.pixels.size()) throw std::runtime_error("picture of the wrong size");
    return picture;
}

std::vector<Difference> differences(const Picture& expected, const Picture& actual) {
    std::vector<Difference> out;
    for (int y = 0; y < canvasHeight; ++y) {
        for (int x = 0; x < canvasWidth; ++x) {
            const Color e = expected.at(x, y), a = actual.at(x, y);
            if (e.r != a.r || e.g != a.g || e.b != a.b || e.a != a.a) out.push_back({x, y, e, a});
        }
    }
    return out;
}

}  // namespace canvasPainter
