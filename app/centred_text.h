// Every text of the system, the shell's and the games' alike, is drawn through here:
// centred across the 512-pixel canvas and placed by its top edge.
#pragma once

#include <raylib.h>

#include <array>
#include <cstddef>

// Loaded once at start-up (app/ui_font.h) and never changed afterwards.
extern Font uiFont;

void drawCentredText(const char* text, Color colour, float y, float fontSize);

// A game's status line: at the top of the black status bar, where every game writes it.
void drawStatusLine(const char* text);

// A status line's format and the keys help below it joined by a line feed at compile time, so
// that a game's pause text is formatted by one TextFormat call.
template <std::size_t FormatSize, std::size_t HelpSize>
constexpr std::array<char, FormatSize + HelpSize> withKeysHelp(const char (&format)[FormatSize],
                                                               const char (&help)[HelpSize]) {
    std::array<char, FormatSize + HelpSize> joined{};
    std::size_t end = 0;
    for (std::size_t i = 0; i + 1 < FormatSize; ++i) joined[end++] = format[i];
    joined[end++] = '\n';
    for (std::size_t i = 0; i < HelpSize; ++i) joined[end++] = help[i];
    return joined;
}
