#pragma once
// The slot check (F2): every across and down slot of three cells or more that no word of the
// vocabulary can fill, given the letters already in it and the fill's stem rule: a word of one
// stem with an entry written in full, the same word, or one of five letters or more inside it
// (or it inside the word) does not count (fill/Stems.h).
#include <optional>
#include <string>
#include <vector>

#include "shell/Globals.h"

namespace gridel {

struct EditorState;

struct CheckedSlot {
  int row = 0, col = 0, dir = 0;  // first cell and direction
  std::string pattern;            // letters, "." for an open cell
  // Given: every cell holds a letter, so the slot is the setter's (never dead).
  enum State { Fillable, Dead, NoList, Given } state = Fillable;
  // Given, and of one stem with another slot written in full (or inside it, or the same word).
  bool kin = false;
};

struct SlotCheckReport {
  std::vector<CheckedSlot> slots;  // across slots in reading order, then down slots
  int dead = 0;
  int given = 0;                    // slots written in full, kept whatever their score or list
  int unchecked = 0;                // slots of a length the vocabulary has no list for
  std::vector<int> missingLengths;  // those lengths, ascending
  std::vector<std::string> kin;     // the words of the kin slots, in slot order
};

// The words of nLETTER.WLF whose score reaches minScore: n folded capitals each, back to back;
// nullopt when the vocabulary has no list of that length (or it cannot be read).
std::optional<std::string> LoadUsableWords(Globals& g, int length, int minScore);

// The same words, with the vocabulary's plural mark of each ("1": a plural or S form, else "0").
struct UsableWords {
  std::string letters;
  std::string plural;
};
std::optional<UsableWords> LoadUsableList(Globals& g, int length, int minScore);

// Whether one of the words (n letters each, back to back) fits the pattern.
bool AnyWordFits(const std::string& words, const std::string& pattern);
// Whether one of them fits it and may stand beside every entry written in full (the given).
bool AnyWordFitsApart(const UsableWords& words, const std::string& pattern,
                      const std::vector<std::string>& given);

// Checks every slot of three cells or more with an open cell against the vocabulary.
SlotCheckReport CheckSlots(Globals& g, int minScore);

// Row 25's text: how many slots are dead, or "Every slot can be filled"; slots that could not
// be checked for want of a list are counted apart, never passed as fillable; the slots written
// in full after them ("3 theme entries kept"); then those of one stem ("same stem: COIN,
// COINS"), whose names give way first to the width of the row.
std::string SlotCheckMessage(const SlotCheckReport& report);

// F2 in the editor: runs the check at the session's minimum score, shows dead slots in the
// warning colour (kin entries in a colour of their own) and the message on row 25 until the
// next key.
void SlotCheck(Globals& g, EditorState& st);

}  // namespace gridel
