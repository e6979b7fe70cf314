// The title screen, the main menu box by result count, and the menu keys.
#include "shell/ErrorHandler.h"
#include "shell/MainMenu.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

std::string Entry(const Screen& s, int row) {
  return RTrim(s.Text(row, 30, 23));
}

TEST(MainMenu, FirstPassShowsTheTitleAboveTheSmallMenu) {
  World w("<snap>");
  w.Run([&] { RunProgram(w.g); });
  const Screen& s = w.snaps.at(0);
  EXPECT_EQ(s.CharAt(2, 17), 218);
  EXPECT_EQ(s.CharAt(6, 64), 217);
  EXPECT_EQ(s.Text(4, 19, 44), "GRIDEL ... reduced capacity version of KM818");
  EXPECT_EQ(s.AttrAt(4, 19), 0x67);
  EXPECT_EQ(s.CharAt(8, 28), 218);
  EXPECT_EQ(s.CharAt(14, 53), 217);
  EXPECT_EQ(s.AttrAt(10, 40), 0x17);
  const char* entries[] = {"<1> = One word program", "<2> = Two word program",
                           "<A> = Anagram programs", "<F> = Frame program", "<X> =    EXIT"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Entry(s, 9 + i), entries[i]);
  EXPECT_EQ(s.Row(), 13);
  EXPECT_EQ(s.Col(), 43);
}

TEST(MainMenu, AnyKeyThatLeavesNoResultsClearsTheTitle) {
  World w("q<snap>");
  w.Run([&] { RunProgram(w.g); });
  EXPECT_EQ(w.snaps.at(0).CharAt(2, 17), ' ');
  EXPECT_EQ(Entry(w.snaps.at(0), 9), "<1> = One word program");
}

TEST(MainMenu, BoxSizesAndResultEntriesByCount) {
  struct Case {
    int count;
    int bottom;
    bool categoryAndSave;
  } cases[] = {{0, 14, false}, {5, 18, false}, {10, 18, false}, {11, 18, true}, {-23, 18, false}};
  for (const auto& c : cases) {
    World w;
    DrawMainMenu(w.g, c.count);
    const Screen& s = w.g.screen;
    EXPECT_EQ(s.CharAt(c.bottom, 28), 192) << c.count;
    EXPECT_EQ(s.CharAt(c.bottom + 1, 28), ' ') << c.count;
    if (c.count == 0) {
      EXPECT_EQ(Entry(s, 9), "<1> = One word program");
      continue;
    }
    EXPECT_EQ(Entry(s, 9), c.categoryAndSave ? "<C> = Category display" : "") << c.count;
    EXPECT_EQ(Entry(s, 10), "<D> = Display again") << c.count;
    EXPECT_EQ(Entry(s, 11), "<P> = Print") << c.count;
    EXPECT_EQ(Entry(s, 12), c.categoryAndSave ? "<S> = Save" : "") << c.count;
    EXPECT_EQ(Entry(s, 13), "<1> = One word program") << c.count;
    EXPECT_EQ(Entry(s, 17), "<X> =    EXIT") << c.count;
    EXPECT_EQ(s.Col(), 43);
  }
}

TEST(MainMenu, DisplayWithNoResultsSaysNotFoundAtTheNextPass) {
  World w("D<snap>q<snap>");
  w.Run([&] { RunProgram(w.g); });
  EXPECT_EQ(w.snaps.at(0).Text(25, 1, 12), " not found. ");
  EXPECT_EQ(w.snaps.at(0).CharAt(14, 28), 192);  // the small menu
  EXPECT_EQ(w.snaps.at(1).Text(25, 1, 12), std::string(12, ' '));
  EXPECT_EQ(w.g.ResultCount, 0);
}

TEST(MainMenu, FoundWordsStayAroundTheMenuUntilPgUpOrNine) {
  for (const char* clear : {"<PgUp>", "9"}) {
    World w(std::string("<snap>") + clear + "<snap>");
    w.g.ResultCount = 12;
    w.g.screen.Locate(20, 1);
    w.g.screen.Write(" cart");
    w.Run([&] {
      for (;;) MainMenuPass(w.g);
    });
    EXPECT_EQ(w.snaps.at(0).Text(20, 1, 5), " cart") << clear;
    EXPECT_EQ(w.snaps.at(1).Text(20, 1, 5), "     ") << clear;
    EXPECT_EQ(w.g.ResultCount, 12) << clear;
    EXPECT_EQ(Entry(w.snaps.at(1), 9), "<C> = Category display") << clear;
  }
}

TEST(MainMenu, HelpThenAKeyComesBackToTheMenu) {
  World w("<F1><snap>z<snap>");
  w.Run([&] { RunProgram(w.g); });
  const Screen& help = w.snaps.at(0);
  EXPECT_EQ(help.Text(1, 32, 19), " The KM818 Program ");
  EXPECT_EQ(help.AttrAt(1, 32), 0x70);
  EXPECT_EQ(help.Text(22, 32, 19), " Special Functions ");
  EXPECT_EQ(help.CharAt(22, 1), 195);
  EXPECT_EQ(help.CharAt(22, 80), 180);
  EXPECT_EQ(RTrim(help.Text(6, 2, 78)),
            "4LETTER.WLF to 15LETTER.WLF  The wordlists use a form of compression whereby");
  EXPECT_EQ(RTrim(help.Text(23, 2, 78)),
            "<Ctrl+F1>=Shell <F3>=Memo <Esc>=Exit <Shift+F7>=Print <F10>=Add to Wordlist");
  EXPECT_EQ(RTrim(help.RowBytes(25)), " hit any key to continue");
  EXPECT_EQ(Entry(w.snaps.at(1), 9), "<1> = One word program");
  EXPECT_EQ(w.snaps.at(1).CharAt(2, 17), ' ');
}

TEST(MainMenu, ShellFromTheHelpPageClosesIt) {
  World w("<F1><Ctrl+F1><snap>");
  w.Run([&] { RunProgram(w.g); });
  EXPECT_EQ(w.frontend.ShellRuns(), 1);
  EXPECT_EQ(Entry(w.snaps.at(0), 9), "<1> = One word program");
  EXPECT_EQ(w.snaps.at(0).CharAt(1, 32), ' ');
}

TEST(MainMenu, LetterKeysWorkInEitherCaseAndCategoryAndSaveNeedResults) {
  // "c" and "s" with nothing found do nothing; "x" ends the program.
  World w("cs<snap>x");
  int status = -1;
  w.Run([&] { status = RunProgram(w.g); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(w.g.ResultCount, 0);
  EXPECT_EQ(w.snaps.size(), 1u);
}

}  // namespace
}  // namespace gridel::test
