// The one-word program, run from the main menu on a small word list.
#include <cctype>

#include "console/Cp437.h"
#include "finders/Programs.h"
#include "shell/MainMenu.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

// Prefix-compressed: able ably calm cart cash cast chat coaT colt cult dart t-bar zest.
void FourLetters(World& w) {
  w.WordList(4, {"able", "y", "calm", "rt", "sh", "t", "hat", "oaT", "lt", "ult", "dart",
                 "t\xe2"
                 "ar",
                 "zest"});
}
// pains paRIs plots.
void FiveLetters(World& w) {
  w.WordList(5, {"pains", "RIs", "lots"});
}

// Main-menu passes until the keys run out.
void Menu(World& w, const std::string& keys) {
  w.Keys(keys);
  ASSERT_TRUE(w.Run([&] {
    for (;;) MainMenuPass(w.g);
  }));
}

std::string Zone(const std::string& word) {
  return word + std::string(14 - word.size(), ' ');
}

const std::vector<std::string> kCDotDotT = {"cart", "cast", "chat", "coaT", "colt", "cult"};

void ExpectCDotDotTResults(const World& w) {
  ASSERT_EQ(w.g.ResultCount, 6);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(w.g.ResultList[i], Zone(kCDotDotT[i - 1]) + "  ") << i;
  }
}

TEST(OneWord, ListsTheWordsThatFitInFileOrder) {
  World w;
  FourLetters(w);
  Menu(w, "1c..t<Enter>");  // the keys run out at the closing prompt
  ExpectCDotDotTResults(w);
  EXPECT_EQ(w.g.Pattern, "C..T");
  EXPECT_EQ(w.g.PatternLength, 4);

  // Each word once, in its display form, in the print zones from row 1, in 7 on 1.
  EXPECT_EQ(w.Text(1, 1, 70),
            Zone(" cart") + Zone(" cast") + Zone(" chat") + Zone(" coat") + Zone(" colt"));
  EXPECT_EQ(w.Text(2, 1, 14), Zone(" cult"));
  EXPECT_EQ(w.Text(2, 15, 66), std::string(66, ' '));
  for (int col : {1, 2, 5, 16, 59, 61}) EXPECT_EQ(w.g.screen.AttrAt(1, col), 0x17) << col;
  EXPECT_EQ(w.g.screen.AttrAt(2, 2), 0x17);

  // The pattern's boxes, centred, on the blue screen below the words.
  EXPECT_EQ(Cp437ToUtf8(w.Text(5, 32, 17)), "┌───┬───┬───┬───┐");
  EXPECT_EQ(Cp437ToUtf8(w.Text(6, 32, 17)), "│ C │ . │ . │ T │");
  EXPECT_EQ(Cp437ToUtf8(w.Text(7, 32, 17)), "└───┴───┴───┴───┘");
  EXPECT_EQ(w.g.screen.BackgroundAt(10, 10), 1);
  EXPECT_EQ(RTrim(w.Row(25)), " hit any key to continue");

  // Filed: coaT in the plural bin, the others in the catch-all.
  EXPECT_EQ(w.g.Bins[1].count, 1);
  EXPECT_EQ(w.g.BinWords[1][1], "coaT    ");
  EXPECT_EQ(w.g.Bins[0].count, 5);
  EXPECT_EQ(w.g.ShortList[1], "cart    ");
  EXPECT_EQ(w.g.ShortList[5], "cult    ");

  // The key goes back to the menu, drawn with the result commands over the words.
  Menu(w, "q");
  ExpectCDotDotTResults(w);
  EXPECT_EQ(w.Text(1, 1, 5), " cart");
  EXPECT_EQ(w.Text(10, 30, 19), "<D> = Display again");
  EXPECT_EQ(w.Text(9, 30, 22), std::string(22, ' '));  // 10 words or fewer: no <C>
  EXPECT_EQ(w.Text(13, 30, 22), "<1> = One word program");
}

TEST(OneWord, NothingFoundShowsTheNoticeAtTheNextMenu) {
  const struct {
    const char* pattern;
    bool withList;
  } cases[] = {
      {"x..q", true},
      {"bzz.", true},
      {"....", false},  // no letter: nothing is opened, so no list is needed
  };
  for (const auto& c : cases) {
    World w;
    if (c.withList) FourLetters(w);
    w.Keys(std::string(c.pattern) + "<Enter>");
    EXPECT_FALSE(w.Run([&] { OneWordProgram(w.g); })) << c.pattern;  // no closing prompt
    EXPECT_EQ(w.g.ResultCount, -999) << c.pattern;

    Menu(w, "");
    EXPECT_EQ(w.g.ResultCount, 0) << c.pattern;
    EXPECT_EQ(RTrim(w.Row(25)), " not found.") << c.pattern;
    // The small menu over the blue screen that still shows the pattern.
    EXPECT_EQ(Cp437ToUtf8(w.Text(14, 28, 1)), "└") << c.pattern;
    EXPECT_EQ(w.Text(9, 30, 22), "<1> = One word program") << c.pattern;
    EXPECT_EQ(w.g.screen.BackgroundAt(1, 1), 1) << c.pattern;
    EXPECT_EQ(w.Text(6, 34, 1), std::string(1, static_cast<char>(std::toupper(c.pattern[0]))));
  }
}

TEST(OneWord, CancelledOrShortFormKeepsTheOldResults) {
  for (const char* form : {"<Esc>", "c.t<Enter>", "<Enter>", "cart<Esc>"}) {
    World w;
    FourLetters(w);
    Menu(w, std::string("1c..t<Enter>q1") + form);
    ExpectCDotDotTResults(w);
    EXPECT_EQ(w.g.PatternLength, 4) << form;
    EXPECT_EQ(w.g.Pattern, "C..T") << form;
    // The menu emptied the bins before the form; the form cleared the screen.
    for (int code = 0; code <= 8; ++code) EXPECT_EQ(w.g.Bins[code].count, 0) << form;
    EXPECT_EQ(w.Text(1, 1, 80), std::string(80, ' ')) << form;
    EXPECT_EQ(w.Text(10, 30, 19), "<D> = Display again") << form;
  }
}

TEST(OneWord, EscOnAFullFormHandsBackGreyOnBlack) {
  World w;
  FourLetters(w);
  // The full form's last pass set grey on blue; the menu then clears the screen for a count of 0.
  Menu(w, "1abcdefg<Esc>");
  EXPECT_EQ(w.g.ResultCount, 0);
  for (int r : {1, 7, 20, 25}) EXPECT_EQ(w.g.screen.AttrAt(r, 5), 0x07) << r;
  EXPECT_EQ(w.Text(9, 30, 22), "<1> = One word program");

  w.Keys("abcdefg<Esc>");
  EXPECT_FALSE(w.Run([&] { OneWordProgram(w.g); }));
  EXPECT_EQ(w.g.screen.Foreground(), 7);
  EXPECT_EQ(w.g.screen.Background(), 0);
}

TEST(OneWord, AfterEscCategoriesAreEmptyButDisplayAgainLists) {
  World w;
  FourLetters(w);
  Menu(w, "1c..t<Enter>q1<Esc>C");
  // No group at all: a cleared screen under the menu.
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(w.Row(r), std::string(80, ' ')) << r;
  EXPECT_EQ(w.ScreenDump().find("STANDARD"), std::string::npos);
  EXPECT_EQ(w.g.ResultCount, 6);

  Menu(w, "D");
  EXPECT_EQ(w.Text(1, 1, 70),
            Zone(" cart") + Zone(" cast") + Zone(" chat") + Zone(" coat") + Zone(" colt"));
  EXPECT_EQ(w.Text(2, 1, 5), " cult");
}

TEST(OneWord, PlaceNameShownCapitalisedAndFiledAsAPlace) {
  World w;
  FiveLetters(w);
  Menu(w, "1p...s<Enter>");
  ASSERT_EQ(w.g.ResultCount, 3);
  EXPECT_EQ(w.g.ResultList.Trimmed(2), "paRIs");
  EXPECT_EQ(w.g.PatternLength, 5);
  EXPECT_EQ(w.Text(1, 1, 42), Zone(" pains") + Zone(" Paris") + Zone(" plots"));
  EXPECT_EQ(w.g.Bins[6].count, 1);
  EXPECT_EQ(w.g.BinWords[6][1], "paRIs   ");
  EXPECT_EQ(w.g.Bins[0].count, 2);
}

TEST(OneWord, MultiPartWordShownWithItsHyphen) {
  World w;
  FourLetters(w);
  Menu(w, "1t.a.<Enter>");
  ASSERT_EQ(w.g.ResultCount, 1);
  EXPECT_EQ(w.g.ResultList.Trimmed(1),
            "t\xe2"
            "ar");
  EXPECT_EQ(w.Text(1, 1, 14), Zone(" t-bar"));
  EXPECT_EQ(w.g.Bins[8].count, 1);
}

TEST(OneWord, MissingWordListOpensTheErrorWindow) {
  World w;
  FourLetters(w);  // but no list of five letters
  w.Keys("1abcde<Enter>");
  ASSERT_TRUE(w.Run([&] { RunProgram(w.g); }));
  EXPECT_EQ(w.Text(11, 28, 23), "5LETTER.WLF not found. ");
  EXPECT_EQ(w.Text(16, 28, 25), "<M> = Return to Main Menu");
  EXPECT_EQ(w.g.FileName, "5LETTER.WLF");

  // Going on without it: nothing found, and the next menu says so.
  World w2;
  w2.Keys("1abcde<Enter>r");
  ASSERT_TRUE(w2.Run([&] { RunProgram(w2.g); }));
  EXPECT_EQ(w2.g.ResultCount, 0);
  EXPECT_EQ(RTrim(w2.Row(25)), " not found.");
  EXPECT_EQ(w2.Text(9, 30, 22), "<1> = One word program");
}

}  // namespace
}  // namespace gridel::test
