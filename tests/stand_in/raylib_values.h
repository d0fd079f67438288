// Comparing and printing raylib's value records in test assertions.
#pragma once

#include <raylib.h>

#include <ostream>

inline bool operator==(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
inline std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "(" << +c.r << "," << +c.g << "," << +c.b << "," << +c.a << ")";
}
inline bool operator==(Rectangle a, Rectangle b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline std::ostream& operator<<(std::ostream& out, Rectangle r) {
    return out << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

// raylib's colour macros hold commas, which assertion macros would split.
inline constexpr Color colourBlack = BLACK;
inline constexpr Color colourRaywhite = RAYWHITE;
inline constexpr Color colourDarkgray = DARKGRAY;
inline constexpr Color colourDarkpurple = DARKPURPLE;
