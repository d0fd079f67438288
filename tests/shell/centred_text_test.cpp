#include "app/centred_text.h"

#include <gtest/gtest.h>

#include "tests/stand_in/raylib_stand_in.h"
#include "tests/stand_in/raylib_values.h"

namespace {

using standIn::Call;

// The stand-in's font advances 28/64 of the size per character, like the reference font.
TEST(DrawCentredText, CentresByTheMeasuredWidthAndPlacesByTheTopEdge) {
    struct Case {
        const char* text;
        float size;
        float expectedX;
    };
    const Case cases[] = {
        {"GAME OVER", 32, 193},          // 126 wide
        {"Snake", 33.6f, 219.25f},       // 73.5 wide
        {"Snake", 32, 221},              // 70 wide
        {"ab ", 16, (512 - 21) * 0.5f},  // a trailing space counts
        {"", 16, 256},
    };
    for (const Case& c : cases) {
        standIn::reset();
        drawCentredText(c.text, DARKPURPLE, 77, c.size);
        const auto drawn = standIn::callsOf(Call::DrawTextEx);
        ASSERT_EQ(drawn.size(), 1u) << c.text;
        EXPECT_FLOAT_EQ(drawn[0].from.x, c.expectedX) << c.text;
        EXPECT_FLOAT_EQ(drawn[0].from.y, 77) << c.text;
        EXPECT_FLOAT_EQ(drawn[0].size, c.size);
        EXPECT_FLOAT_EQ(drawn[0].to.x, 0) << "character spacing";
        EXPECT_EQ(drawn[0].colour, colourDarkpurple);
        EXPECT_STREQ(drawn[0].text, c.text);
    }
}

TEST(DrawCentredText, MultiLineTextStartsAtTheXOfItsWidestLine) {
    standIn::reset();
    drawCentredText("ab\nabcd\na", BLACK, 218, 16);
    const auto drawn = standIn::callsOf(Call::DrawTextEx);
    ASSERT_EQ(drawn.size(), 1u);
    // A character is 16 * 28 / 64 = 7 wide, so "abcd" gives 242. The widest line is the middle
    // one: measuring the first would give 249, the last 252.5.
    EXPECT_FLOAT_EQ(drawn[0].from.x, (512 - 4 * 7) * 0.5f);
}

TEST(DrawCentredText, TextWiderThanTheCanvasRunsPastBothEdgesEqually) {
    standIn::reset();
    drawCentredText(std::string(80, 'x').c_str(), BLACK, 0, 16);  // 560 wide
    // (512 - 560) / 2 = -24: the start goes negative and is not held at 0.
    EXPECT_FLOAT_EQ(standIn::callsOf(Call::DrawTextEx)[0].from.x, -24);
}

}  // namespace
