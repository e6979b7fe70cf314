// F2 in the frame editor: dead slots in the warning colour until the next key, the count on
// row 25, slots of a length without a list reported apart; and the check itself on grids.
#include <set>

#include "frame/FrameEditor.h"
#include "frame/FrameFixture.h"
#include "frame/SlotCheck.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/Scores.h"

namespace gridel::test {
namespace {

uint8_t CellAttr(const Screen& s, int r, int c) {
  return s.AttrAt(2 * r, 2 * c + 33);
}

TEST(SlotCheck, OneDeadSlotIsMarkedUntilTheNextKey) {
  // Q and Z open row 1: quartz fits column 1 and zenith column 2, no word starts with QZ.
  EditorRun e("6QZ<F2><snap><Down><snap>", [](World& w) {
    w.WordList(6, {"quartz", "zenith", "abcdef"});
  });
  ASSERT_TRUE(e.exhausted);
  const World& w = e.w;
  const Screen& marked = w.snaps[0];
  EXPECT_EQ(RTrim(marked.RowBytes(25)), "1 slot is dead");
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(CellAttr(marked, 1, c), 0x4F) << c;
  for (int r = 2; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(CellAttr(marked, r, c), 0x07) << r << "," << c;
  EXPECT_EQ(marked.CharAt(2, 35), 'Q');
  // The next key: colours and status line as before.
  const Screen& after = w.snaps[1];
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(CellAttr(after, 1, c), 0x07) << c;
  EXPECT_EQ(RTrim(after.RowBytes(25)), std::string(38, ' ') + "^");
  EXPECT_EQ(GridRow(w.g, 1), "QZ    ");
}

TEST(SlotCheck, MarksInTheCompactDrawingOfALargeFrame) {
  // 13 x 13, all blocks but row 1 and column 13: QZ... in row 1 fits no word, column 13 does.
  std::vector<std::string> rows(13, std::string(12, '+') + " ");
  rows[0] = "QZ           ";
  EditorRun e("<Down><Enter>BIG<Enter><F2><snap>", [&](World& w) {
    w.WordList(13, {"quartzquartzq", "zzzzzzzzzzzzz", "abcdefghijklm"});
    std::string bytes;
    for (const auto& r : rows) bytes += r + "\r\n";
    WriteFile(w.work() / "BIG.GRD", bytes);
  });
  ASSERT_TRUE(e.exhausted);
  const Screen& s = e.w.snaps[0];
  EXPECT_EQ(RTrim(s.RowBytes(25)), "1 slot is dead");
  // Row 1 of the frame is screen row 2; the cursor cell (1,1) shows in reverse over its mark.
  for (int c = 2; c <= 13; ++c) EXPECT_EQ(s.AttrAt(2, CellScreenCol(c)), 0x4F) << c;
  EXPECT_EQ(s.AttrAt(3, CellScreenCol(13)), 0x07);
}

TEST(SlotCheck, MessagesAndListsOfEachLength) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::string message;
    int dead, unchecked;
  } cases[] = {
      {"open frame", std::vector<std::string>(6, "      "), "Every slot can be filled", 0, 0},
      {"two-cell slots are not checked",
       {"QZ++++", "++++++", "++++++", "++++++", "++++++", "++++++"},
       "Every slot can be filled",
       0,
       0},
      // A slot written in full is the setter's: kept, whatever its list says.
      {"full slot that is no word",
       {"QAZQAZ", "      ", "      ", "      ", "      ", "      "},
       "Every slot can be filled; 1 theme entry kept",
       0,
       0},
      {"dead beside a full slot",
       {"QAZQAZ", "ZZ    ", "      ", "      ", "      ", "      "},
       "3 slots are dead; 1 theme entry kept",
       3,
       0},
      {"a 3-letter and a 5-letter slot without lists",
       {"   +  ", "      ", "      ", "      ", "      ", "      "},
       "No dead slot found; 2 slots not checked, no list of 3, 5 letters",
       0,
       2},
      {"dead and unchecked",
       {"QZ    ", "   +  ", "      ", "      ", "      ", "      "},
       "1 slot is dead; 2 slots not checked, no list of 3, 4 letters",
       1,
       2},
      // "." cells read from a frame file are open cells; lower-case list letters match.
      {"dots",
       {"Q.A.G.", "      ", "      ", "      ", "      ", "      "},
       "Every slot can be filled",
       0,
       0},
  };
  for (const Case& k : cases) {
    World w;
    w.WordList(6, {"quartz", "zenith", "abcdef", "QUAGgA", "gazebo"});
    SetGrid(w.g, k.rows);
    const SlotCheckReport r = CheckSlots(w.g, 0);
    EXPECT_EQ(SlotCheckMessage(r), k.message) << k.what;
    EXPECT_EQ(r.dead, k.dead) << k.what;
    EXPECT_EQ(r.unchecked, k.unchecked) << k.what;
  }
}

TEST(SlotCheck, TheStemRuleOfTheFill) {
  // Row 1 written in full, row 3 open; words of an entry's stem, the entry again, or five
  // letters inside it do not count for row 3. Full entries of one stem are reported, not dead.
  const std::vector<std::string> rest(4, "++++++");
  auto grid = [&](const std::string& row1, const std::string& row3) {
    std::vector<std::string> rows = {row1, "++++++", row3};
    rows.insert(rows.end(), rest.begin(), rest.end() - 1);
    return rows;
  };
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::string message;
    int dead;
    std::vector<std::string> kin;
  } cases[] = {
      {"only an inflection fits",
       grid("COINS+", "    ++"),
       "1 slot is dead; 1 theme entry kept",
       1,
       {}},
      {"words of other stems fit",
       grid("CORN++", "     +"),
       "Every slot can be filled; 1 theme entry kept",
       0,
       {}},
      {"only the entry itself fits",
       grid("COIN++", "    ++"),
       "1 slot is dead; 1 theme entry kept",
       1,
       {}},
      {"only a word inside the entry fits",
       grid("HALTER", "A    +"),
       "1 slot is dead; 1 theme entry kept",
       1,
       {}},
      {"two full entries of one stem",
       grid("COIN++", "COINS+"),
       "Every slot can be filled; 2 theme entries kept; same stem: COIN, COINS",
       0,
       {"COIN", "COINS"}},
      {"the same word twice",
       grid("CORN++", "CORN++"),
       "Every slot can be filled; 2 theme entries kept; same stem: CORN, CORN",
       0,
       {"CORN", "CORN"}},
  };
  for (const Case& k : cases) {
    World w;
    w.WordList(4, {"coin"});
    w.WordList(5, {"alter", "coins"});
    SetGrid(w.g, k.rows);
    const SlotCheckReport r = CheckSlots(w.g, 0);
    EXPECT_EQ(SlotCheckMessage(r), k.message) << k.what;
    EXPECT_EQ(r.dead, k.dead) << k.what;
    EXPECT_EQ(r.kin, k.kin) << k.what;
  }
}

TEST(SlotCheck, EntriesOfOneStemShowInMagenta) {
  // Row 1 COIN and row 3 COINS written in full; row 5 open, where only COINS would fit.
  EditorRun e("<Down><Enter>KN<Enter>COIN<Down><Down><Left><Left><Left><Left>COINS<F2><snap>",
              [](World& w) {
                w.WordList(4, {"coin"});
                w.WordList(5, {"coins"});
                WriteFile(w.work() / "KN.GRD",
                          Lines({"    ++", "++++++", "     +", "++++++", "     +", "++++++"}));
              });
  ASSERT_TRUE(e.exhausted);
  const Screen& s = e.w.snaps[0];
  EXPECT_EQ(RTrim(s.RowBytes(25)), "1 slot is dead; 2 theme entries kept; same stem: COIN, COINS");
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(CellAttr(s, 1, c), 0x5F) << c;
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(CellAttr(s, 3, c), 0x5F) << c;
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(CellAttr(s, 5, c), 0x4F) << c;
}

TEST(SlotCheck, WordsBelowTheMinimumScoreDoNotCount) {
  // Zenith alone fits row 1 and column 1; its score decides. A side file that does not fit the
  // list is ignored: every word has the default score.
  struct Case {
    const char* what;
    int zenithScore;
    bool stale;
    int dead;
  } cases[] = {
      {"rare", kDefaultMinScore - 1, false, 2},
      {"just enough", kDefaultMinScore, false, 0},
      {"stale side file", 0, true, 0},
  };
  for (const Case& k : cases) {
    World w;
    w.WordList(6, {"quartz", "zenith"});
    const std::string list = ReadFile(w.words() / "6LETTER.WLF");
    std::string side = MakeScoreFile(list, {100, static_cast<uint8_t>(k.zenithScore)});
    if (k.stale) side[4] = 9;  // a version nobody knows
    WriteFile(w.words() / "6LETTER.SCO", side);
    SetGrid(w.g, {"Z     ", "      ", "      ", "      ", "      ", "      "});
    EXPECT_EQ(CheckSlots(w.g, kDefaultMinScore).dead, k.dead) << k.what;
  }
}

TEST(SlotCheck, TheBuiltInVocabularyWithItsBuiltInScores) {
  // Lists served from the program's own vocabulary: words scored below the minimum are left out,
  // as the built-in side file says.
  World w;
  w.g.files.SetBuiltinSource(BuiltinWordList);
  const std::string_view list = *BuiltinWordList("5LETTER.WLF");
  const ScoreTable scores = ReadScores(list, *BuiltinWordList("5LETTER.SCO"));
  ASSERT_FALSE(scores.stale);
  ASSERT_FALSE(scores.missing);
  const size_t lines = CountListLines(list);
  size_t usable = 0;
  for (size_t i = 0; i < lines; ++i)
    if (ScoreOf(scores, i) >= kDefaultMinScore) ++usable;
  const auto words = LoadUsableWords(w.g, 5, kDefaultMinScore);
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(words->size(), 5 * usable);
  EXPECT_GT(LoadUsableWords(w.g, 5, 0)->size(), words->size());
  EXPECT_EQ(LoadUsableWords(w.g, 5, 0)->size(), 5 * lines);
}

TEST(SlotCheck, AgreesWithANaiveCheck) {
  // Every slot of random grids against a plain search over the whole list.
  World w;
  const std::vector<std::string> words = {"abc", "abd", "bca", "cab", "aaa", "bbb", "ccc"};
  w.WordList(3, words);
  uint32_t seed = 12345;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<std::string> rows(3, "   ");
    for (auto& row : rows)
      for (char& c : row) {
        const unsigned v = next() % 6;
        c = v < 3 ? static_cast<char>('A' + v) : ' ';
      }
    SetGrid(w.g, rows);
    const SlotCheckReport r = CheckSlots(w.g, 0);
    ASSERT_EQ(r.slots.size(), 6u);
    // No word twice: a word written in full in one slot does not count for another (words of
    // three letters have no other kin).
    std::set<std::string> full;
    for (const CheckedSlot& slot : r.slots)
      if (slot.pattern.find('.') == std::string::npos) full.insert(slot.pattern);
    for (const CheckedSlot& slot : r.slots) {
      bool fits = false;
      for (const std::string& word : words) {
        bool ok = true;
        for (size_t i = 0; i < 3; ++i)
          if (slot.pattern[i] != '.' && slot.pattern[i] != word[i] - 32) ok = false;
        std::string upper = word;
        for (char& c : upper) c = static_cast<char>(c - 32);
        fits = fits || (ok && !full.count(upper));
      }
      // A slot with no open cell is the setter's, never dead.
      const bool full = slot.pattern.find('.') == std::string::npos;
      EXPECT_EQ(slot.state == CheckedSlot::Dead, !fits && !full) << slot.pattern;
      EXPECT_EQ(slot.state == CheckedSlot::Given, full) << slot.pattern;
    }
  }
}

}  // namespace
}  // namespace gridel::test
