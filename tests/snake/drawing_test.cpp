#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "games/snake/snake.h"
#include "tests/snake/snake_fixture.h"
#include "tests/stand_in/raylib_values.h"
#include "tests/support/status_line.h"

namespace {

using namespace snakeTest;
using snake::SnakeState;
using standIn::Call;

constexpr Color wallGrey{80, 80, 80, 255};
constexpr Color foodRed{230, 41, 55, 255};

struct Drawn {
    Rectangle rect;
    Color colour;
};

std::vector<Drawn> rectanglesDrawnBy(const SnakeState& state) {
    standIn::clearLog();
    snake::draw(state);
    std::vector<Drawn> drawn;
    for (const standIn::Record& r : standIn::callsOf(Call::DrawRectangle)) drawn.push_back({r.rect, r.colour});
    return drawn;
}

// The snake's rectangles only, in the order drawn.
std::vector<Rectangle> snakeDrawnBy(const SnakeState& state) {
    std::vector<Rectangle> snakeRects;
    for (const Drawn& d : rectanglesDrawnBy(state))
        if (d.colour == colourDarkpurple) snakeRects.push_back(d.rect);
    return snakeRects;
}

// The border ring as four bars (top, bottom, left, right) that cover its 124 cells once each,
// then the obstacles and food inside it cell by cell.
TEST(SnakeDraw, PaintsTheBorderThenObstaclesAndFoodColumnByColumnThenTheSnakeThenTheStatusLine) {
    standIn::reset();
    SnakeState state{};
    snake::startSeeded(state, 42);
    const std::vector<Drawn> drawn = rectanglesDrawnBy(state);

    std::vector<Drawn> expected{
        {{0, 0, 512, 16}, wallGrey},
        {{0, 496, 512, 16}, wallGrey},
        {{0, 16, 16, 480}, wallGrey},
        {{496, 16, 16, 480}, wallGrey},
    };
    for (uint16_t x = 1; x < 31; ++x)
        for (uint16_t y = 1; y < 31; ++y) {
            const Rectangle cell{16.0f * static_cast<float>(x), 16.0f * static_cast<float>(y), 16, 16};
            if (state.grid[x][y] == Cell::Wall) expected.push_back({cell, wallGrey});
            if (state.grid[x][y] == Cell::Food) expected.push_back({cell, foodRed});
        }
    expected.push_back({{256, 256, 16, 16}, colourDarkpurple});
    ASSERT_EQ(drawn.size(), 4u + 24 + 1 + 1);
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].rect, expected[i].rect) << "rectangle " << i;
        EXPECT_EQ(drawn[i].colour, expected[i].colour) << "rectangle " << i;
    }
    for (size_t i = 5; i + 1 < drawn.size(); ++i) {
        const Rectangle a = drawn[i - 1].rect, b = drawn[i].rect;
        EXPECT_TRUE(a.x < b.x || (a.x == b.x && a.y < b.y)) << "down each column, then the next: rectangle " << i;
    }

    expectStatusLine(standIn::log().back(), "Time: 0.0   Points: 0 ");
}

TEST(SnakeDraw, TheHeadStretchesAndTheTailShrinksByTheGlide) {
    struct Case {
        Direction direction;
        Rectangle tail, head;
    };
    // Two cells, head on (10, 10), glided 5.7 pixels: s = 5.
    const Case cases[] = {
        {snake::right, {149, 160, 11, 16}, {160, 160, 21, 16}},
        {snake::left, {176, 160, 11, 16}, {155, 160, 21, 16}},
        {snake::down, {160, 149, 16, 11}, {160, 160, 16, 21}},
        {snake::up, {160, 176, 16, 11}, {160, 155, 16, 21}},
    };
    for (const Case& c : cases) {
        const CellPos tail{static_cast<uint16_t>(10 - c.direction.dx), static_cast<uint16_t>(10 - c.direction.dy)};
        SnakeState state = preparedBoard({tail, {10, 10}}, c.direction);
        state.headOffset = {5.7f * static_cast<float>(c.direction.dx), 5.7f * static_cast<float>(c.direction.dy)};
        EXPECT_EQ(snakeDrawnBy(state), (std::vector<Rectangle>{c.tail, c.head})) << c.direction;
    }

    // Bent: the tail shrinks toward its own next cell, whatever way the head moves.
    SnakeState bent = preparedBoard({{10, 11}, {10, 10}, {11, 10}}, snake::right);
    bent.headOffset = {15.99f, 0};
    EXPECT_EQ(snakeDrawnBy(bent), (std::vector<Rectangle>{{160, 176, 16, 1}, {160, 160, 16, 16}, {176, 160, 31, 16}}));
}

// Where the ring holds the snake does not change its picture, also when the entries between
// tail and head run from index 899 over to 0.
TEST(SnakeDraw, TheSnakeLooksTheSameWhereverTheBodyRingHoldsIt) {
    const std::vector<Rectangle> expected{
        {160, 176, 16, 11}, {176, 160, 16, 16}, {160, 160, 16, 16}, {192, 160, 21, 16}};
    for (uint64_t tailAt : {0u, 896u, 897u, 898u, 899u}) {
        SnakeState state = preparedBoard({{10, 11}, {10, 10}, {11, 10}, {12, 10}}, snake::right, tailAt);
        state.headOffset = {5.7f, 0};
        EXPECT_EQ(snakeDrawnBy(state), expected) << "tail at " << tailAt << ", head at " << state.headIndex;
    }
}

TEST(SnakeDraw, TheTailIsWholeOnlyWhileFoodIsAhead) {
    // Just after a meal the next step moves the tail on, so it shrinks like any tail. Between
    // tail and head the cells come neck first.
    SnakeState fed = preparedBoard({{7, 10}, {8, 10}, {9, 10}, {10, 10}}, snake::right);
    fed.grew = true;
    fed.headOffset = {9.2f, 0};
    EXPECT_EQ(snakeDrawnBy(fed),
              (std::vector<Rectangle>{{121, 160, 7, 16}, {144, 160, 16, 16}, {128, 160, 16, 16}, {160, 160, 25, 16}}));

    // Food straight ahead: the tail will stay, and the head grows toward the food.
    SnakeState hungry = preparedBoard({{10, 12}, {10, 11}, {10, 10}}, snake::up);
    cellAt(hungry, {10, 9}) = Cell::Food;
    hungry.headOffset = {0, -3.5f};
    EXPECT_EQ(snakeDrawnBy(hungry),
              (std::vector<Rectangle>{{160, 192, 16, 16}, {160, 176, 16, 16}, {160, 157, 16, 19}}));
}

TEST(SnakeDraw, ASnakeOfOneCellSlidesOrGrowsTowardFood) {
    struct Case {
        const char* what;
        Direction direction;
        Vector2 offset;
        bool foodAhead;
        Rectangle drawn;
    };
    const Case cases[] = {
        {"slides right", snake::right, {5.7f, 0}, false, {165, 160, 16, 16}},
        {"slides left, cut toward zero", snake::left, {-5.7f, 0}, false, {155, 160, 16, 16}},
        {"slides down", snake::down, {0, 12.9f}, false, {160, 172, 16, 16}},
        {"grows toward food", snake::right, {5.7f, 0}, true, {160, 160, 21, 16}},
        {"grows up toward food", snake::up, {0, -5.7f}, true, {160, 155, 16, 21}},
    };
    for (const Case& c : cases) {
        SnakeState state = preparedBoard({{10, 10}}, c.direction);
        state.headOffset = c.offset;
        if (c.foodAhead) cellAt(state, snake::cellAhead(state.head, c.direction)) = Cell::Food;
        EXPECT_EQ(snakeDrawnBy(state), (std::vector<Rectangle>{c.drawn})) << c.what;
    }
}

TEST(SnakeDraw, TheGlideOfAStepDrawsAsItIsPlayed) {
    // Two cells moving right; half an interval in, the head is 8 pixels longer, the tail 8 shorter.
    SnakeState state = preparedBoard({{9, 10}, {10, 10}}, snake::right);
    playFrame(state, 0.0751f);
    EXPECT_EQ(snakeDrawnBy(state), (std::vector<Rectangle>{{152, 160, 8, 16}, {160, 160, 24, 16}}));
    playFrame(state, 0.08f);  // the step: the glide starts again from the new cells
    EXPECT_EQ(snakeDrawnBy(state), (std::vector<Rectangle>{{160, 160, 16, 16}, {176, 160, 16, 16}}));
}

// Over a meal and the steps after it, frame by frame at 144 fps, moving right: the tail's
// trailing edge (the snake's leftmost pixel) moves on as smoothly as the head's leading edge.
TEST(SnakeDraw, TheTailGlidesThroughAMealAsSmoothlyAsTheHead) {
    SnakeState state = preparedBoard({{3, 10}, {4, 10}, {5, 10}}, snake::right);
    cellAt(state, {8, 10}) = Cell::Food;
    const auto edges = [&state] {
        float trailing = 512, leading = 0;
        for (const Rectangle& r : snakeDrawnBy(state)) {
            trailing = std::min(trailing, r.x);
            leading = std::max(leading, r.x + r.width);
        }
        return std::pair{trailing, leading};
    };
    // A frame glides 0.74 px; cut to whole pixels, and started afresh at each step while the
    // accumulator keeps the rest of the frame, an edge moves by at most 2 px.
    constexpr float mostPerFrame = 2;
    auto [trailing, leading] = edges();
    float tailsLargestMove = 0, headsLargestMove = 0;
    while (state.head.x < 20) {
        ASSERT_FALSE(playFrame(state, 1.0f / 144));
        const auto [nextTrailing, nextLeading] = edges();
        EXPECT_GE(nextTrailing, trailing) << "the tail never moves back, head at " << state.head;
        EXPECT_LE(nextTrailing - trailing, mostPerFrame) << "head at " << state.head << ", points " << state.points;
        tailsLargestMove = std::max(tailsLargestMove, nextTrailing - trailing);
        headsLargestMove = std::max(headsLargestMove, nextLeading - leading);
        trailing = nextTrailing;
        leading = nextLeading;
    }
    EXPECT_GE(state.points, 1u);
    EXPECT_LE(tailsLargestMove, headsLargestMove);
    EXPECT_GE(trailing, 16.0f * 16) << "the tail has come along";
}

TEST(SnakeStatus, TheTextShowsTimeAndPointsToTheCharacter) {
    struct Case {
        float time;
        uint32_t points;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "Time: 0.0   Points: 0 "},
        {12.34f, 7, "Time: 12.3   Points: 7 "},
        {385.96f, 123, "Time: 386.0   Points: 123 "},
    };
    for (const Case& c : cases) {
        SnakeState state = preparedBoard({{10, 10}}, snake::right);
        state.time = c.time;
        state.points = c.points;
        EXPECT_STREQ(snake::statusText(state), c.text);
        standIn::clearLog();
        snake::draw(state);
        EXPECT_EQ(standIn::textsDrawn(), (std::vector<std::string>{c.text}));
    }
}

TEST(SnakeStatus, TheModuleIsSnakeAndShowsTheStatusAndKeysOnPauseTheStatusOnGameOver) {
    standIn::reset();
    SnakeState state{};
    const GameModule game = snake::module(state);
    EXPECT_STREQ(game.name, "Snake");
    EXPECT_EQ(game.state, &state);
    game.start(game.state);
    EXPECT_EQ(state.length, 1u);
    EXPECT_EQ(countCells(state, Cell::Food), 1);
    standIn::press(KEY_UP);
    EXPECT_FALSE(game.update(game.state));
    EXPECT_TRUE(state.started);
    state.time = 61.25f;
    state.points = 4;
    EXPECT_STREQ(game.pauseText(game.state), "Time: 61.2   Points: 4 \n[Arrows]: Steer");
    EXPECT_STREQ(game.gameOverText(game.state), "Time: 61.2   Points: 4 ");
}

}  // namespace
