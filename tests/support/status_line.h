// Every game writes its status line alike: centred, at the top of the status bar, size 16, in
// RAYWHITE.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "tests/stand_in/raylib_stand_in.h"
#include "tests/stand_in/raylib_values.h"

inline void expectStatusLine(const standIn::Record& drawn, const char* text) {
    constexpr float pixelsPerCharacter = 7;  // the stand-in's font at size 16
    EXPECT_EQ(drawn.call, standIn::Call::DrawTextEx) << text;
    EXPECT_STREQ(drawn.text, text);
    EXPECT_FLOAT_EQ(drawn.from.x, (512 - static_cast<float>(std::strlen(text)) * pixelsPerCharacter) * 0.5f) << text;
    EXPECT_FLOAT_EQ(drawn.from.y, 513) << text;
    EXPECT_FLOAT_EQ(drawn.size, 16) << text;
    EXPECT_EQ(drawn.colour, colourRaywhite) << text;
}
