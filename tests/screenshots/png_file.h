// Writes a window capture as an 8-bit RGB PNG file.
#pragma once

#include <string>

class Capture;  // tests/x_driver/x_session.h

// Throws std::runtime_error when the file cannot be written.
void writePng(const Capture& picture, const std::string& path);
