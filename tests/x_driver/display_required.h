// For tests that need an X display: without one they are skipped, with the reason, rather than
// failing or crashing one by one.
#pragma once

#include <gtest/gtest.h>

#include "tests/x_driver/display_check.h"

#define SKIP_WITHOUT_X_DISPLAY()                                   \
    if (const auto whyNoDisplay = whyNoXDisplay(); whyNoDisplay) { \
        GTEST_SKIP() << *whyNoDisplay;                             \
    }
