// Opening a word list, the progress bar, and the scan's own cases: patterns without letters,
// lengths out of range, skipped runs, the 2048 cut, shown words and a missing file.
#include "results/ScanPattern.h"
#include "shell/ScreenLists.h"
#include "support/NaiveScan.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

// Result of one ScanPattern call, copied out of the World so that a test can compare it whole. L
// and pattern are passed to the scan and written by it: L becomes the pattern's length and pattern
// comes back folded to capitals, except at lengths the scan refuses.
struct Scan {
  int L = 0;
  std::string pattern;
  std::vector<std::string> words;  // trimmed entries 1 to count
  int count = 0;
};

// Seeds the global count with before, then passes that same global as the scan's count. The odd
// default of 77 tells a scan that set the count to 0 from one that returned without touching it.
// ResultList counts from 1, hence the loop bounds.
Scan DoScan(World& w, const std::string& pattern, bool show = false, int before = 77) {
  Scan r;
  r.pattern = pattern;
  w.g.ResultCount = before;
  ScanPattern(w.g, r.L, r.pattern, show, w.g.ResultCount);
  r.count = w.g.ResultCount;
  for (int i = 1; i <= r.count; ++i) r.words.push_back(w.g.ResultList.Trimmed(i));
  return r;
}

using Words = std::vector<std::string>;

// Runs once with no drive prefix and once with A:, each in a fresh World. FileName must stay the
// bare name in both runs, while the status line shows the prefix in front of it.
TEST(OpenWordList, OpensTheFileOfTheLengthAndSaysSoOnTheStatusLine) {
  for (const std::string drive : {"", "A:"}) {
    World w;
    fs::create_directories(w.root / "A");
    WriteFile(drive.empty() ? w.words() / "5LETTER.WLF" : w.root / "A" / "5LETTER.WLF",
              Lines({"about"}));
    w.g.DrivePrefix = drive;
    // An unusual cursor place, so that the checks below prove it is put back after row 25 has been
    // written.
    w.g.screen.Locate(7, 12);
    ASSERT_TRUE(OpenWordList(w.g, 5));
    EXPECT_EQ(w.g.FileName, "5LETTER.WLF");
    EXPECT_TRUE(w.g.files.IsOpen(1));
    const std::string status = "Reading from file " + drive + "5LETTER.WLF";
    EXPECT_EQ(w.Row(25), status + std::string(80 - status.size(), ' '));
    EXPECT_EQ(w.g.screen.AttrAt(25, 1), 0x07);
    EXPECT_EQ(w.g.screen.Row(), 7);
    EXPECT_EQ(w.g.screen.Col(), 12);
    // Opening must not consume a line: the first read still yields the first word.
    EXPECT_EQ(w.g.files.ReadLine(1), "about");
  }
}

TEST(OpenWordList, LengthsOutsideFourToSevenDoNothing) {
  World w;
  // A marker value: if a refused length still built a file name, it would overwrite this.
  w.g.FileName = "KEEP.SEQ";
  for (int n : {0, 3, 8, 16}) {
    EXPECT_FALSE(OpenWordList(w.g, n)) << n;
    EXPECT_EQ(w.g.FileName, "KEEP.SEQ") << n;
    EXPECT_FALSE(w.g.files.IsOpen(1)) << n;
  }
  EXPECT_EQ(w.Row(25), std::string(80, ' '));
}

TEST(ProgressMark, TwoHalfBlocksInRedAtColumnFortyPlusStep) {
  World w;
  w.g.screen.Locate(4, 9);
  w.g.screen.SetColor(15, 1);
  // The step is a variable because the call writes to it: 50 comes back as 35, which puts the last
  // two blocks at columns 75 and 76.
  int step = 1;
  ProgressMark(w.g, step);
  EXPECT_EQ(w.g.screen.CharAt(25, 41), 220);
  EXPECT_EQ(w.g.screen.CharAt(25, 42), 220);
  EXPECT_EQ(w.g.screen.AttrAt(25, 41), 0x04);
  EXPECT_EQ(w.g.screen.CharAt(25, 43), ' ');
  EXPECT_EQ(w.g.screen.Row(), 4);
  EXPECT_EQ(w.g.screen.Col(), 9);
  // The cursor is put back but the colours are not: 15 on 1 was set before the call, and 7 on 0 is
  // expected after it.
  EXPECT_EQ(w.g.screen.Foreground(), 7);
  EXPECT_EQ(w.g.screen.Background(), 0);
  step = 50;
  ProgressMark(w.g, step);
  EXPECT_EQ(step, 35);
  EXPECT_EQ(w.g.screen.CharAt(25, 75), 220);
  EXPECT_EQ(w.g.screen.CharAt(25, 76), 220);
  EXPECT_EQ(w.g.screen.CharAt(25, 77), ' ');
}

TEST(ScanPattern, TheBarGrowsOncePerCompleteLineUpToStep35) {
  struct Case {
    int complete;  // complete lines in the file
    // Equals 41 + min(complete, 35), as step s covers columns 40 + s and 41 + s. Three lines end
    // at 44, while 35 and 40 lines both end at 76.
    int lastCol;   // last column of the bar
  } cases[] = {{1, 42}, {3, 44}, {34, 75}, {35, 76}, {40, 76}};
  for (const auto& c : cases) {
    World w;
    std::vector<std::string> lines;
    for (int i = 0; i < c.complete; ++i) {
      // The first letter wraps after z, so the list is out of order once there are more than 26
      // complete lines. The bar has to count lines whatever their order.
      lines.push_back(std::string(1, static_cast<char>('a' + i % 26)) + "ble");
      lines.push_back("d");  // partial lines do not move the bar
    }
    w.WordList(4, lines);
    DoScan(w, "Z...");
    const Screen& s = w.g.screen;
    EXPECT_EQ(s.Text(25, 1, 29), "Reading from file 4LETTER.WLF") << c.complete;
    EXPECT_EQ(s.CharAt(25, 40), ' ') << c.complete;
    for (int col = 41; col <= c.lastCol; ++col) {
      EXPECT_EQ(s.CharAt(25, col), 220) << c.complete << " col " << col;
      EXPECT_EQ(s.AttrAt(25, col), 0x04) << c.complete << " col " << col;
    }
    EXPECT_EQ(s.CharAt(25, c.lastCol + 1), ' ') << c.complete;
  }
}

TEST(ScanPattern, APatternWithoutLettersFindsNothingAndOpensNoFile) {
  World w;  // no word list and no keys: opening would bring up the error window
  // The lengths are 4, 7 and 4, all within range, so it is the lack of letters that ends the scan.
  // Unlike a refused length, this sets the count to 0.
  for (const std::string p : {"....", "..?....", "?..."}) {
    w.g.FileName.clear();
    Scan r;
    EXPECT_FALSE(w.Run([&] { r = DoScan(w, p); })) << p;
    EXPECT_EQ(r.count, 0) << p;
    EXPECT_EQ(r.L, static_cast<int>(p.size())) << p;
    EXPECT_EQ(w.g.FileName, "") << p;
    EXPECT_EQ(w.Row(25), std::string(80, ' ')) << p;
  }
}

// A length out of range, the empty pattern included, still sets L but leaves the rest alone: the
// count stays 77 and "c.t" is not folded.
TEST(ScanPattern, LengthsThreeAndEightReturnAtOnce) {
  World w;
  w.WordList(4, {"cart"});
  for (const std::string p : {"c.t", "c......t", ""}) {
    Scan r;
    EXPECT_FALSE(w.Run([&] { r = DoScan(w, p, false, 77); })) << p;
    EXPECT_EQ(r.count, 77) << p;
    EXPECT_EQ(r.L, static_cast<int>(p.size())) << p;
    EXPECT_EQ(r.pattern, p) << p;
    EXPECT_EQ(w.g.FileName, "") << p;
  }
}

TEST(ScanPattern, FoldsThePatternAndRecordsItsLetterPositions) {
  World w;
  w.WordList(6, {"planet"});
  w.g.ScanPositions[9] = 5;  // entries past the word length are not the scan's
  Scan r = DoScan(w, ".l.n?t");
  EXPECT_EQ(r.L, 6);
  EXPECT_EQ(r.pattern, ".L.N?T");
  EXPECT_EQ(r.words, Words{"planet"});
  // Positions count from 1 and are stored in order without gaps: l, n and t stand at 2, 4 and 6,
  // and the '?' at 5 gets no entry.
  EXPECT_EQ(w.g.ScanPositions[1], 2);
  EXPECT_EQ(w.g.ScanPositions[2], 4);
  EXPECT_EQ(w.g.ScanPositions[3], 6);
  for (int i = 4; i <= 8; ++i) EXPECT_EQ(w.g.ScanPositions[i], 0) << i;
  EXPECT_EQ(w.g.ScanPositions[9], 5);
}

// Small files with the path through the engine each one takes, against the plain scan.
TEST(ScanPattern, PrefixCompressedRuns) {
  // A line of h letters, h less than n, keeps the first n - h letters of the word before it and
  // replaces the rest. In the first case "cart", "e", "t", "st" stand for cart, care, cart, cast.
  // Words that come up twice are expected twice, since nothing removes duplicates.
  struct Case {
    const char* what;
    int n;
    std::vector<std::string> lines;
    std::string pattern;
    Words want;
  } cases[] = {
      {"one-letter line after a failed third letter is skipped; longer ones tested again",
       4,
       {"bust", "cart", "e", "t", "st", "e", "t", "ab", "t"},
       "..ST",
       {"bust", "cast", "cast"}},
      {"after a match, lines past the last pattern letter match without a compare",
       4,
       {"abcd", "e", "f", "xe", "be", "g"},
       "AB..",
       {"abcd", "abce", "abcf", "abxe", "abbe", "abbg"}},
      {"a later letter that failed stays failed while shared",
       5,
       {"bacxe", "yz", "q", "xq", "r"},
       ".A.X.",
       {"bacxe", "bacxq", "bacxr"}},
      {"a line of n - 1 letters keeps only the first letter",
       5,
       {"bread", "rick", "lock"},
       "B.O..",
       {"block"}},
      {"all complete lines decode alone", 4, {"wolf", "bark", "moon", "bask"}, "..S.", {"bask"}},
      {"an empty line ends the list", 4, {"cart", "e", "", "cast", "t"}, "CA..", {"cart", "care"}},
      {"category case and part marks fold to the same letters",
       5,
       {"paRIs", "paris", "PARIS", "pa\xf2is", "\xf0\xc1ris", "pares"},
       "PARIS",
       {"paRIs", "paris", "PARIS", "pa\xf2is", "\xf0\xc1ris"}},
      {"complete lines appended out of order",
       4,
       {"able", "y", "ut", "cre", "zany", "abbe", "acme"},
       "A...",
       {"able", "ably", "abut", "acre", "abbe", "acme"}},
      {"lines longer than the word count as their last n letters",
       4,
       {"xxable", "y", "zzzzzzut", "abcre"},
       "...E",
       {"able", "bcre"}},
      {"lines before the first complete one are passed over",
       4,
       {"ut", "ab", "xab", "cdab", "b", "ab"},
       "..AB",
       {"cdab", "cdab", "cdab"}},
      {"a long first line counts as complete", 4, {"b", "xxxxable", "b"}, "A..B", {"ablb"}},
  };
  for (const auto& c : cases) {
    World w;
    w.WordList(c.n, c.lines);
    Scan r = DoScan(w, c.pattern);
    EXPECT_EQ(r.words, c.want) << c.what;
    // The plain scan is held to the same hand-written words, so a wrong entry in the table cannot
    // pass as a fault of the engine alone. Its reader returns an empty string past the last line,
    // which ends the list just as an empty line does.
    size_t next = 0;
    NaiveResult naive = NaiveScanLines(
        [&] { return next < c.lines.size() ? c.lines[next++] : std::string(); }, c.pattern);
    EXPECT_EQ(naive.words, c.want) << c.what << " (plain scan)";
  }
}

TEST(ScanPattern, StopsAtTheFirst2048WordsInFileOrder) {
  World w;
  std::vector<std::string> lines, want;
  // 3000 words of the form aXYZw, every other one matching: X, Y and Z run through 16 letters.
  for (int i = 0; i < 6000; ++i) {
    std::string word = "a";
    word += static_cast<char>('a' + i / 256 % 16);
    word += static_cast<char>('a' + i / 16 % 16);
    word += static_cast<char>('a' + i % 16);
    word += i % 2 ? "w" : "z";
    // Every fifth line is complete, starting with the first, which the following lines need as a
    // base. The others drop just the leading a, which all the words share.
    lines.push_back(i % 5 == 0 ? word : word.substr(1));
    // Odd i gives the matching words, so the 2048th is at i = 4095 and the scan must stop with
    // lines still unread. The file must be closed on that early exit too.
    if (i % 2 && want.size() < 2048) want.push_back(word);
  }
  w.WordList(5, lines);
  Scan r = DoScan(w, "a...W");
  EXPECT_EQ(r.count, 2048);
  EXPECT_EQ(r.words, want);
  EXPECT_FALSE(w.g.files.IsOpen(1));
}

TEST(ScanPattern, ShowsEachWordInItsZoneInGreyOnBlue) {
  World w;
  // Expands to cart, care, cast, cost, cout, zzzz, colt, cole, bbbb, coat. The misses between the
  // matches show that a word which fails takes up no zone.
  w.WordList(4, {"cart", "e", "st", "ost", "ut", "zzzz", "colt", "e", "bbbb", "coat"});
  w.g.screen.Locate(3, 1);
  w.g.screen.SetColor(7, 0);
  Scan r = DoScan(w, "c..t", true);
  EXPECT_EQ(r.words, (Words{"cart", "cast", "cost", "cout", "colt", "coat"}));
  const Screen& s = w.g.screen;
  // Zones are 14 columns apart and five fit on a row, so the sixth word goes to row 4, column 1,
  // and the cursor ends at the next zone, column 15. The text starts with a space, which puts the
  // word itself one column further right.
  const std::pair<int, int> at[] = {{3, 1}, {3, 15}, {3, 29}, {3, 43}, {3, 57}, {4, 1}};
  for (size_t i = 0; i < r.words.size(); ++i) {
    const auto [row, col] = at[i];
    EXPECT_EQ(s.Text(row, col, 5), " " + r.words[i]) << i;
    // The high digit is the background, 1 for blue, and the low digit the foreground, 7 for grey.
    EXPECT_EQ(s.AttrAt(row, col + 1), 0x17) << i;
  }
  EXPECT_EQ(s.Row(), 4);
  EXPECT_EQ(s.Col(), 15);
  EXPECT_EQ(s.Foreground(), 7);
  EXPECT_EQ(s.Background(), 0);
  // Without the flag nothing is written.
  World quiet;
  quiet.WordList(4, {"cart"});
  quiet.g.screen.Locate(3, 1);
  DoScan(quiet, "c..t", false);
  EXPECT_EQ(quiet.Row(3), std::string(80, ' '));
}

TEST(ScanPattern, MissingWordListRetriedOnDriveAThenGivenUp) {
  World w("<snap>A<snap>R");
  // The directory for drive A exists but holds no list, so the second attempt fails as well and
  // brings up the window again, now with the prefix in the name.
  fs::create_directories(w.root / "A");
  w.g.screen.Locate(2, 1);
  Scan r;
  EXPECT_FALSE(w.Run([&] { r = DoScan(w, "c..t", true, 5); }));
  ASSERT_EQ(w.snaps.size(), 2u);
  EXPECT_EQ(w.snaps[0].Text(11, 28, 23), "4LETTER.WLF not found. ");
  EXPECT_EQ(w.snaps[1].Text(11, 28, 25), "A:4LETTER.WLF not found. ");
  // The new drive outlasts the failed scan, whereas the count goes from 5 to 0.
  EXPECT_EQ(w.g.DrivePrefix, "A:");
  EXPECT_EQ(r.count, 0);
  EXPECT_FALSE(w.g.files.IsOpen(1));
  EXPECT_EQ(w.g.screen.Foreground(), 7);
  EXPECT_EQ(w.g.screen.Background(), 0);
  EXPECT_EQ(w.g.screen.Text(25, 1, 7), "       ");  // no "Reading from file"
}

// One key, A, answers the failed open. The scan then carries on from the new drive within the same
// call, and the status line names the prefixed file.
TEST(ScanPattern, MissingWordListFoundOnDriveA) {
  World w("A");
  fs::create_directories(w.root / "A");
  WriteFile(w.root / "A" / "4LETTER.WLF", Lines({"cart", "st", "ve"}));
  Scan r;
  EXPECT_FALSE(w.Run([&] { r = DoScan(w, "c..t"); }));
  EXPECT_EQ(r.words, (Words{"cart", "cast"}));
  EXPECT_EQ(w.g.screen.Text(25, 1, 31), "Reading from file A:4LETTER.WLF");
}

// A front end that counts the busy calls.
struct CountingFrontend : ScriptFrontend {
  CountingFrontend() : ScriptFrontend({}) {}
  void Working(const Screen&) override { ++calls; }
  int calls = 0;
};

// Every word begins with a, so B..... never matches and the busy calls have to come from reading
// lines, not from finding words.
TEST(ScanPattern, KeepsTheTerminalInformedOnLongFiles) {
  World w;
  CountingFrontend counting;
  w.g.frontend = &counting;
  std::vector<std::string> lines = {"aaaaaa"};
  for (int i = 0; i < 20000; ++i) lines.push_back(std::string(1, static_cast<char>('a' + i % 26)));
  w.WordList(6, lines);
  DoScan(w, "B.....");
  EXPECT_GE(counting.calls, 4);
}

// Checks the reference scan itself, through both of its readers. The empty line ends the list, so
// zany is not found and the line count is 4, leaving out the empty line and what follows it.
TEST(NaiveScan, ReadsTheFileLikeTheLines) {
  World w;
  const std::vector<std::string> lines = {"able", "y", "ut", "cre", "", "zany"};
  w.WordList(4, lines);
  size_t next = 0;
  auto fromLines =
      NaiveScanLines([&] { return next < lines.size() ? lines[next++] : std::string(); }, "a...");
  auto fromFile = NaiveScanFile(w.g, "a...");
  EXPECT_EQ(fromFile.words, (Words{"able", "ably", "abut", "acre"}));
  EXPECT_EQ(fromFile.words, fromLines.words);
  EXPECT_EQ(fromFile.lines, 4);
}

}  // namespace
}  // namespace gridel::test
