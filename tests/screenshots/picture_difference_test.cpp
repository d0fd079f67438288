// The comparison of a capture with its committed picture, on small drawn pictures: a status
// line of four words ("label figure label figure") over a black bar, beside a field of play.
#include "tests/screenshots/picture_difference.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// At scale 1 with no offset, canvas and window coordinates coincide, so the expected numbers below
// are plain pixels of the drawing.
constexpr CanvasView unscaled{0, 0, 1};
constexpr int width = 120, height = 60;
// The line covers rows 30 to 45; word() draws in rows 32 to 43, inside the rows that wordsOfLine
// scans.
constexpr float lineTop = 30;
constexpr Rgb white{255, 255, 255};
constexpr Rgb grey{128, 128, 128};

class Drawing {
public:
    Drawing() : pixels_(static_cast<size_t>(width) * height, Rgb{0, 0, 0}) {}
    // Nothing is clipped here: the rectangle must lie within the 120 by 60 pixels.
    Drawing& fill(int x0, int y0, int x1, int y1, Rgb colour) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) pixels_[static_cast<size_t>(y) * width + x] = colour;
        return *this;
    }
    // A word of `letters` glyphs 6 pixels wide, 2 apart, from column x; 12 pixels high in the line.
    Drawing& word(int x, int letters, Rgb colour = white) {
        // The last glyph ends at x + 8 * letters - 2, so four letters from column 52 end at 82.
        // The 2 blank columns between glyphs stay below the word gap of 7, while the words of
        // statusPicture lie at least 10 apart.
        for (int letter = 0; letter < letters; ++letter) fill(x + 8 * letter, 32, x + 8 * letter + 6, 44, colour);
        return *this;
    }
    Capture capture() const { return {width, height, pixels_}; }

private:
    std::vector<Rgb> pixels_;
};

// Words at 4, 36, 52 and 92: the second and the fourth are figures.
Drawing statusPicture() { return Drawing().fill(0, 0, width, 28, grey).word(4, 3).word(36, 1).word(52, 4).word(92, 2); }

TEST(PictureDifference, FindsTheWordsOfALine) {
    const std::vector<ColumnRun> words = wordsOfLine(statusPicture().capture(), unscaled, lineTop);
    ASSERT_EQ(words.size(), 4u);
    const int starts[] = {4, 36, 52, 92}, ends[] = {26, 42, 82, 106};
    for (size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].first, starts[i]) << "word " << i;
        EXPECT_EQ(words[i].last, ends[i]) << "word " << i;
    }
}

// The change is applied to the shot alone, while the masks are worked out from the unchanged
// picture. `identical` speaks only of the pixels outside the masks.
struct Case {
    const char* what;
    std::function<void(Drawing&)> change;
    PictureMasks masks;
    int differing;
    bool identical;
};

TEST(PictureDifference, CountsWhatChangedOutsideTheMasks) {
    // Encloses the added block at columns 60 to 63, so the same change counts 16 pixels without
    // this mask and none with it.
    const CanvasRegion field{40, 0, 80, 28};
    // The edge case widens the white block drawn in the loop below from column 19 to 20. The new
    // column finds white to its left in the picture and grey to its right in the shot, so it is
    // not identical yet does not count as differing.
    const Case cases[] = {
        {"nothing changed", [](Drawing&) {}, {}, 0, true},
        {"an edge a pixel over", [](Drawing& d) { d.fill(10, 10, 20, 20, white); }, {}, 0, false},
        {"a block added", [](Drawing& d) { d.fill(60, 10, 64, 14, white); }, {}, 16, false},
        {"a slightly other grey",
         [](Drawing& d) {
             // At most 12 levels off in a channel, under nearColour, so none of these pixels
             // differ though they are not identical.
             d.fill(30, 0, width, 28, Rgb{140, 136, 128});
         },
         {},
         0,
         false},
        {"a block added in a masked field", [](Drawing& d) { d.fill(60, 10, 64, 14, white); }, {{field}, {}}, 0, true},
        {"another figure",
         [](Drawing& d) {
             // Cuts the last word from two glyphs to one. The mask spans columns 87 to 110, from
             // the picture's own word, and so hides the glyph that vanished.
             d.fill(92, 32, 106, 44, Rgb{0, 0, 0}).word(92, 1);
         },
         {{}, {lineTop}},
         0,
         true},
        {"another label",
         [](Drawing& d) {
             // Removes the first glyph of the third word, a label, which no figure mask touches: 6
             // by 12 pixels make 72. The next glyph starts two columns on, too far to excuse any
             // of them.
             d.fill(52, 32, 58, 44, Rgb{0, 0, 0});
         },
         {{}, {lineTop}},
         72,
         false},
        {"a figure where no figures are masked",
         [](Drawing& d) {
             // The same change as under "another figure", but without a mask the lost glyph counts
             // in full, 72 pixels.
             d.fill(92, 32, 106, 44, Rgb{0, 0, 0}).word(92, 1);
         },
         {},
         72,
         false},
    };
    for (const Case& c : cases) {
        // The shot starts as a copy of the picture, white block included, so the case's change is
        // the only thing between them.
        Drawing picture = statusPicture().fill(10, 10, 19, 20, white), shot = picture;
        c.change(shot);
        const Capture committed = picture.capture();
        const PictureDifference difference =
            differenceBetween(committed, shot.capture(), maskedPixels(committed, unscaled, c.masks));
        EXPECT_TRUE(difference.sameSize) << c.what;
        EXPECT_EQ(difference.differing, c.differing) << c.what;
        EXPECT_EQ(difference.notIdentical == 0, c.identical) << c.what;
    }
}

TEST(PictureDifference, LeavesOutTheMaskedPixelsOnly) {
    const Capture committed = statusPicture().capture();
    const std::vector<bool> none = maskedPixels(committed, unscaled, {});
    // A picture compared with itself, so `compared` simply counts the unmasked pixels: 7200 here.
    EXPECT_EQ(differenceBetween(committed, committed, none).compared, width * height);
    const std::vector<bool> field = maskedPixels(committed, unscaled, {{{40, 0, 80, 28}}, {}});
    EXPECT_EQ(differenceBetween(committed, committed, field).compared, width * height - 40 * 28);
    // Each figure word with half a cell to either side, over the line and a pixel above and below.
    const std::vector<bool> figures = maskedPixels(committed, unscaled, {{}, {lineTop}});
    // The words at 36 to 42 and 92 to 106 grow by 5 on either side to 16 and 24 columns, over rows
    // 29 to 46: 720 pixels left out.
    EXPECT_EQ(differenceBetween(committed, committed, figures).compared, width * height - (16 + 24) * 18);
}

TEST(PictureDifference, TellsACaptureOfAnotherSize) {
    const Capture committed = statusPicture().capture();
    const PictureDifference difference = differenceBetween(
        committed, Capture(width, height - 1, std::vector<Rgb>(static_cast<size_t>(width) * (height - 1))),
        maskedPixels(committed, unscaled, {}));
    EXPECT_FALSE(difference.sameSize);
    // One missing row is enough for all 7200 pixels to count, whatever the colours are.
    EXPECT_EQ(difference.differing, width * height);
}

}  // namespace
