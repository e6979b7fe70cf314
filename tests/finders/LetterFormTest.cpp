// The letter form (typing into seven boxes) and the drawing of letter boxes and crossings.
#include "console/Cp437.h"
#include "finders/LetterForm.h"
#include "shell/LineSet.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

// Screen text as UTF-8, so box characters can be written as they look.
std::string U(const World& w, int row, int col, int n) {
  return Cp437ToUtf8(w.Text(row, col, n));
}

struct Form {
  std::string text = "unset";
  int count = -1;
  int crossAt = -1;
  bool waiting = false;  // the keys ran out while the form was open
};

Form Fill(World& w, int kind, const std::string& keys) {
  Form f;
  w.Keys(keys);
  f.waiting = w.Run([&] { LetterForm(w.g, f.text, f.count, kind, f.crossAt); });
  return f;
}

TEST(LetterForm, SevenEmptyBoxesOnABlueScreen) {
  World w;
  w.g.screen.Locate(20, 10);
  w.g.screen.Write("old text");
  Form f = Fill(w, 0, "");
  ASSERT_TRUE(f.waiting);
  const Screen& s = w.g.screen;
  EXPECT_EQ(U(w, 5, 26, 29), "┌───┬───┬───┬───┬───┬───┬───┐");
  EXPECT_EQ(U(w, 6, 26, 29), "│   │   │   │   │   │   │   │");
  EXPECT_EQ(U(w, 7, 26, 29), "└───┴───┴───┴───┴───┴───┴───┘");
  EXPECT_EQ(w.Text(20, 10, 8), "        ");
  // Cleared to blue around the boxes; the boxes themselves on black.
  EXPECT_EQ(s.BackgroundAt(1, 1), 1);
  EXPECT_EQ(s.BackgroundAt(6, 25), 1);
  EXPECT_EQ(s.BackgroundAt(6, 55), 1);
  EXPECT_EQ(s.AttrAt(5, 26), 0x07);
  EXPECT_EQ(s.AttrAt(6, 52), 0x07);
  EXPECT_EQ(RTrim(w.Row(25)), "         Enter partial word with full stops for missing letters");
  // A full block cursor waits in the first box.
  EXPECT_EQ(s.Row(), 6);
  EXPECT_EQ(s.Col(), 28);
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_TRUE(s.BlockCursor());
}

TEST(LetterForm, PromptOfEachKind) {
  const std::pair<int, std::string> cases[] = {
      {-1, " Enter word with stops for missing letters and question mark for common letter"},
      {-2, " Second word with stops for missing letters and question mark for common letter"},
      {0, "         Enter partial word with full stops for missing letters"},
      {1, "Use letters..."},
      {2, "Type available letters in any order. Do not include any mandatory letter"},
      {3, "Base letters..."},
      {4, "Using letters...."},
      {5, "Excluded letters "},
      {6, "Give letter combination, with full-stops for intervening letters if any "},
  };
  for (const auto& [kind, prompt] : cases) {
    World w;
    Fill(w, kind, "");
    EXPECT_EQ(w.Text(25, 1, static_cast<int>(prompt.size())), prompt) << "kind " << kind;
    EXPECT_EQ(RTrim(w.Row(25)), RTrim(prompt)) << "kind " << kind;
  }
}

TEST(LetterForm, LettersStayOtherKeysBecomeFullStops) {
  World w;
  Form f = Fill(w, 0, "ab c<Enter>");
  EXPECT_FALSE(f.waiting);
  EXPECT_EQ(f.text, "AB.C");
  EXPECT_EQ(f.count, 4);
  EXPECT_EQ(f.crossAt, 0);
  EXPECT_EQ(U(w, 6, 26, 21), "│ A │ B │ . │ C │   │");
  EXPECT_FALSE(w.g.screen.CursorVisible());
}

TEST(LetterForm, KeyCodesByRange) {
  // 64 to 96 as themselves, 63 and below a full stop, 97 and above ignored.
  const std::pair<std::string, std::string> cases[] = {
      {"@[`_", "@[`_"},
      {"1;?/-", "....."},
      {"<Tab>x", ".X"},
      {"{~<F5><Up><Del>k", "K"},
  };
  for (const auto& [keys, text] : cases) {
    World w;
    Form f = Fill(w, 0, keys + "<Enter>");
    EXPECT_EQ(f.text, text) << keys;
    EXPECT_EQ(f.count, static_cast<int>(text.size())) << keys;
  }
}

TEST(LetterForm, AnEmptyMemoLineAddsNothing) {
  World w;
  Form f = Fill(w, 0, "c<F3><Enter>t<Enter>");
  EXPECT_EQ(f.text, "CT");
  EXPECT_EQ(f.count, 2);
  EXPECT_EQ(w.Text(6, 28, 1), "C");
  EXPECT_EQ(w.Text(6, 32, 1), "T");
  EXPECT_EQ(w.Text(25, 1, 80).find('.'), std::string::npos);
}

TEST(LetterForm, EscCancelsEvenAfterTyping) {
  for (const char* keys : {"<Esc>", "abc<Esc>", "abcdefgh<Esc>"}) {
    World w;
    Form f = Fill(w, 0, keys);
    EXPECT_FALSE(f.waiting);
    EXPECT_EQ(f.text, "") << keys;
    EXPECT_EQ(f.count, 0) << keys;
  }
}

TEST(LetterForm, EnterOnAnEmptyFormReturnsNothing) {
  for (int kind : {-1, 0, 3}) {
    World w;
    Form f = Fill(w, kind, "<Enter>");
    EXPECT_FALSE(f.waiting);
    EXPECT_EQ(f.count, 0);
    EXPECT_EQ(f.text, "");
  }
}

TEST(LetterForm, FullFormHidesTheCursorAndBackspaceMakesRoom) {
  World w;
  Form f = Fill(w, 0, "abcdefg");
  ASSERT_TRUE(f.waiting);
  const Screen& s = w.g.screen;
  EXPECT_EQ(U(w, 6, 26, 29), "│ A │ B │ C │ D │ E │ F │ G │");
  EXPECT_FALSE(s.CursorVisible());
  // The cell after the last box is painted blue; the cursor sits there.
  EXPECT_EQ(s.AttrAt(6, 56), 0x17);
  EXPECT_EQ(s.Row(), 6);
  EXPECT_EQ(s.Col(), 56);

  // An eighth character is ignored; Backspace blanks the last box and shows the cursor again.
  World w2;
  f = Fill(w2, 0, "abcdefgh<BkSp>");
  ASSERT_TRUE(f.waiting);
  EXPECT_EQ(U(w2, 6, 26, 29), "│ A │ B │ C │ D │ E │ F │   │");
  EXPECT_TRUE(w2.g.screen.CursorVisible());
  EXPECT_EQ(w2.g.screen.Col(), 52);
  EXPECT_EQ(w2.g.screen.AttrAt(6, 52), 0x07);

  World w3;
  f = Fill(w3, 0, "abcdefgh<BkSp>x<Left>yz<Enter>");
  EXPECT_EQ(f.text, "ABCDEFY");
  EXPECT_EQ(f.count, 7);
}

TEST(LetterForm, BackspaceOnAnEmptyFormDoesNothing) {
  World w;
  Form f = Fill(w, 0, "<BkSp><Left>ab<Enter>");
  EXPECT_EQ(f.text, "AB");
}

TEST(LetterForm, QuestionMarkIsAFullStopOutsideTheTwoWordForms) {
  for (int kind : {0, 1, 6}) {
    World w;
    Form f = Fill(w, kind, "c?/t<Enter>");
    EXPECT_EQ(f.text, "C..T") << kind;
    EXPECT_EQ(f.crossAt, 0) << kind;
  }
}

TEST(LetterForm, OneCrossingMarkInATwoWordForm) {
  const struct {
    std::string keys, text;
    int crossAt;
  } cases[] = {
      {"a?b?<Enter>", "A?B.", 2},
      {"a/b/<Enter>", "A?B.", 2},
      {"ab/?<Enter>", "AB?.", 3},
      // Erasing the mark frees it; erasing a later character does not.
      {"a?<BkSp>c/<Enter>", "AC?", 3},
      {"a?b<BkSp>/<Enter>", "A?.", 2},
  };
  for (const auto& c : cases) {
    World w;
    Form f = Fill(w, -1, c.keys);
    EXPECT_FALSE(f.waiting) << c.keys;
    EXPECT_EQ(f.text, c.text) << c.keys;
    EXPECT_EQ(f.crossAt, c.crossAt) << c.keys;
  }
}

TEST(LetterForm, EnterWithoutACrossingMarkKeepsTheTwoWordFormOpen) {
  World w;
  Form f = Fill(w, -1, "ab<Enter>");
  ASSERT_TRUE(f.waiting);
  EXPECT_EQ(RTrim(w.Row(25)), "Intersection point not specified (use <?>)");
  EXPECT_TRUE(w.g.screen.CursorVisible());
  EXPECT_EQ(w.g.screen.Row(), 6);
  EXPECT_EQ(w.g.screen.Col(), 36);

  World w2;
  f = Fill(w2, -1, "ab<Enter>?<Enter>");
  EXPECT_FALSE(f.waiting);
  EXPECT_EQ(f.text, "AB?");
  EXPECT_EQ(f.crossAt, 3);
}

TEST(LetterForm, AMarkTypedIntoAFullFormIsIgnored) {
  // The eighth key is dropped whole: it must not leave a crossing position past the text.
  World w;
  Form f = Fill(w, -2, "abcdefg?<Enter>");
  ASSERT_TRUE(f.waiting);
  EXPECT_EQ(f.crossAt, 0);
  EXPECT_EQ(RTrim(w.Row(25)), "Intersection point not specified (use <?>)");
  World w2;
  f = Fill(w2, -2, "abcdefg?<BkSp>?<Enter>");
  EXPECT_EQ(f.text, "ABCDEF?");
  EXPECT_EQ(f.crossAt, 7);
}

TEST(LetterForm, SecondTwoWordFormKeepsTheFirstOnTheScreen) {
  World w;
  Form first = Fill(w, -1, "ab?d<Enter>");
  ASSERT_EQ(first.text, "AB?D");
  Form second = Fill(w, -2, "x");
  ASSERT_TRUE(second.waiting);
  EXPECT_EQ(U(w, 5, 26, 29), "┌───┬───┬───┬───┬───┬───┬───┐");
  EXPECT_EQ(U(w, 6, 26, 21), "│ A │ B │ ? │ D │   │");
  EXPECT_EQ(U(w, 13, 26, 29), "┌───┬───┬───┬───┬───┬───┬───┐");
  EXPECT_EQ(U(w, 14, 26, 9), "│ X │   │");
  EXPECT_EQ(U(w, 15, 26, 29), "└───┴───┴───┴───┴───┴───┴───┘");
  EXPECT_EQ(w.g.screen.Row(), 14);
  EXPECT_EQ(w.g.screen.Col(), 32);
  EXPECT_EQ(w.Text(25, 1, 8), " Second ");
}

TEST(DrawLetterBoxes, PatternRowCentredOnItsLength) {
  World w;
  DrawLetterBoxes(w.g, 4, 0, "C..T", "", 0, 2);
  // H = 40 - 2W = 32: columns 32 to 48.
  EXPECT_EQ(U(w, 5, 31, 19), " ┌───┬───┬───┬───┐ ");
  EXPECT_EQ(U(w, 6, 31, 19), " │ C │ . │ . │ T │ ");
  EXPECT_EQ(U(w, 7, 31, 19), " └───┴───┴───┴───┘ ");
  EXPECT_EQ(w.g.screen.BackgroundAt(6, 31), 1);
  EXPECT_EQ(w.g.screen.BackgroundAt(6, 34), 0);
  EXPECT_EQ(w.g.screen.BackgroundAt(6, 49), 1);
  EXPECT_FALSE(w.g.screen.CursorVisible());
  EXPECT_EQ(w.g.screen.Background(), 0);
  // Rows 4 and 8 untouched (blue blanks).
  EXPECT_EQ(w.Row(4), std::string(80, ' '));
  EXPECT_EQ(w.Row(8), std::string(80, ' '));
}

TEST(DrawLetterBoxes, DrawsInTheCurrentForegroundOnBlack) {
  World w;
  w.g.screen.SetColor(14, 4);
  DrawLetterBoxes(w.g, 4, 0, "ABCD", "", 0, 2);
  EXPECT_EQ(w.g.screen.AttrAt(6, 34), 0x0e);
  EXPECT_EQ(w.g.screen.AttrAt(1, 1), 0x1e);
}

TEST(DrawLetterBoxes, CrossingAtTheFirstBox) {
  // W = 5, V = 4, X = 1, Y = 2: H = 30; the column runs down column 30 from row 3 to row 11.
  World w;
  DrawLetterBoxes(w.g, 5, 4, "HORSE", "WHIP", 1, 2);
  EXPECT_EQ(U(w, 3, 30, 5), "┌───┐");
  EXPECT_EQ(U(w, 4, 30, 5), "│ W │");
  EXPECT_EQ(U(w, 5, 30, 21), "├───┼───┬───┬───┬───┐");
  EXPECT_EQ(U(w, 6, 30, 21), "│ H │ O │ R │ S │ E │");
  EXPECT_EQ(U(w, 7, 30, 21), "├───┼───┴───┴───┴───┘");
  EXPECT_EQ(U(w, 8, 30, 5), "│ I │");
  EXPECT_EQ(U(w, 9, 30, 5), "├───┤");
  EXPECT_EQ(U(w, 10, 30, 5), "│ P │");
  EXPECT_EQ(U(w, 11, 30, 5), "└───┘");
  EXPECT_EQ(w.Row(12), std::string(80, ' '));
  EXPECT_FALSE(w.g.screen.CursorVisible());
  const LineSetChars& l = w.g.LineSet;
  EXPECT_EQ(w.Text(5, 30, 1), l.TeeRight);
  EXPECT_EQ(w.Text(7, 30, 1), l.TeeRight);
  EXPECT_EQ(w.Text(5, 34, 1), l.Cross);
  EXPECT_EQ(w.Text(7, 34, 1), l.Cross);
}

TEST(DrawLetterBoxes, CrossingAtTheLastBoxAndTheFirstLetter) {
  // X = W = 5, Y = 1, V = 3: the column's first box is the row's last.
  World w;
  DrawLetterBoxes(w.g, 5, 3, "ABCDE", "EFG", 5, 1);
  EXPECT_EQ(U(w, 3, 30, 21), "┌───┬───┬───┬───┬───┐");
  EXPECT_EQ(U(w, 4, 30, 21), "│ A │ B │ C │ D │ E │");
  EXPECT_EQ(U(w, 5, 30, 21), "└───┴───┴───┴───┼───┤");
  EXPECT_EQ(U(w, 6, 46, 5), "│ F │");
  EXPECT_EQ(U(w, 9, 46, 5), "└───┘");
  EXPECT_EQ(w.Text(3, 50, 1), w.g.LineSet.CornerTR);
  EXPECT_EQ(w.Text(5, 50, 1), w.g.LineSet.TeeLeft);
}

TEST(DrawLetterBoxes, CrossingInTheMiddle) {
  World w;
  DrawLetterBoxes(w.g, 4, 5, "ABCD", "VWXYZ", 2, 3);
  // H = 32, C = 36; row 3Y: rows 7 to 9.
  EXPECT_EQ(U(w, 7, 32, 17), "┌───┼───┼───┬───┐");
  EXPECT_EQ(U(w, 8, 32, 17), "│ A │ B │ C │ D │");
  EXPECT_EQ(U(w, 9, 32, 17), "└───┼───┼───┴───┘");
  EXPECT_EQ(U(w, 4, 36, 5), "│ V │");
  EXPECT_EQ(U(w, 12, 36, 5), "│ Z │");
}

TEST(DrawLetterBoxes, LongVerticalWordIsTurned) {
  // V > 10 and W <= 10: the words swap, so the long one lies horizontally.
  World w;
  DrawLetterBoxes(w.g, 3, 11, "ABC", "KLMNOPQRSTU", 2, 5);
  // Now W = 11 (H = 18), V = 3, X = 5, Y = 2: the column at C = 34 crosses rows 5 to 7.
  EXPECT_EQ(U(w, 6, 18, 45), "│ K │ L │ M │ N │ O │ P │ Q │ R │ S │ T │ U │");
  EXPECT_EQ(U(w, 4, 34, 5), "│ A │");
  EXPECT_EQ(U(w, 8, 34, 5), "│ C │");
  EXPECT_EQ(U(w, 5, 34, 5), "┼───┼");

  // Both longer than 10: nothing at all, not even the clear.
  World w2;
  w2.g.screen.Locate(1, 1);
  w2.g.screen.Write("kept");
  DrawLetterBoxes(w2.g, 11, 11, std::string(11, 'A'), std::string(11, 'B'), 1, 1);
  EXPECT_EQ(w2.Text(1, 1, 4), "kept");
  EXPECT_EQ(w2.g.screen.BackgroundAt(2, 2), 0);
}

TEST(DrawLetterBoxes, PlainLineSet) {
  World w;
  SetLineSet(w.g, 0);
  DrawLetterBoxes(w.g, 4, 3, "ABCD", "XYZ", 2, 2);
  EXPECT_EQ(w.Text(3, 32 + 4, 5), "+---+");
  EXPECT_EQ(w.Text(5, 32, 17), "+---+---+---+---+");
  EXPECT_EQ(w.Text(6, 32, 17), ": A : B : C : D :");
}

}  // namespace
}  // namespace gridel::test
