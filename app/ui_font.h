// The font of every text: loaded once at 64 pixels with hard-edged glyphs.
#pragma once

#include <raylib.h>

// The font made from the TrueType data; raylib's default font when the data yields no glyphs.
Font loadUiFont(const unsigned char* data, int size);
