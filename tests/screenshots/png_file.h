// Window captures as 8-bit RGB PNG files, written and read back.
#pragma once

#include <string>

#include "tests/x_driver/capture.h"

// Each throws std::runtime_error when the file cannot be written or read.
void writePng(const Capture& picture, const std::string& path);
Capture readPng(const std::string& path);
