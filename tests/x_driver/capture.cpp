/*
 * Holds a window's pixels row by row, counts those close to a colour and writes them out as a
 * picture.
 */
#include "tests/x_driver/capture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

// The pixels come in rows from the top, width to a row; their number is not checked here.
Capture::Capture(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

// The rectangle is clipped to the capture, so parts outside add nothing to the count. Each channel
// must be within the tolerance by itself.
int Capture::countNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance) const {
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) {
            const Rgb p = at(x, y);
            if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                std::abs(p.b - colour.b) <= tolerance)
                ++count;
        }
    }
    return count;
}

// The header promises channels of one byte, so values must lie in 0 to 255. If the file cannot be
// opened, nothing is written or reported.
void Capture::saveAsPpm(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    std::fprintf(file, "P6\n%d %d\n255\n", width_, height_);
    for (const Rgb& p : pixels_) {
        const unsigned char bytes[] = {static_cast<unsigned char>(p.r), static_cast<unsigned char>(p.g),
                                       static_cast<unsigned char>(p.b)};
        std::fwrite(bytes, 1, sizeof bytes, file);
    }
    std::fclose(file);
}
