// Where the fixed canvas goes in a window of any size, and the mouse mapped back onto it.
#pragma once

#include <raylib.h>

// The canvas scaled by one factor to the largest size that fits the window, centred.
Rectangle letterbox();

// From here on GetMousePosition reads canvas pixels for a canvas drawn at dest.
void mapMouseToCanvas(Rectangle dest);
