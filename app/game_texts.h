// A game's three texts, written the same way by every game: the format of its status line and
// the keys of its pause screen, filled with the values its state gives. The status line is also
// the game-over text; the pause text is the status line with the keys below it.
#pragma once

#include <raylib.h>

#include <array>
#include <cstddef>
#include <tuple>

// A text fixed at compile time, so that a game names its formats as template arguments.
template <std::size_t Size>
struct FixedText {
    // Implicit, so that a string literal is the template argument itself.
    constexpr FixedText(const char (&text)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) chars[i] = text[i];
    }
    char chars[Size]{};
};

// A status line's format and the keys help below it, joined by a line feed at compile time, so
// that a pause text is formatted by one TextFormat call.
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

// values(state) gives the status format's arguments as a tuple, in the format's order.
template <typename State, auto values, FixedText statusFormat, FixedText keys>
class GameTexts {
public:
    static const char* status(const State& state) { return filled(statusFormat.chars, state); }
    static const char* pause(const State& state) { return filled(pauseFormat.data(), state); }

private:
    static constexpr auto pauseFormat = withKeysHelp(statusFormat.chars, keys.chars);

    static const char* filled(const char* format, const State& state) {
        return std::apply([format](auto... value) { return TextFormat(format, value...); }, values(state));
    }
};
