// What the two programs show, told apart from the black of a window that has presented nothing
// yet and from whatever another window left on the screen under a new one.
#pragma once

#include "bench/pipeline/frame_watch.h"
#include "tests/x_driver/shell_screens.h"
#include "tests/x_driver/x_session.h"

namespace pipeline {

struct Picture {
    Region region;
    bool (*shows)(const Capture& region);
};

// Across the window where the menu's title stands, at the window's initial size.
inline constexpr Region titleBand{0, 48, 768, 48};

bool showsMenuTitle(const Capture& band);    // black letters on the canvas's background
bool showsFloorCanvas(const Capture& band);  // the floor's canvas, nothing else
bool showsFloorMarked(const Capture& band);  // the floor's canvas in the colour Down gives it

inline constexpr Picture menuPicture{titleBand, showsMenuTitle};
inline constexpr Picture floorPicture{titleBand, showsFloorCanvas};

}  // namespace pipeline
