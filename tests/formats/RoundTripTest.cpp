// Puzzles saved by the frame program go out as ipuz and Across Lite and come back in as the
// same bytes; the files written pass checkers of their formats and an outside .puz reader.
#include "formats/FormatCheckers.h"
#include "formats/FormatsFixture.h"
#include "frame/StartDialog.h"
#include "puzzle/SideFile.h"

namespace gridel::test {
namespace {

using nlohmann::json;

// HTML text as it must be escaped: every "<", and "&" where a name or number follows.
std::string Escaped(std::string s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool named =
        i + 1 < s.size() && (std::isalnum(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '#');
    out += s[i] == '&' && named ? "&amp;" : s[i] == '<' ? "&lt;" : std::string(1, s[i]);
  }
  return out;
}

class RoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(RoundTrip, IpuzAndAcrossLiteBringBackTheSameFiles) {
  World w;
  const SavedPuzzle s = SaveWithClues(w, "XW", GetParam());
  ASSERT_FALSE(s.puz.empty());
  const std::string work = w.work().string();
  for (const auto& [format, file] : {std::pair{"ipuz", "XW.ipuz"}, {"puz", "XW-al.puz"}}) {
    SCOPED_TRACE(format);
    const VerbRun out = Verb({"export", "XW", "--to", format, "--dir", work, "--author",
                              "A. Setter", "--copyright", "(c) 2026", "--notes", "Notes here"});
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.err, "");
    TempDir back;
    const VerbRun in = Verb({"import", (w.work() / file).string(), "--dir", back.path().string()});
    ASSERT_EQ(in.status, 0) << in.err;
    EXPECT_EQ(in.err, "");
    // The credits come back in the side file, beside the same two files.
    EXPECT_EQ(Entries(back.path()), (std::vector<std::string>{"XW.GRD", "XW.GRX", "XW.PUZ"}));
    EXPECT_EQ(ReadFile(back / "XW.GRD"), s.grd);
    EXPECT_EQ(ReadFile(back / "XW.PUZ"), s.puz);
    const puzzle::Puzzle side = puzzle::DecodeSideFile(ReadFile(back / "XW.GRX"));
    EXPECT_EQ(side.credits, (puzzle::Credits{"XW", "A. Setter", "(c) 2026", "Notes here"}));
  }

  const std::string ipuz = ReadFile(w.work() / "XW.ipuz");
  EXPECT_EQ(IpuzProblems(ipuz), "");
  const json doc = json::parse(ipuz);
  EXPECT_EQ(doc["title"], "XW");
  EXPECT_EQ(doc["author"], "A. Setter");
  EXPECT_EQ(doc["copyright"], "(c) 2026");
  EXPECT_EQ(doc["notes"], "Notes here");
  std::vector<std::string> texts;
  for (const char* dir : {"Across", "Down"})
    for (const json& c : doc["clues"][dir]) texts.push_back(c["clue"]);
  ASSERT_EQ(texts.size(), s.clues.size());
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], Escaped(s.clues[i])) << i;
  for (size_t r = 0; r < s.grid.size(); ++r)
    for (size_t c = 0; c < s.grid.size(); ++c)
      EXPECT_EQ(doc["solution"][r][c], s.grid[r][c] == '+' ? "#" : std::string(1, s.grid[r][c]));

  EXPECT_EQ(PuzChecksumProblems(ReadFile(w.work() / "XW-al.puz")), "");
}

INSTANTIATE_TEST_SUITE_P(Sides, RoundTrip, ::testing::Values(6, 9, 11, 13));

// The checkers themselves catch a wrong file.
TEST(FormatCheckers, CatchBrokenFiles) {
  World w;
  SaveWithClues(w, "XW", 6);
  ASSERT_EQ(Verb({"export", "XW", "--to", "puz", "--dir", w.work().string()}).status, 0);
  ASSERT_EQ(Verb({"export", "XW", "--to", "ipuz", "--dir", w.work().string()}).status, 0);
  std::string puz = ReadFile(w.work() / "XW-al.puz");
  ASSERT_EQ(PuzChecksumProblems(puz), "");
  puz[0x34] = 'Q';  // a solution letter
  EXPECT_NE(PuzChecksumProblems(puz).find("overall"), std::string::npos);
  json doc = json::parse(ReadFile(w.work() / "XW.ipuz"));
  doc["puzzle"][0][1] = 7;
  EXPECT_NE(IpuzProblems(doc.dump()), "");
  doc = json::parse(ReadFile(w.work() / "XW.ipuz"));
  doc["clues"]["Down"][0]["enumeration"] = "9";
  EXPECT_NE(IpuzProblems(doc.dump()), "");
}

// An independent reader: the npm package puzjs, installed by build.sh into the build folder.
TEST(AcrossLite, PuzjsReadsTheExport) {
  const fs::path module = fs::path(GRIDEL_NPM_DIR) / "node_modules" / "puzjs";
  ASSERT_TRUE(fs::exists(module / "package.json"))
      << "puzjs is not installed in " << GRIDEL_NPM_DIR << " (./build.sh test installs it)";
  ASSERT_NE(ShellOutput("command -v node"), "") << "node is not installed";
  for (int side : {6, 9, 11}) {
    SCOPED_TRACE(side);
    World w;
    const SavedPuzzle s = SaveWithClues(w, "XW", side);
    ASSERT_EQ(Verb({"export", "XW", "--to", "puz", "--dir", w.work().string(), "--title",
                    "Caf\xC3\xA9 puzzle", "--author", "A. Setter", "--copyright", "(c) 2026"})
                  .status,
              0);
    const fs::path script = w.root / "read.js", result = w.root / "result.json";
    WriteFile(script,
              "const puz = require(process.argv[2]);\n"
              "const fs = require('fs');\n"
              "const d = puz.decode(fs.readFileSync(process.argv[3]));\n"
              "fs.writeFileSync(process.argv[4], JSON.stringify(d));\n");
    ShellOutput("node " + ShellQuoted(script.string()) + " " + ShellQuoted(module.string()) + " " +
                ShellQuoted((w.work() / "XW-al.puz").string()) + " " +
                ShellQuoted(result.string()) + " 2>&1");
    ASSERT_TRUE(fs::exists(result)) << "node could not read the file";
    const json d = json::parse(ReadFile(result));
    ASSERT_EQ(d["grid"].size(), s.grid.size());
    for (size_t r = 0; r < s.grid.size(); ++r)
      for (size_t c = 0; c < s.grid.size(); ++c)
        EXPECT_EQ(d["grid"][r][c], s.grid[r][c] == '+' ? "." : std::string(1, s.grid[r][c]));
    // ISO-8859-1 in the file, read back as the same characters.
    EXPECT_EQ(d["meta"]["title"], "Caf\xC3\xA9 puzzle");
    EXPECT_EQ(d["meta"]["author"], "A. Setter");
    EXPECT_EQ(d["meta"]["copyright"], "(c) 2026");
    // The clues by number, as the frame program's clue list has them.
    size_t i = 0;
    const std::vector<std::string> lines = [&] {
      std::vector<std::string> l;
      std::string line;
      for (char ch : s.puz) {
        if (ch == '\n') {
          l.push_back(line.substr(0, line.size() - 1));
          line.clear();
        } else {
          line += ch;
        }
      }
      return l;
    }();
    std::string dir = "across";
    for (size_t k = s.grid.size(); k < lines.size(); ++k) {
      const std::string& line = lines[k];
      if (line[0] == ' ') {
        dir = line.find("DOWN") != std::string::npos ? "down" : "across";
        continue;
      }
      const int number = std::stoi(line);
      EXPECT_EQ(d["clues"][dir][number], s.clues[i]) << dir << " " << number;
      ++i;
    }
    EXPECT_EQ(i, s.clues.size());
  }
}

}  // namespace
}  // namespace gridel::test

namespace gridel::test {
namespace {

// The README's sample is a puzzle as the frame program writes it: opened (its clues, then its
// frame) and saved under another name, it gives the same bytes; exported and imported too.
TEST(Sample, IsAsTheFrameProgramSavesIt) {
  World w("OUT<Enter>");
  const fs::path examples = fs::path(GRIDEL_SOURCE_DIR) / "docs" / "examples";
  const std::string grd = ReadFile(examples / "SAMPLE.GRD"),
                    puz = ReadFile(examples / "SAMPLE.PUZ");
  WriteFile(w.work() / "SAMPLE.GRD", grd);
  WriteFile(w.work() / "SAMPLE.PUZ", puz);
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  w.g.FileName = "SAMPLE.PUZ";
  ASSERT_FALSE(w.Run([&] { ReadFrameFile(w.g, true); }));
  w.g.FileName = "SAMPLE.GRD";
  ASSERT_FALSE(w.Run([&] { ReadFrameFile(w.g, false); }));
  ASSERT_EQ(w.g.Frame.FrameSize, 9);
  ASSERT_FALSE(w.Run([&] {
    int mode = SaveMode;
    SaveOrPrintFrame(w.g, mode);
  }));
  EXPECT_EQ(ReadFile(w.work() / "OUT.GRD"), grd);
  EXPECT_EQ(ReadFile(w.work() / "OUT.PUZ"), puz);
  ASSERT_EQ(Verb({"export", "SAMPLE", "--to", "ipuz", "--dir", w.work().string()}).status, 0);
  TempDir back;
  ASSERT_EQ(
      Verb({"import", (w.work() / "SAMPLE.ipuz").string(), "--dir", back.path().string()}).status,
      0);
  EXPECT_EQ(ReadFile(back / "SAMPLE.GRD"), grd);
  EXPECT_EQ(ReadFile(back / "SAMPLE.PUZ"), puz);
}

}  // namespace
}  // namespace gridel::test
