// The printout of the result list (display forms in print zones, one line end) and its save to
// a .SEQ file (stored words only, appended), with printer and disk errors going to the window.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "results/ResultCommands.h"
#include "shell/ErrorHandler.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

std::string Part(char c) {
  return std::string(1, static_cast<char>(static_cast<unsigned char>(c) | 0x80));
}

void Hold(Globals& g, const std::vector<std::string>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) g.ResultList.Set(static_cast<int>(i) + 1, entries[i]);
  g.ResultCount = static_cast<int>(entries.size());
}

// A display form in its 14-column print zone.
std::string Zone(const std::string& shown) {
  return shown + std::string(14 - shown.size(), ' ');
}

const std::vector<std::string> kMixed = {
    "able",     "catS", "paRIs", "ice" + Part('c') + "ap", "new" + Part('y') + "ORk",
    "rate + T", "bard"};

TEST(PrintResults, DisplayFormsInPrintZonesThenOneLineEnd) {
  World w;
  Hold(w.g, kMixed);
  EXPECT_FALSE(w.Run([&] { PrintResults(w.g); }));
  // No heading; the fifth zone is followed by the move to a new line, the last entry by the
  // move to the next zone and the line end.
  const std::string expected = Zone(" able") + Zone(" cats") + Zone(" Paris") + Zone(" ice-cap") +
                               " New York" + "\r\n" + Zone(" rate + T") + Zone(" bard") + "\r\n";
  EXPECT_EQ(w.Printed(), expected);
  EXPECT_FALSE(w.g.printer.IsOpen());
  EXPECT_EQ(w.g.ResultCount, 7);
}

TEST(PrintResults, EdgesOfTheLine) {
  {
    // A full last line: the zone move already ended it, and the line end gives an empty one.
    World w;
    Hold(w.g, {"able", "bard", "cart", "dart", "earl"});
    w.Run([&] { PrintResults(w.g); });
    EXPECT_EQ(w.Printed(),
              Zone(" able") + Zone(" bard") + Zone(" cart") + Zone(" dart") + " earl\r\n\r\n");
  }
  {
    // An entry longer than a zone takes two.
    World w;
    Hold(w.g, {"ante + abcdefghi", "able"});
    w.Run([&] { PrintResults(w.g); });
    EXPECT_EQ(w.Printed(), " ante + ABCDEFGHI" + std::string(11, ' ') + Zone(" able") + "\r\n");
  }
  {
    // A count of 0: the line end only.
    World w;
    w.g.ResultList.Set(1, "able");
    w.g.ResultCount = 0;
    w.Run([&] { PrintResults(w.g); });
    EXPECT_EQ(w.Printed(), "\r\n");
  }
}

TEST(PrintResults, APrinterErrorShowsTheWindowAndSkipGoesOnWithTheNextStatement) {
  // The printer cannot be reached: every statement fails. "R" skips each one.
  World w("<snap>R<snap>R<snap>R");
  w.g.printer.SetDestination((w.root / "no-such-dir" / "lp").string());
  Hold(w.g, {"able"});
  EXPECT_FALSE(w.Run([&] { PrintResults(w.g); }));
  // Three statements: the word, the zone move, the line end.
  ASSERT_EQ(w.snaps.size(), 3u);
  for (const Screen& s : w.snaps) {
    EXPECT_EQ(RTrim(s.Text(11, 28, 25)), "Timeout (Offline?)");
    EXPECT_EQ(RTrim(s.Text(17, 28, 25)), "<R> = Return to Program");
  }
  EXPECT_FALSE(std::filesystem::exists(w.root / "no-such-dir"));
  // "M" leaves for the main menu.
  World m("M");
  m.g.printer.SetDestination((m.root / "no-such-dir" / "lp").string());
  Hold(m.g, {"able"});
  EXPECT_THROW(m.Run([&] { PrintResults(m.g); }), ReturnToMainMenu);
}

// Keys from the world's script, with something done to the world before each wait.
class HookFrontend : public Frontend {
 public:
  HookFrontend(Frontend& keys, std::function<void()> hook) : keys_(keys), hook_(std::move(hook)) {}
  KeyCode WaitKey(Screen& screen) override {
    hook_();
    return keys_.WaitKey(screen);
  }
  void RunShell(Screen& screen) override { keys_.RunShell(screen); }

 private:
  Frontend& keys_;
  std::function<void()> hook_;
};

TEST(PrintResults, RetryAfterTheFaultIsClearedPrintsEverything) {
  // The destination is a folder, so the printer cannot be opened; while the window waits, the
  // folder goes, and <Enter> retries the word that failed.
  World w("<Enter>");
  const auto dest = w.root / "lp";
  std::filesystem::create_directory(dest);
  w.g.printer.SetDestination(dest.string());
  int waits = 0;
  HookFrontend hook(w.frontend, [&] {
    ++waits;
    EXPECT_EQ(RTrim(w.g.screen.Text(11, 28, 25)), "Timeout (Offline?)");
    std::filesystem::remove(dest);
  });
  w.g.frontend = &hook;
  Hold(w.g, {"able", "bard"});
  EXPECT_FALSE(w.Run([&] { PrintResults(w.g); }));
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(ReadFile(dest), Zone(" able") + Zone(" bard") + "\r\n");
}

const std::string kPrompt = "Give name for file (do not include extension .SEQ) ";

TEST(SaveResults, PromptOnRow25AndTheStoredWordsOnePerLine) {
  World w("<snap>List<snap><Enter>");
  Hold(w.g, {"able", "catS", "paRIs", "ice" + Part('c') + "ap", "new" + Part('y') + "ORk",
             "rate + T", "arty - y", "  abCD", "sub.tle", "two:x"});
  w.g.screen.Locate(5, 10);
  EXPECT_FALSE(w.Run([&] { SaveResults(w.g); }));
  ASSERT_EQ(w.snaps.size(), 2u);
  EXPECT_EQ(RTrim(w.snaps[0].RowBytes(25)), RTrim(kPrompt));
  EXPECT_EQ(w.snaps[0].Row(), 25);
  EXPECT_EQ(w.snaps[0].Col(), static_cast<int>(kPrompt.size()) + 1);
  EXPECT_EQ(w.snaps[1].RowBytes(25), kPrompt + "List" + std::string(80 - kPrompt.size() - 4, ' '));
  // Categories in upper case and part marks kept; suffixes, leading blanks and everything from
  // the first character below "1" left out.
  EXPECT_EQ(ReadFile(w.work() / "List.SEQ"),
            Lines({"able", "catS", "paRIs", "ice" + Part('c') + "ap", "new" + Part('y') + "ORk",
                   "rate", "arty", "abCD", "sub", "two:x"}));
  EXPECT_EQ(w.Row(25), std::string(80, ' '));
  EXPECT_EQ(w.g.FileName, "List");
  EXPECT_FALSE(w.g.files.IsOpen(1));
  // The list is unchanged.
  EXPECT_EQ(w.g.ResultCount, 10);
  EXPECT_EQ(w.g.ResultList.Trimmed(6), "rate + T");
}

TEST(SaveResults, ASecondSaveUnderTheSameNameAppends) {
  World w("words<Enter>");
  Hold(w.g, {"able", "catS"});
  w.Run([&] { SaveResults(w.g); });
  Hold(w.g, {"paRIs"});
  w.Keys("WORDS<Enter>");  // names match whatever their case
  w.Run([&] { SaveResults(w.g); });
  EXPECT_EQ(ReadFile(w.work() / "words.SEQ"), Lines({"able", "catS", "paRIs"}));
}

TEST(SaveResults, AnEmptyNameSavesNothing) {
  World w("ab<BkSp><BkSp><Enter>");
  Hold(w.g, {"able"});
  EXPECT_FALSE(w.Run([&] { SaveResults(w.g); }));
  EXPECT_TRUE(std::filesystem::is_empty(w.work()));
  EXPECT_EQ(w.Row(25), std::string(80, ' '));
}

TEST(SaveResults, TheDrivePrefixGoesInFrontOfTheName) {
  World w("list<Enter>");
  std::filesystem::create_directory(w.root / "B");
  w.g.DrivePrefix = "B:";
  Hold(w.g, {"able"});
  w.Run([&] { SaveResults(w.g); });
  EXPECT_EQ(ReadFile(w.root / "B" / "list.SEQ"), Lines({"able"}));
  EXPECT_TRUE(std::filesystem::is_empty(w.work()));
}

TEST(SaveResults, ARefusedNameGoesToTheErrorWindowAndSkipSavesNothing) {
  World w("bad/name<Enter><snap>R");
  Hold(w.g, {"able"});
  EXPECT_FALSE(w.Run([&] { SaveResults(w.g); }));
  ASSERT_EQ(w.snaps.size(), 1u);
  EXPECT_EQ(RTrim(w.snaps[0].Text(11, 28, 25)), "Bad name bad/name");
  EXPECT_EQ(RTrim(w.snaps[0].Text(14, 28, 25)), "<A> = Change to A: Drive");
  EXPECT_TRUE(std::filesystem::is_empty(w.work()));
  EXPECT_FALSE(w.g.files.IsOpen(1));
  EXPECT_EQ(w.Row(25), std::string(80, ' '));
}

TEST(SaveResults, AfterAnUnmappedDriveTheSaveIsRetriedOnTheDriveChosen) {
  World w("list<Enter><snap>A");
  std::filesystem::create_directory(w.root / "A");
  w.g.DrivePrefix = "Q:";
  Hold(w.g, {"able", "catS"});
  EXPECT_FALSE(w.Run([&] { SaveResults(w.g); }));
  ASSERT_EQ(w.snaps.size(), 1u);
  EXPECT_EQ(RTrim(w.snaps[0].Text(11, 28, 25)), "No such drive");
  EXPECT_EQ(w.g.DrivePrefix, "A:");
  EXPECT_EQ(ReadFile(w.root / "A" / "list.SEQ"), Lines({"able", "catS"}));
}

TEST(SaveResults, ADiskFullWhileWritingThenADriveChangeSavesTheWholeListThere) {
  World w("list<Enter><snap>B");
  WriteFilledFile(w.work() / "list.SEQ", 4096);
  FileSizeLimit full(4096);
  std::filesystem::create_directory(w.root / "B");
  Hold(w.g, {"able", "catS", "paRIs"});
  EXPECT_FALSE(w.Run([&] { SaveResults(w.g); }));
  ASSERT_EQ(w.snaps.size(), 1u);
  EXPECT_EQ(RTrim(w.snaps[0].Text(11, 28, 25)), "Disk full");
  EXPECT_EQ(ReadFile(w.root / "B" / "list.SEQ"), Lines({"able", "catS", "paRIs"}));
  EXPECT_FALSE(w.g.files.IsOpen(1));
}

TEST(SaveResults, MainMenuAtTheErrorWindowLeavesNoFileOpen) {
  World w("list<Enter>M");
  w.g.DrivePrefix = "Q:";
  Hold(w.g, {"able"});
  EXPECT_THROW(w.Run([&] { SaveResults(w.g); }), ReturnToMainMenu);
  EXPECT_FALSE(w.g.files.IsOpen(1));
}

}  // namespace
}  // namespace gridel::test
