// The help screens' second page: F1 again (or PgDn) on either help screen shows every key the
// key table labels, the frame sizes and the word lengths; another key on it goes back. The
// first pages keep their text, and the help of a lattice frame its status line.
#include "frame/AddedKeysPage.h"
#include "frame/FrameFixture.h"
#include "frame/FrameKeys.h"
#include "shell/MainMenu.h"

namespace gridel::test {
namespace {

// Columns 2 to 79 of rows 2 to 21, one line of text for each screen row with trailing blanks cut,
// so a search can stop at the newline that ends a row.
std::string Body(const Screen& s) {
  std::string text;
  for (int row = 2; row <= 21; ++row) text += RTrim(s.Text(row, 2, 78)) + "\n";
  return text;
}

// A failed ASSERT here returns from this helper only; the calling test records the failure and
// goes on.
void ExpectAddedKeysPage(const Screen& s, const std::string& where) {
  EXPECT_EQ(s.Text(1, 32, 21), " GRIDEL: what is new ") << where;
  const std::string body = Body(s);
  int labelled = 0;
  for (const FrameKey& k : FrameKeys()) {
    if (k.label.empty()) continue;
    ++labelled;
    // The angle brackets make the match exact: a label that merely begins another one is not found
    // inside it.
    const size_t at = body.find("<" + std::string(k.label) + ">");
    ASSERT_NE(at, std::string::npos) << where << ": " << k.label << "\n" << body;
    // Cut at the row's end, so the help must stand on the same row as its label, not just
    // somewhere on the page.
    const std::string line = body.substr(at, body.find('\n', at) - at);
    EXPECT_NE(line.find(k.help), std::string::npos) << where << ": " << line;
  }
  // Keeps the loop above from passing on a table that has lost its labels.
  EXPECT_GE(labelled, 5);
  const std::string most = std::to_string(kFrameSizeMax);
  EXPECT_NE(body.find("Frames: 6 x 6 to " + most + " x " + most), std::string::npos) << body;
  EXPECT_NE(body.find("gridel new NAME --size " + most), std::string::npos) << body;
  EXPECT_NE(body.find("Word lists: 3 to 15 letters"), std::string::npos) << body;
  for (const std::string& line : AddedKeysPage()) EXPECT_LE(line.size(), 78u) << line;
  EXPECT_EQ(RTrim(s.RowBytes(25)), " hit any key to continue") << where;
}

// Fifteen rows of 15 blanks, each ended by CR LF: 15 x 17 = 255 bytes.
std::string BigFrameFile() {
  std::string bytes;
  for (int r = 0; r < 15; ++r) bytes += std::string(15, ' ') + "\r\n";
  return bytes;
}

TEST(HelpPages, F1AgainOrPgDnShowsWhatIsNew) {
  const std::string aside(kAddedKeysAside);
  const struct {
    std::string where, keys;
    // For the 15 x 15 frame the status is 24 characters of prompt, then blanks, then the aside,
    // ending at character 79.
    std::string firstTitle, status;  // of the first page
  } cases[] = {
      {"9 x 9 frame, F1", "9<F1><snap><F1><snap>x<snap>", "    KM-818 Frame   ",
       " hit any key to continue"},
      {"9 x 9 frame, PgDn", "9<F1><snap><PgDn><snap>x<snap>", "    KM-818 Frame   ",
       " hit any key to continue"},
      {"15 x 15 frame", "<Down><Enter>big<Enter><F1><snap><F1><snap>x<snap>", "    KM-818 Frame   ",
       " hit any key to continue" + std::string(79 - 24 - aside.size(), ' ') + aside},
  };
  for (const auto& c : cases) {
    // The file is written before the editor starts; only the keys that type "big" open it.
    EditorRun run(c.keys, [](World& w) { WriteFile(w.work() / "BIG.GRD", BigFrameFile()); });
    ASSERT_TRUE(run.exhausted) << c.where;
    const auto& snaps = run.w.snaps;
    ASSERT_GE(snaps.size(), 3u) << c.where;
    EXPECT_EQ(snaps[0].Text(1, 32, 19), c.firstTitle) << c.where;
    EXPECT_EQ(RTrim(snaps[0].RowBytes(25)), c.status) << c.where;
    ExpectAddedKeysPage(snaps[1], c.where);
    EXPECT_TRUE(snaps[2].CharAt(1, 34) >= 33) << c.where << ": the frame again";
  }
}

TEST(HelpPages, TheMainHelpSaysSoOnItsFirstLineAndShowsThePageToo) {
  World w("<F1><snap><F1><snap>z<snap>");
  w.Run([&] { RunProgram(w.g); });
  // Each <snap> adds one entry, so three must exist before they are indexed below.
  ASSERT_GE(w.snaps.size(), 3u);
  EXPECT_NE(w.snaps[0].Text(2, 2, 78).find("<F1> again"), std::string::npos);
  EXPECT_EQ(RTrim(w.snaps[0].RowBytes(25)), " hit any key to continue");
  ExpectAddedKeysPage(w.snaps[1], "main menu");
  EXPECT_NE(w.snaps[2].RowBytes(9).find("<1> = One word program"), std::string::npos);
}

}  // namespace
}  // namespace gridel::test
