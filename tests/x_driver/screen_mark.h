// One mark of a screen as the window shows it (the table: tests/x_driver/screen_marks.txt): how
// many pixels of a canvas rectangle [x0, x1) × [y0, y1) have its colour.
#pragma once

#include "tests/x_driver/capture.h"

enum class MarkRule {
    All,     // every one
    More,    // more than count
    Lacking  // more than count do not
};

struct CanvasMark {
    float x0, y0, x1, y1;
    Rgb colour;
    MarkRule rule;
    int count;
};
