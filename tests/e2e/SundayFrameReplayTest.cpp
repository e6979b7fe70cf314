// The built binary on a 21 x 21 frame: begun with gridel new, its blocks typed, filled with F9
// from the bundled vocabulary, clued (numbers past 99, more than 128 clue lines), saved, printed
// in 80 columns and exported.
#include "cli/CliFixture.h"
#include "frame/FrameFixture.h"
#include "puzzle/Numbering.h"

namespace gridel::test {
namespace {

constexpr int kSide = 21;

// Blocks in diagonals: every open cell lies in a word of three or four letters.
bool SundayBlock(int r, int c) {
  return (r + 2 * c) % 5 == 3;
}

std::string SundayKeys(int words) {
  std::string keys = "F<Down><Enter>sunday<Enter><snap>";
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) keys += SundayBlock(r, c) ? "<Enter>" : "<Right>";
    keys += "<Down>";
    for (int c = 1; c < kSide; ++c) keys += "<Left>";
  }
  keys += "<F9><snap><F7>sunday<Enter>";
  for (int i = 1; i <= words; ++i) keys += "c" + std::to_string(i) + "<Enter>";
  keys += "<F7><Shift+F7>N<Esc>X";
  return keys;
}

TEST(SundayFrameReplay, TypedFilledCluedSavedPrintedAndExported) {
  TempDir dir;
  ASSERT_EQ(RunGridel(dir, {"new", "sunday", "--size", "21"}).status, 0);
  fs::create_directories(dir / "words");
  for (const auto& f : fs::directory_iterator(fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists"))
    fs::copy_file(f.path(), dir / "words" / f.path().filename());
  const puzzle::Numbering words =
      puzzle::NumberSlots(kSide, kSide, [](int r, int c) { return SundayBlock(r, c); });
  const int count = static_cast<int>(words.across.size() + words.down.size());
  ASSERT_GT(words.highest, 99);
  ASSERT_GT(count + 2, 128);
  ReplayRun r = Replay(dir, SundayKeys(count));
  ASSERT_EQ(r.status, 0);

  // The compact drawing: 21 rows between borders in rows 1 to 23, columns 34 to 76.
  auto empty = r.Snap(0);
  ASSERT_EQ(empty.size(), 25u);
  std::string top = "┌";
  for (int i = 0; i < 2 * kSide - 1; ++i) top += "─";
  EXPECT_NE(empty[0].find(top + "┐"), std::string::npos);
  EXPECT_NE(empty[22].find("└"), std::string::npos);
  EXPECT_EQ(r.Snap(1)[24].substr(0, 8), "Filled: ");

  // Every cell a letter or a block, the blocks where they were typed.
  const std::string grd = ReadFile(dir / "SUNDAY.GRD");
  ASSERT_EQ(grd.size(), static_cast<size_t>(kSide * (kSide + 2)));
  for (int row = 1; row <= kSide; ++row)
    for (int c = 1; c <= kSide; ++c) {
      const char ch = grd[static_cast<size_t>((row - 1) * (kSide + 2) + c - 1)];
      EXPECT_EQ(ch == '+', SundayBlock(row, c)) << row << "," << c;
      EXPECT_TRUE(ch == '+' || (ch >= 'A' && ch <= 'Z')) << row << "," << c;
    }

  // Every word has its clue, numbers past 99 laid out as "100 text".
  const std::string puz = ReadFile(dir / "SUNDAY.PUZ");  // spelled as the frame file
  const puzzle::Slot& lastDown = words.down.back();
  EXPECT_NE(
      puz.find("\r\n" + std::to_string(lastDown.number) + " c" + std::to_string(count) + "\r\n"),
      std::string::npos);
  EXPECT_NE(puz.find("      DOWN\r\n1   c" + std::to_string(words.across.size() + 1) + "\r\n"),
            std::string::npos);

  // The printed lattice fits 80 columns and shows the three-digit numbers.
  const std::string printed = ReadFile(dir / "printer.out");
  size_t widest = 0;
  for (size_t at = 0, e; at < printed.size(); at = e + 2) {
    e = printed.find("\r\n", at);
    if (e == std::string::npos) e = printed.size();
    widest = std::max(widest, e - at);
  }
  EXPECT_LE(widest, 80u);
  EXPECT_NE(printed.find(std::to_string(words.highest)), std::string::npos);
  EXPECT_NE(printed.find("c" + std::to_string(count)), std::string::npos);

  // Exported: the ipuz holds all 21 rows and the last clue.
  for (const std::string format : {"ipuz", "puz", "pdf"}) {
    const CliRun e = RunGridel(dir, {"export", "sunday", "--to", format});
    EXPECT_EQ(e.status, 0) << format << ": " << (e.err.empty() ? "" : e.err[0]);
  }
  const std::string ipuz = ReadFile(dir / "SUNDAY.ipuz");
  EXPECT_NE(ipuz.find("\"c" + std::to_string(count) + "\""), std::string::npos);
  EXPECT_NE(ipuz.find("\"width\": 21"), std::string::npos);

  // Imported again, each export gives back the same two files.
  const std::string back[][2] = {{"SUNDAY.ipuz", "back1"}, {"SUNDAY-al.puz", "back2"}};
  for (const auto& [file, name] : back) {
    const CliRun i = RunGridel(dir, {"import", file, "--name", name});
    ASSERT_EQ(i.status, 0) << file << ": " << (i.err.empty() ? "" : i.err[0]);
    EXPECT_EQ(ReadFile(dir / (name + ".GRD")), grd) << file;
    EXPECT_EQ(ReadFile(dir / (name + ".PUZ")), puz) << file;
  }
}

}  // namespace
}  // namespace gridel::test
