// Random real input of every kind a player, a desktop and a busy machine give the program: keys
// tapped, held and chorded, pointer moves and clicks, the focus taken away and given back, and
// the whole process stopped for a while and let go on.
#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <random>

#include "tests/x_driver/player.h"
#include "tests/x_driver/x_session.h"

enum class InputKind { Tap, Hold, Chord, Move, Click, FocusAway, Stall, Idle, Count };

class RandomInput {
public:
    RandomInput(XSession& x, Player& player, pid_t pid, unsigned seed);

    void act();  // one random action
    // A game started from the menu by Enter, Space or a click on its entry.
    bool startGame(int index);
    long count(InputKind kind) const { return counts_[static_cast<size_t>(kind)]; }

private:
    template <size_t n>
    unsigned long pick(const unsigned long (&from)[n]);
    // Escape on the menu would end the program, so it goes only to a screen seen not to be the menu.
    bool mayPress(unsigned long keysym);
    int uniform(int from, int to);
    std::chrono::milliseconds between(int fromMs, int toMs);
    void tap();
    void hold();
    void chord();
    void move();
    void click();
    void focusAway();
    void stall();

    XSession& x_;
    Player& player_;
    pid_t pid_;
    std::mt19937 random_;
    std::discrete_distribution<size_t> kinds_;  // InputKind, by the weights of how often each comes
    std::array<long, static_cast<size_t>(InputKind::Count)> counts_{};
};
