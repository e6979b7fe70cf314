#include "shell/HelpScreen.h"
#include "shell/Vocabulary.h"

namespace gridel {

const HelpPage& HelpText(int group) {
  // The first line's wording is the program's own: it tells of the second page.
  static const HelpPage mainHelp = {
      "Built by the GRIDEL team in C++20.  <F1> again: added keys, sizes, word lists",
      VocabularySizeLine(),
      VocabularySourcesLine(),
      "Words are grouped in separate files determined by wordlength and named from",
      "4LETTER.WLF to 15LETTER.WLF  The wordlists use a form of compression whereby",
      "the first letters of a word are deleted if they are identical to those of the",
      "previous word. The wordlists are sorted alphabetically but the search routine",
      "does not depend on this, so users can add their own words at end of file",
      "using <F10>",
      "Multi-part words have first letter after a hyphen shifted to upper ASCII set",
      "Many words have categories coded into the last three letters using upper-case",
      "letters. The categories are:",
      "  Ordinary and ordinary multi-part words",
      "  Proper names: eg People, Brandnames, Religions, Titles, Nationalities",
      "  Geographical:    Countries, Cities, Monuments, Addresses",
      "  Mythological:    Names from folklore, fiction, religious writings",
      "  Scientific:      Orders, Genera, Species, minerals requiring capitals",
      "  Foreign:         Words and phrases not fully assimilated into English",
      "  Plurals:         Plurals and verb forms which have a supplementary S (or eS)",
      "* nb. This program GRIDEL supports 4 to 7LETTER.WLF only.",
      "<Ctrl+F1>=Shell <F3>=Memo <Esc>=Exit <Shift+F7>=Print <F10>=Add to Wordlist",
      " The KM818 Program ",
      " Special Functions ",
  };
  static const HelpPage frameHelp = {
      "<=>,<5>,<+> Toggle cursor direction <Home/End>=Move to start/end of word",
      "Blocks (black squares):",
      "  <Enter>=block <Del>=Delete",
      "Letters/words",
      "  <Del> deletes any letter or block <BkSp> deletes previous letter (not block)",
      "  <Ctrl+Home> <Ctrl+End> delete whole word and leave cursor at word start/end",
      "  <BkSp> <Ctrl+Home> <Ctrl+End> do not affect letters at intersections",
      "Searches",
      "  Single: </> finds all words that will fit in spaces in direction of cursor",
      "    Cursor need not be at start of word but must be in right direction",
      "  Dual: <?> finds all pairs of words that can cross at intersection",
      "    Cursor must be at intersection but direction does not matter",
      "    In dual window, use left/right arrow keys to change between columns",
      "  <Tab> alternates focus between Window & Frame",
      "  In search window, <Enter> selects highlighted word(s)",
      "Saving/retrieving Edited Frame (crossword under construction):",
      "                     or Puzzle (blank frame plus clues):",
      "Save/print any time. If completed is also saved/printed as Puzzle with clues",
      "* nb. This program is GRIDEL, the reduced version of KM818.",
      "* GRIDEL does not have dual search function and maximum frame size is 11 x 11",
      "<Ctrl+F1>=Shell<F3>=Memo<F5>=Wordlist<F7>=Save<Shift+F7>=Print<F10>=Add word",
      "    KM-818 Frame   ",
      " Special Functions ",
  };
  return group == 1 ? mainHelp : frameHelp;
}

}  // namespace gridel
