// The built binary: a 15 x 15 puzzle clued, left, opened again with "Edit old frame", its clues
// edited with F8 (one made longer than the 48 characters a puzzle file holds), an answer changed
// and saved (the stale clues named), its credits set with gridel info, exported and imported
// back with every clue whole, the credits and the circles.
#include "cli/CliFixture.h"
#include "cli/PuzzleFiles.h"
#include "frame/FrameFixture.h"
#include "puzzle/SideFile.h"

namespace gridel::test {
namespace {

puzzle::Puzzle SideFileOf(const TempDir& dir, const std::string& name) {
  const auto path = FindCaseless(dir.path(), name + ".GRX");
  if (!path) {
    ADD_FAILURE() << "no side file " << name << ".GRX";
    return {};
  }
  return puzzle::DecodeSideFile(ReadFile(*path));
}

const std::string kLong = "A clue long enough that the puzzle file cannot hold all of it, 71 chars";

TEST(ClueSurvivalReplay, CluesSurviveEditingExportAndImport) {
  TempDir dir;
  ASSERT_EQ(RunGridel(dir, {"new", "xw", "--size", "15"}).status, 0);
  std::string keys = "F<Down><Enter>xw<Enter>";
  for (int r = 0; r < 15; ++r) keys += RowText(r) + "<Down><Home>";
  keys += "<F7>xw<Enter>";
  for (int i = 1; i <= 30; ++i) keys += "c" + std::to_string(i) + "<Enter>";
  keys += "<F7><Esc>X";
  ASSERT_EQ(Replay(dir, keys).status, 0);
  ASSERT_EQ(RunGridel(dir, {"info", "xw", "--title", "Shifted", "--author", "Ann Setter",
                            "--copyright", "(c) 2026 A. S.", "--notes", "Made for a test"})
                .status,
            0);

  // Edit old frame brings the clues: F8 opens them as they stand, the first one is made long
  // (the line scrolls) and F7 saves at once. Then an answer changes: the save names the clues.
  keys = "F<Down><Enter>xw<Enter><F4><Down><F4><F4><F8>" + kLong +
         "<snap><F7>xw<Enter><Up>Z<F7>xw<Enter><snap>x<F8><snap>x<F7><Enter><Esc>X";
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0);
  const auto editing = r.Snap(0);
  ASSERT_EQ(editing.size(), 25u);
  EXPECT_NE(editing[2].find(kLong.substr(kLong.size() - 40)), std::string::npos) << editing[2];
  // Each clue has its number and word beside it, as in the editor a first save opens.
  EXPECT_NE(editing[2].substr(0, 20).find("1  "), std::string::npos) << editing[2];
  // The names and the key prompt fill row 25 to its last column, with no room for a full stop.
  EXPECT_EQ(r.Snap(1)[24],
            "2 clues were written for other answers: 1 across, 1 down hit any key to continue");

  const puzzle::Puzzle saved = SideFileOf(dir, "xw");
  EXPECT_EQ(saved.credits.title, "Shifted");
  // F4 circled (1, 1), and (2, 1) twice: on and off again.
  EXPECT_TRUE(saved.grid.Circled(1, 1));
  EXPECT_FALSE(saved.grid.Circled(2, 1));
  ASSERT_EQ(saved.across.size(), 15u);
  EXPECT_EQ(saved.across[0].text, kLong);
  EXPECT_EQ(saved.across[1].text, "c2");

  const CliRun stale = RunGridel(dir, {"export", "xw", "--to", "ipuz", "--strict"});
  EXPECT_EQ(stale.status, 2);
  const CliRun e = RunGridel(dir, {"export", "xw", "--to", "ipuz"});
  ASSERT_EQ(e.status, 0);
  ASSERT_FALSE(e.err.empty());
  EXPECT_NE(e.err[0].find("2 clues were written for other answers"), std::string::npos);
  const auto ipuz = FindCaseless(dir.path(), "xw.ipuz");
  ASSERT_TRUE(ipuz);
  ASSERT_EQ(RunGridel(dir, {"import", ipuz->string(), "--name", "back"}).status, 0);
  const puzzle::Puzzle back = SideFileOf(dir, "back");
  EXPECT_EQ(back.credits, saved.credits);
  EXPECT_TRUE(back.grid.Circled(1, 1));
  ASSERT_EQ(back.across.size(), saved.across.size());
  ASSERT_EQ(back.down.size(), saved.down.size());
  for (size_t i = 0; i < saved.across.size(); ++i)
    EXPECT_EQ(back.across[i].text, saved.across[i].text);
  for (size_t i = 0; i < saved.down.size(); ++i) EXPECT_EQ(back.down[i].text, saved.down[i].text);
  const CliRun info = RunGridel(dir, {"info", "back"});
  ASSERT_EQ(info.status, 0);
  ASSERT_GE(info.out.size(), 2u);
  EXPECT_EQ(info.out[1], "Author: Ann Setter");
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The save's message on row 25: "1 clue was" for one, and as many whole names as leave room
// for the key prompt, " ..." for the rest.
TEST(ClueSurvivalReplay, TheSaveNamesStaleCluesWithinRowTwentyFive) {
  const std::string blocks5 = "<Enter><Enter><Enter><Enter><Enter>";
  // 6 x 6: 1 and 2 across (rows 1 and 3), 1 down; the other cells of rows 1 and 3 are in
  // their across words only.
  const std::string six = "F6ABCDEF<Down><Home>M" + blocks5 + "<Down><Home>GHIJKL<Down><Home>N" +
                          blocks5 + "<Down><Home>O" + blocks5 + "<Down><Home>P" + blocks5 +
                          "<F7>xw<Enter>Top<Enter>Middle<Enter>Left<Enter><F7><Esc>X";
  std::string fifteen = "F<Down><Enter>xw<Enter>";
  for (int r = 0; r < 15; ++r) fifteen += RowText(r) + "<Down><Home>";
  fifteen += "<F7>xw<Enter>";
  for (int i = 1; i <= 30; ++i) fifteen += "c" + std::to_string(i) + "<Enter>";
  fifteen += "<F7><Esc>X";
  const struct {
    const char* what;
    int side;
    std::string setup, edit;
    std::vector<std::string> rows;  // row 25 at each snapshot
  } cases[] = {
      {"one clue, then two",
       6,
       six,
       "<Right>Z<F7>xw<Enter><snap>x<Down><Down><Left>Z<F7>xw<Enter><snap>x",
       {"1 clue was written for other answers: 1 across. hit any key to continue",
        "2 clues were written for other answers: 1 across ... hit any key to continue"}},
      // Row 2 retyped: its across word and all 15 down words.
      {"sixteen clues",
       15,
       fifteen,
       "<Down>ZZZZZZZZZZZZZZZ<F7>xw<Enter><snap>x",
       {"16 clues were written for other answers: 16 across ... hit any key to continue"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.side == 15) {
      ASSERT_EQ(RunGridel(dir, {"new", "xw", "--size", "15"}).status, 0);
    }
    ASSERT_EQ(Replay(dir, c.setup).status, 0);
    const ReplayRun r = Replay(dir, "F<Down><Enter>xw<Enter>" + c.edit + "<Esc>X");
    ASSERT_EQ(r.status, 0);
    for (size_t k = 0; k < c.rows.size(); ++k) {
      const std::vector<std::string> snap = r.Snap(static_cast<int>(k));
      ASSERT_EQ(snap.size(), 25u) << k;
      EXPECT_EQ(Trimmed(snap[24]), c.rows[k]) << k;
    }
  }
}

}  // namespace
}  // namespace gridel::test
