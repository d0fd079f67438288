/*
 * Converts between a Capture and a PNG file through libpng's simplified API, with a packed buffer
 * of three bytes per pixel, row by row from the top, in between. Both directions turn a libpng
 * failure into an exception that carries the path and libpng's own message.
 */
#include "tests/screenshots/png_file.h"

#include <png.h>

#include <stdexcept>
#include <vector>

void writePng(const Capture& picture, const std::string& path) {
    std::vector<png_byte> bytes;
    bytes.reserve(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()) * 3);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb p = picture.at(x, y);
            bytes.insert(bytes.end(),
                         {static_cast<png_byte>(p.r), static_cast<png_byte>(p.g), static_cast<png_byte>(p.b)});
        }
    }
    // libpng requires the structure to be zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are packed without padding, as the loop above
    // lays them out.
    if (png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

Capture readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    // Set between the two read calls: the first fills in the file's own format, and this asks for
    // conversion to 8-bit RGB. PNG_IMAGE_SIZE depends on the format, so the buffer is sized only
    // afterwards.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    const auto width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    std::vector<Rgb> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Pixel 2, for example, comes from bytes 6, 7 and 8.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = Rgb{bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
    return {width, height, std::move(pixels)};
}
