// A file compiled into the program by the build (cmake/embed_file.cmake).
#pragma once

struct EmbeddedFile {
    const unsigned char* data;
    int size;
};

// The TrueType font of every text on screen (assets/).
extern const EmbeddedFile uiFontFile;
