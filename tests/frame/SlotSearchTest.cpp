// The search window's keys and highlight, slot searches from the editor, result files, and
// what the editor's full redraw shows of the window.
#include "frame/FrameEditor.h"
#include "frame/FrameFixture.h"
#include "frame/SlotSearch.h"
#include "wordlists/Scores.h"

namespace gridel::test {
namespace {

// Words of letters only, numbered from 1: "wordaa", "wordab", ...
std::string Word(int i) {
  return std::string("word") + static_cast<char>('a' + (i - 1) / 26) +
         static_cast<char>('a' + (i - 1) % 26);
}
std::string Shown(int i) {
  std::string w = Word(i);
  for (char& c : w) c = static_cast<char>(c - 32);
  return w;
}
// "wbnk" for 1024: four letters.
std::string Code(int i) {
  return std::string("w") + static_cast<char>('a' + i / 676 % 26) +
         static_cast<char>('a' + i / 26 % 26) + static_cast<char>('a' + i % 26);
}

struct Window {
  World w;
  EditorState st;
  bool exhausted = false;
  Window(int count, const std::string& keys,
         const std::function<void(World&, EditorState&)>& setup = {})
      : w(keys) {
    SetGrid(w.g, std::vector<std::string>(6, std::string(6, ' ')));
    for (int i = 1; i <= count; ++i) w.g.ShortList.Set(i, Word(i));
    st.WindowCount = count;
    st.FreshFill = WindowStart::FirstEntry;
    st.PatternLength = 6;
    if (setup) setup(w, st);
    exhausted = w.Run([&] { RunSearchWindow(w.g, st); });
  }
};

// The list column of a snapshot: the entry text on screen rows 2 to 23, and the highlighted row.
std::string ListRow(const Screen& s, int row) {
  return RTrim(s.Text(row, 18, 15));
}
int Highlighted(const Screen& s) {
  int found = 0;
  for (int row = 2; row <= 23; ++row)
    if (s.BackgroundAt(row, 18) == 1) found = found ? -1 : row;
  return found;
}

TEST(SearchWindow, ThirtyWordsEndPgDnPgUp) {
  Window win(30, "<snap><End><snap><Home><Down><Down><PgDn><snap><PgUp><snap><Enter>");
  ASSERT_FALSE(win.exhausted);
  const auto& s = win.w.snaps;
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(ListRow(s[0], 2), Shown(1));
  EXPECT_EQ(ListRow(s[0], 23), Shown(22));
  EXPECT_EQ(Highlighted(s[0]), 2);
  EXPECT_EQ(s[0].ForegroundAt(2, 18), 15);
  // Display form, 15 - 6 blanks, and 12 blanks for an ordinary word.
  EXPECT_EQ(s[0].Text(25, 17, 31), " wordaa" + std::string(24, ' '));
  EXPECT_EQ(RTrim(s[0].RowBytes(25)), std::string(16, ' ') + " wordaa");
  // End: entries 9 to 30, the last one highlighted.
  EXPECT_EQ(ListRow(s[1], 2), Shown(9));
  EXPECT_EQ(ListRow(s[1], 23), Shown(30));
  EXPECT_EQ(Highlighted(s[1]), 23);
  // PgDn from the first page: entries 9 to 30, highlight on the same row.
  EXPECT_EQ(ListRow(s[2], 2), Shown(9));
  EXPECT_EQ(Highlighted(s[2]), 4);
  EXPECT_EQ(ListRow(s[2], 4), Shown(11));
  // PgUp: back to entries 1 to 22 with the highlight on the first.
  EXPECT_EQ(ListRow(s[3], 2), Shown(1));
  EXPECT_EQ(Highlighted(s[3]), 2);
  EXPECT_EQ(win.st.ChosenWord, Word(1));
  EXPECT_EQ(win.w.g.screen.BackgroundAt(2, 18), 0);
}

TEST(SearchWindow, FiveWordsEndAndPgDnKeepTheFirst) {
  Window win(5, "<Down><End><snap><Down><PgDn><snap><Up><snap><Esc>");
  ASSERT_FALSE(win.exhausted);
  const auto& s = win.w.snaps;
  for (const Screen& shot : s) {
    EXPECT_EQ(Highlighted(shot), 2);
    EXPECT_EQ(ListRow(shot, 6), Shown(5));
    EXPECT_EQ(ListRow(shot, 7), "");
  }
  EXPECT_EQ(win.st.ChosenWord, " ");
}

TEST(SearchWindow, DownSkipsShortEntriesAndStopsAtTheLast) {
  Window win(4, "<Down><snap><Up><snap><Down><Down><Down><snap><Enter>",
             [](World& w, EditorState&) { w.g.ShortList.Set(2, "ab"); });
  ASSERT_FALSE(win.exhausted);
  const auto& s = win.w.snaps;
  EXPECT_EQ(Highlighted(s[0]), 4);
  // Up lands on the short entry: no information, and shown as a blank highlight.
  EXPECT_EQ(Highlighted(s[1]), 3);
  EXPECT_EQ(ListRow(s[1], 3), "");
  EXPECT_EQ(s[1].Text(25, 17, 30), std::string(30, ' '));
  EXPECT_EQ(Highlighted(s[2]), 5);
  EXPECT_EQ(win.st.ChosenWord, Word(4));
}

TEST(SearchWindow, EnterOnAShortEntryChoosesNothing) {
  Window win(3, "<Down><Up><Enter>", [](World& w, EditorState&) { w.g.ShortList.Set(2, "ab"); });
  ASSERT_FALSE(win.exhausted);
  EXPECT_EQ(win.st.ChosenWord, "");
}

TEST(SearchWindow, LeavingOnALaterPageRedrawsTheRowPlainly) {
  Window win(30, "<End><Esc>");
  ASSERT_FALSE(win.exhausted);
  EXPECT_EQ(ListRow(win.w.g.screen, 23), Shown(30));
  EXPECT_EQ(win.w.g.screen.AttrAt(23, 18), 0x07);
  EXPECT_EQ(win.w.g.Frame.WindowTop, 8);
  EXPECT_EQ(win.w.g.Frame.WindowRow, 22);
  EXPECT_EQ(win.st.ChosenWord, " ");
}

TEST(SearchWindow, PanelTexts) {
  World w;
  DrawSearchPanel(w.g);
  EXPECT_EQ(w.Text(1, 1, 1), box::TL);
  EXPECT_EQ(w.Text(1, 16, 2), box::TR + box::TL);
  EXPECT_EQ(w.Text(24, 33, 1), box::BR);
  EXPECT_EQ(w.Text(2, 2, 14), "   GRI-DEL    ");
  EXPECT_EQ(w.g.screen.AttrAt(3, 2), 0x17);
  EXPECT_EQ(w.Text(11, 2, 14), "with <\x18>      ");
  EXPECT_EQ(w.Text(12, 2, 14), "     <\x19>      ");
  EXPECT_EQ(w.Text(23, 2, 14), "Save options  ");
  EXPECT_EQ(w.g.screen.AttrAt(23, 2), 0x13);
  EXPECT_EQ(w.g.screen.AttrAt(1, 17), 0x07);
}

// The editor with a small 5-letter word list.
struct Editor {
  World w;
  bool exhausted = false;
  explicit Editor(const std::string& keys, const std::function<void(World&)>& setup = {})
      : w(keys) {
    w.WordList(5, {"catch", "cater", "civic", "cuTie", "baton", "crate"});
    if (setup) setup(w);
    w.g.Frame.Tables = std::make_unique<FrameTables>();
    KeyCode key = 'F';
    exhausted = w.Run([&] { FrameEditor(w.g, key); });
  }
};

// C.T.. in row 1, a block after it, the cursor in the middle of the slot.
const std::string kSlot = "6C<Right>T<Right><Right><Enter><Left><Left>";

TEST(SlotSearch, PatternFindsOnlyMatchingWordsAndFillsTheSlot) {
  Editor e(kSlot + "/<snap><Down><Down><snap><Up><Enter>");
  ASSERT_TRUE(e.exhausted);
  // The highlighted word's display form and category.
  EXPECT_EQ(e.w.snaps[1].Text(25, 17, 28), " Cutie" + std::string(10, ' ') + "Proper Name ");
  const Screen& s = e.w.snaps[0];
  EXPECT_EQ(ListRow(s, 2), "CATCH");
  EXPECT_EQ(ListRow(s, 3), "CATER");
  EXPECT_EQ(ListRow(s, 4), "CUTIE");
  EXPECT_EQ(ListRow(s, 5), "");
  EXPECT_EQ(s.Text(3, 2, 14), "Search Window ");
  // The arrow moved to the slot's first cell.
  EXPECT_EQ(s.Text(2, 34, 1), "\x1a");
  EXPECT_EQ(GridRow(e.w.g, 1), "CATER+");
  EXPECT_EQ(e.w.g.screen.Row(), 2);
  EXPECT_EQ(e.w.g.screen.Col(), 35);
  EXPECT_EQ(e.w.Text(2, 35, 9), "C" + box::V + "A" + box::V + "T" + box::V + "E" + box::V + "R");
}

TEST(SlotSearch, TheSettersMinimumLeavesOutWeakWordsAndSpellsEachWordOnce) {
  // C.T.. again. Without a minimum chosen the window lists every stored word that fits, as it
  // always did, CATCH twice among them; with one, the words under it go, each spelling once,
  // and row 25 gives the highlighted word's score.
  const struct {
    const char* what;
    int minimum;  // -1: none chosen
    std::vector<std::string> shown;
    std::string score;  // row 25 beside the first word
    std::string row24;
  } cases[] = {
      {"none chosen", -1, {"CATCH", "CATER", "CATCH", "CUTIE"}, "", ""},
      {"0", 0, {"CATCH", "CATER", "CUTIE"}, "score 30, minimum 0", ""},
      {"40: the second CATCH is the first kept",
       40,
       {"CATER", "CATCH", "CUTIE"},
       "score 60, minimum 40",
       ""},
      {"95: none", 95, {}, "", " No word scores 95 or more "},
  };
  for (const auto& k : cases) {
    Editor e(kSlot + "/<snap><Esc>", [&](World& w) {
      const std::vector<std::string> words = {"catch", "cater", "caTch", "cuTie", "baton"};
      w.WordList(5, words);
      const std::string list = ReadFile(w.words() / "5LETTER.WLF");
      WriteFile(w.words() / "5LETTER.SCO", MakeScoreFile(list, {30, 60, 80, 90, 90}));
      w.g.Frame.FillMinScore = k.minimum;
    });
    ASSERT_TRUE(e.exhausted) << k.what;
    if (k.shown.empty()) {
      EXPECT_EQ(e.w.Text(24, 2, static_cast<int>(k.row24.size())), k.row24) << k.what;
      continue;
    }
    const Screen& s = e.w.snaps[0];
    for (size_t i = 0; i <= k.shown.size(); ++i)
      EXPECT_EQ(ListRow(s, 2 + static_cast<int>(i)), i < k.shown.size() ? k.shown[i] : "")
          << k.what << " " << i;
    EXPECT_EQ(RTrim(s.Text(25, 48, 24)), k.score) << k.what;
  }
}

TEST(SlotSearch, TabCopiesIntoTheSlotAtTheCursorWhenTheWordFits) {
  // Row 3 has a 4-cell slot: the 5-letter word is not placed there. Row 2 takes it.
  Editor e(kSlot +
           "/<Esc><Down><Down><Right><Right><Right><Right><Enter><Left><Tab><Down><Enter>"
           "<Up><Tab><Enter>");
  ASSERT_TRUE(e.exhausted);
  EXPECT_EQ(GridRow(e.w.g, 1), "C T  +");
  EXPECT_EQ(GridRow(e.w.g, 3), "    + ");
  EXPECT_EQ(GridRow(e.w.g, 2), "CATER ");
}

TEST(SlotSearch, NoWindowForSlotsThatCannotBeSearched) {
  struct Case {
    std::string keys;
  } cases[] = {
      {"6<Right><Right><Right><Enter><Left><Left>/"},                // three cells
      {"6<Right><Right><Right><Right><Right><Enter><Left><Left>/"},  // five cells, no letter
      {"6Q<Right><Right><Right><Right><Enter><Left>/"},              // no word fits
      {"6/"},  // six cells: no list of that length
  };
  for (const auto& k : cases) {
    Editor e(k.keys);
    ASSERT_TRUE(e.exhausted) << k.keys;
    EXPECT_EQ(e.w.Text(24, 2, 25), " Search 4-7 letters only ") << k.keys;
    EXPECT_EQ(e.w.g.screen.AttrAt(24, 2), 0x14) << k.keys;
    // The help panel stays; Tab then opens an empty window that returns no word.
    EXPECT_EQ(e.w.Text(2, 2, 31), "    GRI-DEL  Frame Program     ") << k.keys;
  }
  Editor tab("6Q<Right><Right><Right><Right><Enter><Left>/<Tab><snap><Enter>");
  ASSERT_TRUE(tab.exhausted);
  EXPECT_EQ(tab.w.snaps[0].Text(3, 2, 14), "Search Window ");
  EXPECT_EQ(GridRow(tab.w.g, 1), "Q    +");
}

TEST(SlotSearch, TabBeforeAnySearchShowsAnEmptyPanelAndReturns) {
  Editor e("6<Tab><snap>A");
  ASSERT_TRUE(e.exhausted);
  const Screen& s = e.w.snaps[0];
  EXPECT_EQ(s.Text(3, 2, 14), "Search Window ");
  EXPECT_EQ(ListRow(s, 2), "");
  EXPECT_EQ(GridRow(e.w.g, 1), "A     ");
}

TEST(SlotSearch, ResultFileWithoutLinesShowsThePatternNotFound) {
  Editor e(kSlot + "<Left><Left>Z/<F5>empty<Enter>",
           [](World& w) { WriteFile(w.work() / "empty.SEQ", ""); });
  ASSERT_TRUE(e.exhausted);
  EXPECT_EQ(e.w.Text(24, 2, 31), " CZT..  not found. " + std::string(12, ' '));
}

TEST(SlotSearch, ResultFileLoadsItsFirst1024Lines) {
  Editor e("6<F5>big<Enter><End><snap><Enter>", [](World& w) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 1100; ++i) lines.push_back(Code(i));
    WriteFile(w.work() / "BIG.SEQ", Lines(lines));
  });
  ASSERT_TRUE(e.exhausted);
  const Screen& s = e.w.snaps[0];
  EXPECT_EQ(Code(1024), "wbnk");
  EXPECT_EQ(ListRow(s, 23), "WBNK");
  EXPECT_EQ(Highlighted(s), 23);
  // No pattern length for a loaded file: the display form, 15 blanks, 12 for the category.
  EXPECT_EQ(s.Text(25, 17, 33), " wbnk" + std::string(28, ' '));
  EXPECT_EQ(e.w.g.ResultList.Trimmed(1024), "wbnk");
  EXPECT_EQ(e.w.g.ResultList.Trimmed(1025), "");
  // The word goes into the slot at the cursor.
  EXPECT_EQ(GridRow(e.w.g, 1), "WBNK  ");
}

TEST(SlotSearch, FullRedrawShowsThePanelAndTheLastHighlightedEntry) {
  Editor e(kSlot + "/<Down><Tab><PgUp><snap>");
  ASSERT_TRUE(e.exhausted);
  const Screen& s = e.w.snaps[0];
  EXPECT_EQ(s.Text(3, 2, 14), "Search Window ");
  EXPECT_EQ(ListRow(s, 2), "CATCH");
  EXPECT_EQ(s.AttrAt(2, 18), 0x07);
  EXPECT_EQ(ListRow(s, 3), "CATER");
  EXPECT_EQ(s.AttrAt(3, 18), 0x17);
  EXPECT_EQ(s.AttrAt(4, 18), 0x07);
  EXPECT_EQ(GridRow(e.w.g, 1), "C T  +");
}

}  // namespace
}  // namespace gridel::test
