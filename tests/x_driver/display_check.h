// Whether the X display named by DISPLAY can be used, for tools and tests that need one.
#pragma once

#include <optional>
#include <string>

// Why no X display can be used, or nothing when the one named by DISPLAY opens.
std::optional<std::string> whyNoXDisplay();
