// A window's pixels, as read from the X server or from a picture file, and the colour counts by
// which the tests tell what it shows.
#pragma once

#include <string>
#include <vector>

struct Rgb {
    int r, g, b;
};

// One capture of a window's contents.
class Capture {
public:
    Capture(int width, int height, std::vector<Rgb> pixels);
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }  // the window could not be read (off the screen)
    Rgb at(int x, int y) const { return pixels_.at(static_cast<size_t>(y) * width_ + x); }
    // Pixels within tolerance of colour in the window rectangle [x0, x1) × [y0, y1).
    int countNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance) const;
    void saveAsPpm(const std::string& path) const;  // for a look at what a failing run saw

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};
