// The built binary under --replay: the setter steering the fill of a frame. Theme entries kept
// by F2 and F9, the minimum score of Shift+F9, F9's report, the entries weakest first
// (Shift+F2), a word banned for good (Ctrl+N) and refilled without it, a word emptied whole
// (Ctrl+D) and undone, and the viable words of a slot (F12).
#include <cstdlib>

#include "puzzle/SideFile.h"
#include "support/TestKit.h"
#include "wordlists/Scores.h"

namespace gridel::test {
namespace {

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Screen columns from to to (from 1) of a snapshot line, which is UTF-8.
std::string Cols(const std::string& line, int from, int to) {
  std::string out;
  int col = 0;
  for (unsigned char c : line) {
    if ((c & 0xC0) != 0x80) ++col;
    if (col >= from && col <= to) out += static_cast<char>(c);
  }
  return out;
}
// The first width columns of the frame's part of a line, and the search list's entry.
std::string FramePart(const std::string& line, int width) {
  return Cols(line, 34, 33 + width);
}
std::string ListPart(const std::string& line) {
  return Trimmed(Cols(line, 18, 32));
}

// A list of n-letter words in stored form (whole lines, in order) with its scores beside it.
void ScoredList(const TempDir& dir, int n, const std::vector<std::pair<std::string, int>>& words) {
  std::vector<std::string> lines;
  std::vector<uint8_t> scores;
  for (const auto& [w, s] : words) {
    lines.push_back(w);
    scores.push_back(static_cast<uint8_t>(s));
  }
  const std::string list = Lines(lines);
  const std::string name = std::to_string(n) + "LETTER";
  fs::create_directories(dir / "words");
  WriteFile(dir / "words" / (name + ".WLF"), list);
  WriteFile(dir / "words" / (name + ".SCO"), MakeScoreFile(list, scores));
}

// The never-use list goes to the test's own data folder.
struct DataFolder {
  explicit DataFolder(const TempDir& dir) : path(dir / "data") {
    setenv("XDG_DATA_HOME", path.c_str(), 1);
  }
  ~DataFolder() { unsetenv("XDG_DATA_HOME"); }
  fs::path NeverUse() const { return path / "gridel" / "never-use.txt"; }
  fs::path path;
};

// A 3 x 3 corner: with CAT typed in row 1, CAT ORE WED (or WEE, TEE in column 3) fill it.
void Corner(const TempDir& dir) {
  ScoredList(dir, 3,
             {{"are", 60},
              {"cat", 10},
              {"cow", 60},
              {"ore", 60},
              {"ted", 60},
              {"tee", 40},
              {"wed", 60},
              {"wee", 40}});
  WriteFile(dir / "SQ.GRD", Lines({"   +++", "   +++", "   +++", "++++++", "++++++", "++++++"}));
}

TEST(FillSteeringReplay, ThemeEntryReportWeakestFirstBanRefillAndEmptyWord) {
  TempDir dir;
  DataFolder data(dir);
  Corner(dir);
  const std::string keys =
      "F<Down><Enter>SQ<Enter>"
      "CAT<F2><snap>"                        // 0: CAT scores 10, under 30: kept all the same
      "<F9><snap>"                           // 1: the fill's report
      "<Shift+F2><snap><Down><Down><Enter>"  // 2: entries weakest first; the third one's slot
      "<snap>"                               // 3: the cursor on 5 across
      "<Ctrl+D><snap><Ctrl+Z><snap>"         // 4, 5: 5 across emptied whole, then back
      "<Ctrl+N><snap>"                       // 6: its word banned and emptied
      "<F9><snap>";                          // 7: filled again without it
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0) << ReadFile(dir / "stderr.txt");
  EXPECT_EQ(Trimmed(r.Snap(0)[24]), "Every slot can be filled; 1 theme entry kept");
  const auto filled = r.Snap(1);
  EXPECT_EQ(FramePart(filled[1], 6), "│C│A│T") << filled[1];
  EXPECT_EQ(FramePart(filled[3], 6), "│O│R│E") << filled[3];
  const std::string row3 = FramePart(filled[5], 6);  // WED, or WEE beside TEE
  ASSERT_TRUE(row3 == "│W│E│D" || row3 == "│W│E│E") << filled[5];
  const std::string word3 = row3 == "│W│E│D" ? "WED" : "WEE";
  const std::string other3 = row3 == "│W│E│D" ? "WEE" : "WED";
  EXPECT_EQ(Trimmed(filled[24]), "Filled: 6 words, lowest ORE 60; 1 theme entry kept");
  // CAT (10) first, row 25 with its score and slot; then the others in slot order.
  const auto weakest = r.Snap(2);
  EXPECT_EQ(ListPart(weakest[1]), "CAT");
  EXPECT_EQ(ListPart(weakest[2]), "ORE");
  EXPECT_EQ(ListPart(weakest[3]), word3);
  EXPECT_EQ(Trimmed(weakest[24]).substr(16), "CAT  score 10  1 across");
  EXPECT_EQ(FramePart(r.Snap(3)[5], 4), "→W│E") << r.Snap(3)[5];
  // Ctrl+D empties every cell of 5 across, crossing letters too; one Ctrl+Z brings them back.
  EXPECT_EQ(FramePart(r.Snap(4)[5], 6), "→ │ │ ") << r.Snap(4)[5];
  EXPECT_EQ(FramePart(r.Snap(4)[3], 6), "│O│R│E");
  EXPECT_EQ(FramePart(r.Snap(5)[5], 4), "→W│E") << r.Snap(5)[5];
  // The banned word is in the never-use list; the refill holds the other one.
  EXPECT_EQ(ReadFile(data.NeverUse()), word3 + "\n");
  EXPECT_EQ(Trimmed(r.Snap(6)[24]), word3 + " is on the never-use list: no fill places it again");
  EXPECT_EQ(FramePart(r.Snap(6)[5], 6), "→ │ │ ") << r.Snap(6)[5];
  const auto refilled = r.Snap(7);
  EXPECT_EQ(FramePart(refilled[5], 6),
            "→" + other3.substr(0, 1) + "│" + other3.substr(1, 1) + "│" + other3.substr(2, 1))
      << refilled[5];
  EXPECT_EQ(Trimmed(refilled[24]).substr(0, 7), "Filled:");
}

TEST(FillSteeringReplay, ShiftF9SetsTheMinimumForF2AndF9) {
  TempDir dir;
  DataFolder data(dir);
  Corner(dir);
  const std::string keys =
      "F<Down><Enter>SQ<Enter>"
      "<Shift+F9><snap><BkSp><BkSp>70<Enter><snap>"  // 0: 30 offered; 1: set to 70
      "<F2><snap><F9><snap>"                         // 2, 3: nothing scores 70
      "<Shift+F9><BkSp><BkSp>0<Enter><F9><snap>";    // 4: at 0 it fills
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0) << ReadFile(dir / "stderr.txt");
  EXPECT_EQ(Trimmed(r.Snap(0)[24]), "Minimum score for F9, F2, F12 and /, 0 to 100: 30");
  EXPECT_EQ(Trimmed(r.Snap(1)[24]), "Minimum score 70 for F9, F2, F12 and /");
  EXPECT_EQ(Trimmed(r.Snap(2)[24]), "6 slots are dead");
  EXPECT_EQ(Trimmed(r.Snap(3)[24]), "No fill: 1 across has no word; fills at minimum 10");
  EXPECT_EQ(Trimmed(r.Snap(4)[24]).substr(0, 16), "Filled: 6 words,");
}

// 1 across is AB..: the plain search lists ABCD and ABCE; ABCE leaves 2 down (E...) no word,
// so the viable words are ABCD alone, and Enter copies it.
TEST(FillSteeringReplay, ViableWordsLeaveOutAWordThatKillsACrossing) {
  TempDir dir;
  DataFolder data(dir);
  ScoredList(dir, 4, {{"abcd", 90}, {"abce", 80}, {"dxyz", 60}});
  WriteFile(dir / "VW.GRD", Lines({"    ++", "+++ ++", "+++ ++", "+++ ++", "++++++", "++++++"}));
  const std::string keys =
      "F<Down><Enter>VW<Enter>"
      "AB/<snap><Esc>"      // 0: the plain search
      "<F12><snap><Enter>"  // 1: the viable words
      "<snap>";             // 2: ABCD in the frame
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0) << ReadFile(dir / "stderr.txt");
  const auto plain = r.Snap(0);
  EXPECT_EQ(ListPart(plain[1]), "ABCD");
  EXPECT_EQ(ListPart(plain[2]), "ABCE");
  const auto viable = r.Snap(1);
  EXPECT_EQ(ListPart(viable[1]), "ABCD");
  EXPECT_EQ(ListPart(viable[2]), "");
  EXPECT_EQ(Trimmed(viable[24]).substr(16, 8), "score 90");
  EXPECT_EQ(FramePart(r.Snap(2)[1], 8), "→A│B│C│D") << r.Snap(2)[1];
}

// CAT typed in row 1 is a theme entry (under the minimum, kept as given). The fill puts COW or
// COB in column 1; Ctrl+N bans it and empties its cells but the C of CAT, Ctrl+D likewise, and
// the refill holds CAT whole and the other word.
TEST(FillSteeringReplay, CtrlNAndCtrlDSpareTheLettersOfThemeEntries) {
  TempDir dir;
  DataFolder data(dir);
  ScoredList(dir, 3,
             {{"are", 60},
              {"bed", 60},
              {"cat", 10},
              {"cob", 60},
              {"cow", 60},
              {"ore", 60},
              {"ted", 60},
              {"wed", 60}});
  WriteFile(dir / "SQ.GRD", Lines({"   +++", "   +++", "   +++", "++++++", "++++++", "++++++"}));
  const std::string keys =
      "F<Down><Enter>SQ<Enter>"
      "CAT<F9><snap>"                         // 0: filled
      "<Left><Left><Left>=<Ctrl+N>"           // column 1 banned
      "<snap><F9><snap>"                      // 1: emptied but for C; 2: refilled
      "<Ctrl+D><snap><Ctrl+Z><snap>"          // 3: emptied again but for C; 4: back
      "<Up><Up><Left><Left>=<Ctrl+D><snap>";  // 5: the theme entry itself, across
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0) << ReadFile(dir / "stderr.txt");
  const auto filled = r.Snap(0);
  const std::string row3 = FramePart(filled[5], 6);
  ASSERT_TRUE(row3 == "│W│E│D" || row3 == "│B│E│D") << filled[5];
  const std::string banned = row3 == "│W│E│D" ? "COW" : "COB";
  const std::string other = row3 == "│W│E│D" ? "│B│E│D" : "│W│E│D";
  const auto emptied = r.Snap(1);
  EXPECT_EQ(FramePart(emptied[1], 6), "│C│A│T") << emptied[1];
  EXPECT_EQ(FramePart(emptied[3], 6), "│ │R│E") << emptied[3];
  EXPECT_EQ(FramePart(emptied[5], 6), "│ │E│D") << emptied[5];
  EXPECT_EQ(Trimmed(emptied[24]),
            banned + " is on the never-use list; theme entries keep 1 letter");
  EXPECT_EQ(ReadFile(data.NeverUse()), banned + "\n");
  const auto refilled = r.Snap(2);
  EXPECT_EQ(FramePart(refilled[1], 6), "│C│A│T") << refilled[1];
  EXPECT_EQ(FramePart(refilled[3], 6), "│O│R│E") << refilled[3];
  EXPECT_EQ(FramePart(refilled[5], 6), other) << refilled[5];
  // ARE and TED, full since the first fill, are kept as they stand too.
  EXPECT_EQ(Trimmed(refilled[24]), "Filled: 6 words, lowest ORE 60; 3 theme entries kept");
  const auto again = r.Snap(3);
  EXPECT_EQ(FramePart(again[1], 6), "│C│A│T") << again[1];
  EXPECT_EQ(FramePart(again[5], 6), "│ │E│D") << again[5];
  EXPECT_EQ(Trimmed(again[24]), "Ctrl+D: theme entries keep 1 letter");
  EXPECT_EQ(FramePart(r.Snap(4)[5], 6), other) << r.Snap(4)[5];
  // Its crossings were placed by the fill: the theme entry's own cells all go.
  EXPECT_EQ(FramePart(r.Snap(5)[1], 6), "→ │ │ ") << r.Snap(5)[1];
}

// The fill's letters are kept in the side file: a frame filled, saved and opened again still
// tells them from the setter's, so Ctrl+D empties a word of the fill whole.
TEST(FillSteeringReplay, TheFillsLettersAreKnownAfterASaveAndAnotherVisit) {
  TempDir dir;
  DataFolder data(dir);
  Corner(dir);
  ASSERT_EQ(Replay(dir, "F<Down><Enter>SQ<Enter>CAT<F9><F7>SQ<Enter><Esc>Y<Esc>X").status, 0)
      << ReadFile(dir / "stderr.txt");
  ASSERT_TRUE(fs::exists(dir / "SQ.GRX"));
  const puzzle::Puzzle side = puzzle::DecodeSideFile(ReadFile(dir / "SQ.GRX"));
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(side.grid.FillPlaced(r, c), r > 1) << r << "," << c;
  ReplayRun again = Replay(dir, "F<Down><Enter>SQ<Enter><Down><Down><Ctrl+D><snap>");
  ASSERT_EQ(again.status, 0) << ReadFile(dir / "stderr.txt");
  const auto emptied = again.Snap(0);
  // Row 3 and its crossings are the fill's: all three letters go; CAT stays.
  EXPECT_EQ(FramePart(emptied[1], 6), "│C│A│T") << emptied[1];
  EXPECT_EQ(FramePart(emptied[5], 6), "→ │ │ ") << emptied[5];
}

// The slot search follows the minimum of Shift+F9: ABCE (20) leaves the window, and ABCD, stored
// twice (the second as a foreign word), shows once; row 25 gives the score. Without a minimum
// chosen, the window lists every stored word, as it always did.
TEST(FillSteeringReplay, TheSlotSearchFollowsTheSettersMinimum) {
  TempDir dir;
  DataFolder data(dir);
  ScoredList(dir, 4, {{"abcd", 90}, {"abCd", 80}, {"abce", 20}, {"abcf", 60}});
  WriteFile(dir / "SS.GRD", Lines({"    ++", "++++++", "++++++", "++++++", "++++++", "++++++"}));
  const std::string keys =
      "F<Down><Enter>SS<Enter>"
      "AB/<snap><Esc>"                                           // 0: every stored word
      "<Shift+F9><BkSp><BkSp>50<Enter>/<snap><Down><snap><Esc>"  // 1, 2: at 50
      "<Shift+F9><BkSp><BkSp>95<Enter>/<snap>";                  // 3: none scores 95
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0) << ReadFile(dir / "stderr.txt");
  const auto plain = r.Snap(0);
  const std::vector<std::string> all = {"ABCD", "ABCD", "ABCE", "ABCF"};
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(ListPart(plain[1 + i]), all[i]) << i;
  const auto steered = r.Snap(1);
  EXPECT_EQ(ListPart(steered[1]), "ABCD");
  EXPECT_EQ(ListPart(steered[2]), "ABCF");
  EXPECT_EQ(ListPart(steered[3]), "");
  EXPECT_EQ(Trimmed(Cols(steered[24], 48, 71)), "score 90, minimum 50");
  EXPECT_EQ(Trimmed(Cols(r.Snap(2)[24], 48, 71)), "score 60, minimum 50");
  EXPECT_EQ(Trimmed(Cols(r.Snap(3)[23], 2, 32)), " No word scores 95 or more");
}

// F2 follows the fill's stem rule: with COIN typed, a slot where only COINS fits is dead, and
// COINS typed beside COIN is named on row 25 (both kept, as theme entries are).
TEST(FillSteeringReplay, F2FollowsTheStemRule) {
  TempDir dir;
  DataFolder data(dir);
  ScoredList(dir, 4, {{"coin", 60}});
  ScoredList(dir, 5, {{"coins", 60}});
  WriteFile(dir / "KN.GRD", Lines({"    ++", "++++++", "     +", "++++++", "++++++", "++++++"}));
  const std::string keys =
      "F<Down><Enter>KN<Enter>"
      "COIN<F2><snap>"                                        // 0: row 3 has only COINS
      "<Down><Down><Left><Left><Left><Left>COINS<F2><snap>";  // 1: both written
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0) << ReadFile(dir / "stderr.txt");
  EXPECT_EQ(Trimmed(r.Snap(0)[24]), "1 slot is dead; 1 theme entry kept");
  EXPECT_EQ(Trimmed(r.Snap(1)[24]),
            "Every slot can be filled; 2 theme entries kept; same stem: COIN, COINS");
}

}  // namespace
}  // namespace gridel::test
