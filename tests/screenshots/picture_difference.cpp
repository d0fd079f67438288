/*
 * Comparing a capture with its picture takes two steps that share one row-by-row vector of flags,
 * a flag per pixel of the picture. maskedPixels sets the flags from fixed regions and from every
 * second word that wordsOfLine finds in a figure line. differenceBetween then skips flagged pixels
 * and sorts the rest into identical, not identical but near, and differing. The mask has to be
 * built from the same picture that is compared, since it is indexed by that picture's width.
 */
#include "tests/screenshots/picture_difference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The texts with figures are 16 pixels high, and monospaced: a character cell is 9.75 pixels
// wide, the gaps inside a word are at most 5 and a space leaves at least 9.
constexpr float lineHeight = 16;
constexpr float wordGap = 7;
constexpr float halfCell = 5;  // another figure's glyphs fill their cells otherwise
constexpr int inkContrast = 64;

// The largest of the three channel distances, not their sum: {140, 136, 128} against {128, 128,
// 128} gives 12.
int channelDifference(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Whether a pixel within one of (x, y) in the image is near the colour.
bool nearby(const Capture& image, int x, int y, Rgb colour) {
    // The square is clipped at the image's border, so a corner pixel has four candidates instead
    // of nine.
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.height() - 1); ++ny)
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, image.width() - 1); ++nx)
            if (channelDifference(image.at(nx, ny), colour) <= nearColour) return true;
    return false;
}

}  // namespace

std::vector<ColumnRun> wordsOfLine(const Capture& picture, const CanvasView& view, float lineTop) {
    // Inside the line, clear of its blend with the lines above and below.
    const int top = view.windowY(lineTop + 1), bottom = view.windowY(lineTop + lineHeight - 1);
    // The ground colour is sampled at canvas column 1, halfway down the line, so no glyph may
    // reach that spot and the line must lie on one even colour.
    const Rgb ground = picture.at(view.windowX(1), (top + bottom) / 2);
    const auto inked = [&](int x) {
        for (int y = top; y < bottom; ++y)
            if (channelDifference(picture.at(x, y), ground) > inkContrast) return true;
        return false;
    };
    // Rounded up to whole window columns: 7 at scale 1, 11 at scale 1.5.
    const auto gap = static_cast<int>(std::ceil(wordGap * view.scale));
    std::vector<ColumnRun> words;
    // Starting at a full gap makes the first inked column open a word, so words.back() is never
    // reached while the list is empty.
    int blank = gap;  // columns without ink since the last inked one
    for (int x = 0; x < picture.width(); ++x) {
        if (!inked(x)) {
            ++blank;
            continue;
        }
        if (blank < gap)
            words.back().last = x + 1;
        else
            words.push_back({x, x + 1});
        blank = 0;
    }
    return words;
}

std::vector<bool> maskedPixels(const Capture& picture, const CanvasView& view, const PictureMasks& masks) {
    std::vector<bool> masked(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()), false);
    // Half-open like CanvasRegion, and clipped to the picture, because the slack around a word
    // near the edge can reach past it.
    const auto leaveOut = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(y0, 0); y < std::min(y1, picture.height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, picture.width()); ++x)
                masked[static_cast<size_t>(y) * picture.width() + x] = true;
    };
    for (const CanvasRegion& region : masks.regions)
        leaveOut(view.windowX(region.x0), view.windowY(region.y0), view.windowX(region.x1), view.windowY(region.y1));
    const auto slack = static_cast<int>(std::ceil(halfCell * view.scale));
    for (const float lineTop : masks.figureLines) {
        const std::vector<ColumnRun> words = wordsOfLine(picture, view, lineTop);
        // Counting from zero, the odd words are the figures; a line with fewer than two words
        // masks nothing.
        for (size_t figure = 1; figure < words.size(); figure += 2)
            leaveOut(words[figure].first - slack, view.windowY(lineTop - 1), words[figure].last + slack,
                     view.windowY(lineTop + lineHeight + 1));
    }
    return masked;
}

PictureDifference differenceBetween(const Capture& picture, const Capture& shot, const std::vector<bool>& masked) {
    PictureDifference difference;
    // Settled before any pixel is read, since the loops below use the picture's bounds for both
    // images. Masked pixels are counted here too.
    if (picture.width() != shot.width() || picture.height() != shot.height()) {
        difference.sameSize = false;
        difference.compared = difference.differing = difference.notIdentical = picture.width() * picture.height();
        difference.largestChannelDifference = 255;
        return difference;
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (masked[static_cast<size_t>(y) * picture.width() + x]) continue;
            ++difference.compared;
            const Rgb expected = picture.at(x, y), seen = shot.at(x, y);
            const int channels = channelDifference(expected, seen);
            if (channels == 0) continue;
            ++difference.notIdentical;
            // Raised by pixels that end up tolerated as well: a white edge one pixel over on mid
            // grey gives 127 with none differing.
            difference.largestChannelDifference = std::max(difference.largestChannelDifference, channels);
            // Looked up both ways. For a 4 by 4 white block added on grey, the first test alone
            // counts only the inner 4 pixels, since the outer 12 still have grey beside them in
            // the shot; the second finds no white in the picture and counts all 16.
            if (!nearby(shot, x, y, expected) || !nearby(picture, x, y, seen)) ++difference.differing;
        }
    }
    return difference;
}

std::string describe(const PictureDifference& difference) {
    if (!difference.sameSize) return "the capture is not of the picture's size";
    return std::to_string(difference.differing) + " of " + std::to_string(difference.compared) +
           " compared pixels differ (" + std::to_string(difference.notIdentical) +
           " not identical, largest channel difference " + std::to_string(difference.largestChannelDifference) + ")";
}
