#pragma once
// The frame's words with their clue numbers, and the clue and proof lists built from them.
#include "puzzle/Numbering.h"
#include "shell/Globals.h"

namespace gridel {

// The frame's words, numbered by the one numbering of the model.
puzzle::Numbering NumberFrame(const Globals& g);

// The number the frame program gives word number k: on the classic frames (up to 15 x 15)
// numbers stop at 99, and the later words share it.
int ShownNumber(const Globals& g, int k);

// The ClueList lines the frame uses: 128 on the classic frames, the whole list beyond.
int ClueLineLimit(const Globals& g);
int ClueLineLimit(int frameSize);

// The highest number the frame's word tables hold.
int TopNumber(const Globals& g);

// Numbers the frame and stores each word's slot pattern in AcrossWords and DownWords at its
// shown number (the last word stays where several share one); returns the highest number.
int NumberWords(Globals& g);

// ProofList and, unless forProof, ClueList from the numbered words; n is the line count.
void BuildClueLists(Globals& g, int& n, bool forProof = false);

}  // namespace gridel
