#include "app/start_up/window_fit.h"

#include <algorithm>
#include <cstdlib>

#include "app/canvas.h"

namespace {

// The canvas's shape in its smallest whole numbers: 512 : 544 is 16 : 17, so a window of
// (16 n, 17 n) shows the canvas at n / 32 with no bars.
constexpr int shapeWidth = 16;
constexpr int shapeHeight = 17;
constexpr int smallestStep = canvasWidth / shapeWidth;
static_assert(canvasHeight == smallestStep * shapeHeight, "the canvas is 16 : 17");
// 1.5 times the canvas: the window's size wherever it fits.
constexpr int largestStep = smallestStep * 3 / 2;
constexpr int largestWidth = largestStep * shapeWidth;
constexpr int largestHeight = largestStep * shapeHeight;

// Where the content starts along an edge of the work area. raylib centres the content in the work
// area, and that place stands wherever the frame round it still lies inside. Else the frame is
// centred where it fits, or starts at the area's start, where the title bar and the window's
// top-left are.
int contentStart(int areaStart, int areaLength, int contentLength, int frameBefore, int frameAfter) {
    const int centred = areaStart + (areaLength - contentLength) / 2;
    if (centred - frameBefore >= areaStart && centred + contentLength + frameAfter <= areaStart + areaLength)
        return centred;
    const int frameLength = contentLength + frameBefore + frameAfter;
    const int frameAt = frameLength <= areaLength ? areaStart + (areaLength - frameLength) / 2 : areaStart;
    return frameAt + frameBefore;
}

}  // namespace

const WindowPlace unfittedWindow{largestWidth, largestHeight, std::nullopt};

WindowPlace fitWindow(const Desktop& desktop) {
    const ScreenArea& area = desktop.workArea;
    const FrameExtents& frame = desktop.frame;
    const int roomWidth = area.width - frame.left - frame.right;
    const int roomHeight = area.height - frame.top - frame.bottom;
    const int step = std::clamp(std::min(roomWidth / shapeWidth, roomHeight / shapeHeight), smallestStep, largestStep);
    const int width = step * shapeWidth;
    const int height = step * shapeHeight;
    return {width, height,
            ScreenPoint{contentStart(area.x, area.width, width, frame.left, frame.right),
                        contentStart(area.y, area.height, height, frame.top, frame.bottom)}};
}

namespace {

bool frameInside(const ScreenArea& content, const FrameExtents& frame, const ScreenArea& area) {
    return content.x - frame.left >= area.x && content.y - frame.top >= area.y &&
           content.x + content.width + frame.right <= area.x + area.width &&
           content.y + content.height + frame.bottom <= area.y + area.height;
}

// A window manager that honours the place asked may count it from its frame's border (Window
// Maker puts the content a border's width further in).
bool placedAsAsked(const ShownWindow& shown) {
    const int border = std::max(shown.desktop.frame.left, 1);
    return std::abs(shown.content.x - shown.asked.x) <= border && std::abs(shown.content.y - shown.asked.y) <= border;
}

}  // namespace

std::optional<WindowPlace> refitShownWindow(const ShownWindow& shown) {
    const ScreenArea& area = shown.desktop.workArea;
    const FrameExtents& frame = shown.desktop.frame;
    if (frameInside(shown.content, frame, area)) return std::nullopt;
    WindowPlace place = fitWindow(shown.desktop);
    if (!placedAsAsked(shown)) {
        const int left = std::clamp(shown.content.x - frame.left, area.x, area.x + area.width);
        const int top = std::clamp(shown.content.y - frame.top, area.y, area.y + area.height);
        place =
            fitWindow(Desktop{ScreenArea{left, top, area.x + area.width - left, area.y + area.height - top}, frame});
    }
    // Where even the canvas's size does not fit, the fit may be where the window already is.
    const ScreenArea fitted{place.at->x, place.at->y, place.width, place.height};
    if (fitted == shown.content) return std::nullopt;
    return place;
}
