// Rules about what a frame drew, read from the stand-in's record of drawing calls.
#pragma once

#include "tests/random_play/random_run.h"

namespace randomPlay {

// Every line of the text fits the canvas's 512 pixels with the collection's font.
void expectTextFits(Invariants& rules, const char* text, float fontSize);

// Every text drawn since the log was cleared fits the canvas's width and lies on the canvas.
void expectDrawnTextsFit(Invariants& rules);

// What a game drew since the log was cleared: every shape inside the playfield and every text in
// the status bar below it.
void expectGameDrawingInPlace(Invariants& rules);

}  // namespace randomPlay
