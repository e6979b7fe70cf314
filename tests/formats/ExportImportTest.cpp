// The export and import verbs: default names, what they refuse (each refusal leaves the
// directory as it was), the name clash of NAME.PUZ and an Across Lite NAME.puz, and clues cut
// to the clue editor's width.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "formats/AcrossLite.h"
#include "formats/FormatCheckers.h"
#include "formats/FormatsFixture.h"
#include "puzzle/SideFile.h"

namespace gridel::test {
namespace {

using nlohmann::json;

struct Saved {
  World w;
  SavedPuzzle s;
  explicit Saved(int side = 6) : s(SaveWithClues(w, "XW", side)) {}
  std::string dir() const { return w.work().string(); }
  fs::path operator/(const std::string& name) const { return w.work() / name; }
};

// A refusal: exit status 2, one line that says what, and the directory as it was.
void ExpectRefused(const fs::path& dir, const std::vector<std::string>& args,
                   const std::string& says) {
  std::map<std::string, std::string> before;
  for (const auto& name : Entries(dir)) before[name] = ReadFile(dir / name);
  const VerbRun r = Verb(args);
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  std::map<std::string, std::string> after;
  for (const auto& name : Entries(dir)) after[name] = ReadFile(dir / name);
  EXPECT_EQ(after, before) << "something was written";
}

TEST(Export, WritesEachFormatUnderItsDefaultName) {
  Saved p;
  for (const char* to : {"ipuz", "puz", "pdf", "svg"})
    EXPECT_EQ(Verb({"export", "xw", "--to", to, "--dir", p.dir()}).status, 0) << to;
  EXPECT_EQ(Entries(p.w.work()), (std::vector<std::string>{"XW-al.puz", "XW.GRD", "XW.PUZ",
                                                           "XW.ipuz", "XW.pdf", "XW.svg"}));
  EXPECT_EQ(ReadFile(p / "XW.pdf").substr(0, 5), "%PDF-");
  EXPECT_NE(ReadFile(p / "XW.svg").find("<svg"), std::string::npos);
  // NAME may be given with a directory and either extension; - writes to standard output.
  const VerbRun r = Verb({"export", (p / "xw.grd").string(), "--to", "ipuz", "-o", "-"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, ReadFile(p / "XW.ipuz"));
}

TEST(Export, RefusesFramesAndClueListsThatDoNotFit) {
  struct Case {
    const char* what;
    std::function<void(Saved&)> spoil;
    const char* says;
  };
  auto replaceLine = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const std::vector<Case> cases = {
      {"an open cell",
       [](Saved& p) {
         std::string grd = p.s.grd;
         grd[8 + 2] = ' ';  // row 2, column 3
         WriteFile(p / "XW.GRD", grd);
       },
       "XW.GRD cell (2, 3) is open: the frame is not complete"},
      {"no puzzle file", [](Saved& p) { fs::remove(p / "XW.PUZ"); }, "cannot read the puzzle file"},
      {"no frame file", [](Saved& p) { fs::remove(p / "XW.GRD"); }, "cannot read the frame file"},
      {"a clue list cut short",
       [](Saved& p) {
         const std::string puz = p.s.puz;
         WriteFile(p / "XW.PUZ", puz.substr(0, puz.find("      DOWN") + 12 + 5));
       },
       "ends before the clue of 2 Down"},
      {"no clue list", [](Saved& p) { WriteFile(p / "XW.PUZ", p.s.puz.substr(0, 6 * 8)); },
       "no clue list"},
      {"a clue for another number",
       [&](Saved& p) { WriteFile(p / "XW.PUZ", replaceLine(p.s.puz, "\r\n4   ", "\r\n5   ")); },
       "line 9: the clue of 4 Across expected"},
      {"a clue line too many", [](Saved& p) { WriteFile(p / "XW.PUZ", p.s.puz + "99  More\r\n"); },
       "a clue line after the last word"},
      {"a block in one file only",
       [](Saved& p) {
         std::string puz = p.s.puz;
         puz[0] = '+';
         WriteFile(p / "XW.PUZ", puz);
       },
       "XW.PUZ cell (1, 1) is a block, open in XW.GRD"},
      {"a row too short",
       [&](Saved& p) { WriteFile(p / "XW.GRD", p.s.grd.substr(0, 8) + p.s.grd.substr(9)); },
       "XW.GRD line 2: a frame row of 5 cells, not 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Saved p;
    c.spoil(p);
    for (const char* to : {"ipuz", "puz", "pdf"})
      ExpectRefused(p.w.work(), {"export", "XW", "--to", to, "--dir", p.dir()}, c.says);
  }
}

TEST(Export, PageOptionsAreForPagesAndNamedValues) {
  Saved p;
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--to", "ipuz", "--paper", "a4"}, "--paper is for pdf and svg"},
      {{"--to", "puz", "--enumerations", "never"}, "--enumerations is for pdf and svg"},
      {{"--to", "pdf", "--paper", "a3"}, "--paper a3: the papers are a4 and letter"},
      {{"--to", "pdf", "--paper", "default"}, "the papers are a4 and letter"},
      {{"--to", "svg", "--enumerations", "some"}, "choose auto, always or never"},
  };
  for (const auto& [options, says] : cases) {
    std::vector<std::string> args = {"export", "XW", "--dir", p.dir()};
    args.insert(args.end(), options.begin(), options.end());
    ExpectRefused(p.w.work(), args, says);
  }
}

TEST(Export, NeverReplacesAFileWithoutForceNorGridelsFilesWithIt) {
  Saved p;
  ASSERT_EQ(Verb({"export", "XW", "--to", "puz", "--dir", p.dir()}).status, 0);
  WriteFile(p / "xw.IPUZ", "mine");
  // The existing file matches in any case.
  ExpectRefused(p.w.work(), {"export", "XW", "--to", "ipuz", "--dir", p.dir()},
                "xw.IPUZ exists (--force replaces it)");
  ExpectRefused(p.w.work(), {"export", "XW", "--to", "puz", "--dir", p.dir()}, "XW-al.puz exists");
  // The frame program's own files, in any case, even with --force.
  const std::vector<std::pair<std::vector<std::string>, std::string>> never = {
      {{"--to", "puz", "-o", (p / "xw.puz").string(), "--force"}, "is a GRIDEL puzzle file"},
      {{"--to", "puz", "-o", (p / "XW.PUZ").string(), "--force"}, "is a GRIDEL puzzle file"},
      {{"--to", "ipuz", "-o", (p / "xw.Grd").string(), "--force"}, "GRIDEL frame file"},
      {{"--to", "pdf", "-o", (p / "new.grd").string(), "--force"}, "GRIDEL frame file"},
      {{"--to", "ipuz", "-o", (p / "new.puz").string()}, "kept for Across Lite files"},
  };
  for (const auto& [options, says] : never) {
    std::vector<std::string> args = {"export", "XW", "--dir", p.dir()};
    args.insert(args.end(), options.begin(), options.end());
    ExpectRefused(p.w.work(), args, says);
  }
  fs::create_symlink(p / "XW.PUZ", p / "link.ipuz");
  ExpectRefused(p.w.work(),
                {"export", "XW", "--dir", p.dir(), "--to", "ipuz", "-o", (p / "link.ipuz").string(),
                 "--force"},
                "kept for Across Lite files");
  fs::remove(p / "link.ipuz");
  // --force replaces an export, the Across Lite file of a .puz name included.
  EXPECT_EQ(Verb({"export", "XW", "--to", "ipuz", "--dir", p.dir(), "--force"}).status, 0);
  EXPECT_EQ(IpuzProblems(ReadFile(p / "xw.IPUZ")), "");
  const std::string before = ReadFile(p / "XW-al.puz");
  EXPECT_EQ(
      Verb({"export", "XW", "--to", "puz", "--dir", p.dir(), "--force", "--title", "New"}).status,
      0);
  EXPECT_NE(ReadFile(p / "XW-al.puz"), before);
  EXPECT_EQ(ReadFile(p / "XW.PUZ"), p.s.puz);
  EXPECT_EQ(ReadFile(p / "XW.GRD"), p.s.grd);
}

// Foreign files for import: made from a saved puzzle, then changed.
// The exports carry the title XW (export's default), which an import keeps in its side file.
struct Foreign {
  Saved p;
  TempDir to;
  json ipuz;
  std::string puz;
  Foreign() {
    EXPECT_EQ(Verb({"export", "XW", "--to", "ipuz", "--dir", p.dir()}).status, 0);
    EXPECT_EQ(Verb({"export", "XW", "--to", "puz", "--dir", p.dir()}).status, 0);
    ipuz = json::parse(ReadFile(p / "XW.ipuz"));
    puz = ReadFile(p / "XW-al.puz");
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path f = p.w.root / name;
    WriteFile(f, bytes);
    return f.string();
  }
  std::vector<std::string> Import(const std::string& file, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"import", file, "--dir", to.path().string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
};

// An ipuz grid of side n: letters everywhere but a block in the middle row.
json IpuzGrid(json doc, int w, int h) {
  doc["dimensions"] = {{"width", w}, {"height", h}};
  json puzzle = json::array(), solution = json::array();
  for (int r = 0; r < h; ++r) {
    json pr = json::array(), sr = json::array();
    for (int c = 0; c < w; ++c) {
      pr.push_back(0);
      sr.push_back("A");
    }
    puzzle.push_back(pr);
    solution.push_back(sr);
  }
  doc["puzzle"] = puzzle;
  doc["solution"] = solution;
  doc.erase("clues");
  return doc;
}

TEST(Import, RefusesWhatGridelCannotHold) {
  Foreign f;
  using Spoil = std::function<void(json&)>;
  const int over = formats::kMaxSide + 1;
  const std::vector<std::tuple<const char*, Spoil, std::string>> cases = {
      {"too large", [&](json& d) { d = IpuzGrid(d, over, over); },
       "the grid is " + std::to_string(over) + " x " + std::to_string(over)},
      {"not square", [](json& d) { d = IpuzGrid(d, 7, 6); },
       "the grid is 7 x 6; GRIDEL frames are square"},
      {"a rebus", [](json& d) { d["solution"][1][2] = "AB"; },
       "cell (2, 3) holds \"AB\", more than one letter"},
      {"a digit", [](json& d) { d["solution"][1][2] = "7"; }, "cell (2, 3) holds \"7\""},
      {"a shape other than a circle",
       [](json& d) {
         d["puzzle"][0][1] = {{"cell", 0}, {"style", {{"shapebg", "star"}}}};
       },
       "cell (1, 2) has a \"shapebg\" style"},
      {"a cell left out", [](json& d) { d["puzzle"][2][0] = nullptr; }, "cell (3, 1) is left out"},
      {"no solution", [](json& d) { d.erase("solution"); }, "no \"solution\""},
      {"a block in the solution only", [](json& d) { d["solution"][0][0] = "#"; },
       "cell (1, 1) is a block in \"solution\" but not in \"puzzle\""},
      {"a clue missing", [](json& d) { d["clues"]["Down"].erase(1); }, "no clue for 2 Down"},
      {"a clue for no word",
       [](json& d) {
         d["clues"]["Across"].push_back({{"number", 40}, {"clue", "x"}});
       },
       "clue 40 Across: the grid has no such word"},
      {"another numbering", [](json& d) { d["puzzle"][0][0] = 3; },
       "cell (1, 1) is numbered 3; GRIDEL numbers it 1"},
      {"a diagonal list", [](json& d) { d["clues"]["Diagonal"] = json::array(); },
       "GRIDEL clues are Across or Down"},
      {"another kind", [](json& d) { d["kind"] = {"http://ipuz.org/sudoku#1"}; },
       "not an ipuz crossword"},
  };
  for (const auto& [what, spoil, says] : cases) {
    SCOPED_TRACE(what);
    json d = f.ipuz;
    spoil(d);
    ExpectRefused(f.to.path(), f.Import(f.Write("in.ipuz", d.dump())), says);
  }
  ExpectRefused(f.to.path(), f.Import(f.Write("in.ipuz", "{\"version\": ")), "not valid JSON");
  ExpectRefused(f.to.path(), f.Import(f.Write("in.txt", "hello")),
                "neither an ipuz nor an Across Lite file");
  ExpectRefused(f.to.path(), f.Import((f.p.w.root / "none.ipuz").string()), "cannot read");
  // An input read whole is a regular file of bounded size, checked before it is read.
  const std::string huge = f.Write("huge.ipuz", "");
  fs::resize_file(huge, (16u << 20) + 1);
  ExpectRefused(f.to.path(), f.Import(huge), "huge.ipuz: is larger than 16 MiB");
  ExpectRefused(f.to.path(), f.Import(f.to.path().string()), "is a folder");
}

TEST(Import, AcrossLiteChecksumsRebusesAndScrambling) {
  Foreign f;
  std::string bad = f.puz;
  bad[0x34 + 1] = bad[0x34 + 1] == 'Q' ? 'R' : 'Q';  // a solution letter, sums unchanged
  const std::string badFile = f.Write("bad.puz", bad);
  ExpectRefused(f.to.path(), f.Import(badFile), "checksum does not match (--ignore-checksums");
  const VerbRun anyway = Verb(f.Import(badFile, {"--ignore-checksums", "--name", "B"}));
  EXPECT_EQ(anyway.status, 0) << anyway.err;
  EXPECT_NE(anyway.err.find("warning: the file checksum does not match"), std::string::npos);
  EXPECT_EQ(ReadFile(f.to / "B.GRD")[1], bad[0x34 + 1]);
  fs::remove(f.to / "B.GRD");
  fs::remove(f.to / "B.PUZ");

  // A rebus table marks cell 5 (row 1, column 5).
  std::string grbs(36, '\0');
  grbs[4] = 1;
  std::string section = "GRBS";
  section += static_cast<char>(36);
  section += '\0';
  const uint16_t sum = formats::PuzChecksum(grbs);
  section += static_cast<char>(sum & 0xFF);
  section += static_cast<char>(sum >> 8);
  section += grbs + '\0';
  ExpectRefused(f.to.path(), f.Import(f.Write("rebus.puz", f.puz + section)),
                "cell (1, 5) is a rebus cell");
  std::string circled = "GEXT" + section.substr(4, 4) + std::string(36, '\0') + '\0';
  circled[8 + 7] = static_cast<char>(0x80);
  const uint16_t csum = formats::PuzChecksum(circled.substr(8, 36));
  circled[6] = static_cast<char>(csum & 0xFF);
  circled[7] = static_cast<char>(csum >> 8);
  // A circle is kept in the side file, and goes out again and comes back in either format.
  const VerbRun in = Verb(f.Import(f.Write("circles.puz", f.puz + circled), {"--name", "CIRC"}));
  ASSERT_EQ(in.status, 0) << in.err;
  auto circles = [&](const std::string& name) {
    const puzzle::Grid g = puzzle::DecodeSideFile(ReadFile(f.to / (name + ".GRX"))).grid;
    std::vector<std::pair<int, int>> at;
    for (int r = 1; r <= g.Rows(); ++r)
      for (int c = 1; c <= g.Cols(); ++c)
        if (g.Circled(r, c)) at.push_back({r, c});
    return at;
  };
  EXPECT_EQ(circles("CIRC"), (std::vector<std::pair<int, int>>{{2, 2}}));
  for (const std::string to : {"ipuz", "puz"}) {
    SCOPED_TRACE(to);
    ASSERT_EQ(Verb({"export", "CIRC", "--to", to, "--dir", f.to.path().string(), "-o",
                    (f.p.w.root / ("out." + to)).string(), "--force"})
                  .status,
              0);
    const std::string back = to == "ipuz" ? "BACKI" : "BACKP";
    ASSERT_EQ(Verb(f.Import((f.p.w.root / ("out." + to)).string(), {"--name", back})).status, 0);
    EXPECT_EQ(circles(back), circles("CIRC"));
  }
  // The page rings it: one circle in the SVG, in the grid's cell (2, 2).
  ASSERT_EQ(Verb({"export", "CIRC", "--to", "svg", "--dir", f.to.path().string()}).status, 0);
  const std::string svg = ReadFile(f.to / "CIRC.svg");
  const size_t ring = svg.find("<circle ");
  ASSERT_NE(ring, std::string::npos);
  EXPECT_EQ(svg.find("<circle ", ring + 1), std::string::npos);
  std::string scrambled = f.puz;
  scrambled[0x32] = 4;
  ExpectRefused(f.to.path(), f.Import(f.Write("s.puz", scrambled), {"--ignore-checksums"}),
                "the solution is scrambled");
  ExpectRefused(f.to.path(), f.Import(f.Write("short.puz", f.puz.substr(0, 0x34 + 40))),
                "the file ends inside its grid");
  // A file of one clue (the header counts it; the title, author, copyright, that clue and empty
  // notes follow the grids): the count reads as it should for one.
  size_t at = 0x34 + 2 * 36;
  for (int nul = 0; nul < 4; ++nul) at = f.puz.find('\0', at) + 1;
  std::string oneClue = f.puz.substr(0, at) + '\0';
  oneClue[0x2E] = 1;
  oneClue[0x2F] = 0;
  ExpectRefused(f.to.path(), f.Import(f.Write("one.puz", oneClue), {"--ignore-checksums"}),
                "the file has 1 clue, its grid ");
}

// Files of other writers, made from this one's: an old version whose notes the checksums leave
// out, a line before the header, ipuz in the wrapper of the format's examples. Each comes in
// as the puzzle it was made from.
TEST(Import, TakesOtherWritersFiles) {
  Foreign f;
  const std::string body = f.puz.substr(0, f.puz.size() - 1);  // without the empty notes' NUL
  auto version = [](std::string puz, const char* v) { return puz.replace(0x18, 4, v, 4); };
  const std::string noted = body + std::string("Set for the club\0", 17);
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"version 1.2 with notes", version(noted, "1.2\0")},
      {"version 1.2c with notes", version(noted, "1.2c")},
      {"a preamble", "cs051206.puz\r\n" + f.puz},
      {"a preamble and notes", "xw.puz\n" + version(noted, "1.1\0")},
      {"ipuz in its wrapper", "ipuz(" + f.ipuz.dump(2) + ")\n"},
      {"ipuz in its wrapper with a semicolon", "\n ipuz(" + f.ipuz.dump() + ");"},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const VerbRun r = Verb(f.Import(f.Write("in.puz", bytes), {"--name", "IN"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadFile(f.to / "IN.GRD"), f.p.s.grd);
    EXPECT_EQ(ReadFile(f.to / "IN.PUZ"), f.p.s.puz);
    for (const char* made : {"IN.GRD", "IN.GRX", "IN.PUZ"}) fs::remove(f.to / made);
  }
  // From version 1.3 on the notes count; a preamble is looked past only so far.
  ExpectRefused(f.to.path(), f.Import(f.Write("new.puz", version(noted, "1.3\0"))),
                "the file checksum does not match");
  ExpectRefused(f.to.path(), f.Import(f.Write("far.puz", std::string(300, '#') + "\n" + f.puz)),
                "neither an ipuz nor an Across Lite file");
}

// From version 2.0 on the strings are UTF-8; before it ISO-8859-1.
TEST(Import, AcrossLiteStringsInTheCharacterSetOfTheirVersion) {
  Foreign f;
  std::vector<std::string> warnings;
  formats::Puzzle p = formats::ReadPuz(f.puz, false, warnings);
  // The writer writes ISO-8859-1: these characters are the bytes of "Café" in UTF-8.
  p.across[0].text = "Caf\xC3\x83\xC2\xA9";
  p.title = "Se\xC3\x83\xC2\xB1or";  // the bytes C3 B1, an n with a tilde in UTF-8
  std::string bytes = formats::WritePuz(p, warnings);
  ASSERT_TRUE(warnings.empty());
  for (const auto& [version, clue, title] :
       {std::tuple{"2.0\0", "Caf\xC3\xA9", "Se\xC3\xB1or"},
        {"1.3\0", "Caf\xC3\x83\xC2\xA9", "Se\xC3\x83\xC2\xB1or"}}) {
    bytes.replace(0x18, 4, version, 4);
    const formats::Puzzle back = formats::ReadPuz(bytes, false, warnings);
    EXPECT_EQ(back.across[0].text, clue) << version;
    EXPECT_EQ(back.title, title) << version;
  }
  EXPECT_TRUE(warnings.empty());
}

// A diagramless puzzle says so in its type, or by the marks of its solver's grid.
TEST(Import, RefusesDiagramlessPuzzles) {
  Foreign f;
  std::string typed = f.puz;
  typed[0x31] = 0x04;  // type 0x0401
  std::string marked = f.puz;
  const size_t cells = f.p.s.grid.size() * f.p.s.grid.size();
  for (size_t i = 0x34 + cells; i < 0x34 + 2 * cells; ++i)
    if (marked[i] == '.') marked[i] = ':';
  for (const std::string& bytes : {typed, marked})
    ExpectRefused(f.to.path(), f.Import(f.Write("dl.puz", bytes)),
                  "diagramless puzzles are not supported");
}

TEST(Import, NeverReplacesGridelFiles) {
  Foreign f;
  const std::string file = f.Write("XW-al.puz", f.puz);
  WriteFile(f.to / "xw.grd", "mine");
  // The -al of an export is left out of the default name.
  ExpectRefused(f.to.path(), f.Import(file), "xw.grd exists; GRIDEL's files are never replaced");
  fs::remove(f.to / "xw.grd");
  WriteFile(f.to / "XW.puz", "mine");
  ExpectRefused(f.to.path(), f.Import(file), "XW.puz exists");
  EXPECT_EQ(Verb(f.Import(file, {"--name", "OTHER"})).status, 0);
  EXPECT_EQ(ReadFile(f.to / "OTHER.PUZ"), f.p.s.puz);
}

TEST(Import, TakesTheOtherFormsOfIpuz) {
  Foreign f;
  json d = f.ipuz;
  d["version"] = "https://ipuz.org/v2";
  d["kind"] = {"https://ipuz.org/crossword#1", "http://example.com/mine#1"};
  d["block"] = "*";
  d["empty"] = "_";
  for (auto& row : d["puzzle"])
    for (auto& cell : row) {
      if (cell == "#")
        cell = "*";
      else if (cell == 0)
        cell = "_";
      else
        cell = {{"cell", std::to_string(cell.get<int>())}, {"style", {{"color", "ff0000"}}}};
    }
  for (auto& row : d["solution"])
    for (auto& cell : row) cell = cell == "#" ? json(nullptr) : json({{"value", cell}});
  // Clues as [number, text] and with HTML.
  json across = json::array();
  for (const auto& c : d["clues"]["Across"]) across.push_back({c["number"], c["clue"]});
  across[1][1] = "<i>Clue</i> text &amp; more";
  d["clues"]["Across"] = across;
  d["clues"]["Down:Downwards"] = d["clues"]["Down"];
  d["clues"].erase("Down");
  const VerbRun r = Verb(f.Import(f.Write("other.ipuz", d.dump()), {"--name", "XW"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(f.to / "XW.GRD"), f.p.s.grd);
  std::string puz = f.p.s.puz;
  const size_t at = puz.find("\r\n4   ") + 6;
  puz.replace(at, puz.find("\r\n", at) - at, "Clue text & more");
  EXPECT_EQ(ReadFile(f.to / "XW.PUZ"), puz);
}

TEST(Import, CutsLongCluesWithAWarningNamingEach) {
  Foreign f;
  const std::string longer = std::string(40, 'a') + " and more text";  // 54 characters
  f.ipuz["clues"]["Across"][1]["clue"] = longer;
  f.ipuz["clues"]["Down"][0]["clue"] = "Caf\xC3\xA9 \xE2\x82\xAC";  // a euro sign has no code
  const VerbRun r = Verb(f.Import(f.Write("long.ipuz", f.ipuz.dump())));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "gridel import: warning: clue 4 Across has its first 48 characters in the puzzle "
            "file, the whole clue in the side file: \"" +
                std::string(40, 'a') +
                " and mor\"\n"
                "gridel import: warning: clue 1 Down: characters code page 437 lacks written as "
                "\"?\"\n");
  const std::string puz = ReadFile(f.to / "long.PUZ");
  EXPECT_NE(puz.find("\r\n4   " + std::string(40, 'a') + " and mor\r\n"), std::string::npos);
  EXPECT_NE(puz.find("      DOWN\r\n1   Caf\x82 ?\r\n"), std::string::npos);
}

// One name rule for GRIDEL's files, the frame program's: 1 to 8 letters or digits.
TEST(Import, NamesFollowTheOneRule) {
  Foreign f;
  const std::string file = f.Write("in.ipuz", f.ipuz.dump());
  for (const std::string bad :
       {"a\nb",
        "a\x1b"
        "b",
        "a\\b", "a*b", "caf\xc3\xa9", ".hidden", "ninechars", "a.b", "a-b", "a b"})
    ExpectRefused(f.to.path(), f.Import(file, {"--name", bad}), "1 to 8 letters or digits");
  ExpectRefused(f.to.path(), f.Import(f.Write("my-puzzle.ipuz", f.ipuz.dump())),
                "its name my-puzzle is not 1 to 8 letters or digits; --name NAME names");
  EXPECT_EQ(Verb(f.Import(file, {"--name", "Ok2"})).status, 0);
  EXPECT_EQ(Entries(f.to.path()), (std::vector<std::string>{"Ok2.GRD", "Ok2.GRX", "Ok2.PUZ"}));
}

// An Across Lite daily.puz is the input, never GRIDEL's puzzle file of that name in another
// case; a GRIDEL file of the name that really exists gets the hint to use --name.
TEST(Import, TheInputIsNeverAReasonToRefuse) {
  Foreign f;
  const fs::path input = f.to / "daily.puz";
  WriteFile(input, f.puz);
  const VerbRun r = Verb({"import", input.string(), "--dir", f.to.path().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Entries(f.to.path()),
            (std::vector<std::string>{"daily.GRD", "daily.GRX", "daily.PUZ", "daily.puz"}));
  EXPECT_EQ(ReadFile(input), f.puz);
  EXPECT_EQ(ReadFile(f.to / "daily.PUZ"), f.p.s.puz);
  WriteFile(f.to / "daily.GRD", "mine\r\n");
  ExpectRefused(f.to.path(), {"import", input.string(), "--dir", f.to.path().string()},
                "daily.GRD exists; GRIDEL's files are never replaced (--name NAME gives");
}

// A pid no process has: a child's that has ended.
pid_t GonePid() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  int status = 0;
  waitpid(pid, &status, 0);
  return pid;
}

// An import killed between its two renames left the puzzle file and the frame file's
// temporary; a retry finishes it. Temporaries of writers that are gone are removed, those of a
// running writer stay.
TEST(Import, ARetryFinishesAnInterruptedImport) {
  Foreign f;
  const std::string file = f.Write("in.ipuz", f.ipuz.dump());
  const fs::path dir = f.to.path();
  const std::string dead = ".gridel-" + std::to_string(GonePid());
  WriteFile(dir / "IMP.PUZ", f.p.s.puz);
  WriteFile(dir / (dead + "-abcdefgh-IMP.GRD"), f.p.s.grd);
  const std::string puzPath = fs::absolute(dir / "IMP.PUZ").string();
  const std::string grdPath = fs::absolute(dir / "IMP.GRD").string();
  WriteFile(dir / (dead + "-abcdefgh"),
            "gridel file set 1\n- " + std::to_string(puzPath.size()) + ":" + puzPath + "\n- " +
                std::to_string(grdPath.size()) + ":" + grdPath + "\nend\n");
  WriteFile(dir / (dead + "-zyxwvuts-NEWF.GRD"), "half");
  const std::string alive = ".gridel-" + std::to_string(getpid()) + "-livelive-OTHER.GRD";
  WriteFile(dir / alive, "in progress");
  const VerbRun r = Verb(f.Import(file, {"--name", "IMP"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(dir / "IMP.GRD"), f.p.s.grd);
  EXPECT_EQ(ReadFile(dir / "IMP.PUZ"), f.p.s.puz);
  std::vector<std::string> all;
  for (const auto& e : fs::directory_iterator(dir)) all.push_back(e.path().filename());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{alive, "IMP.GRD", "IMP.GRX", "IMP.PUZ"}));
}

// Imports of imp and IMP at once (of two puzzles) are one after the other: one writes its files
// (the pair and the side file with the title), the other is refused.
TEST(Import, NamesAlikeButForCaseAreWrittenOneAfterTheOther) {
  Foreign f;
  const std::string one = f.Write("one.ipuz", f.ipuz.dump());
  f.ipuz["clues"]["Across"][0]["clue"] = "Another clue";
  const std::string two = f.Write("two.ipuz", f.ipuz.dump());
  auto import = [&](const std::string& file, const std::string& name) {
    return "(" + ShellQuoted(GRIDEL_BINARY) + " import " + ShellQuoted(file) + " --dir " +
           ShellQuoted(f.to.path().string()) + " --name " + name + " 2>/dev/null; echo $?)";
  };
  for (int round = 0; round < 5; ++round) {
    const std::string out =
        ShellOutput(import(one, "imp") + " & " + import(two, "IMP") + " & wait");
    std::string statuses = out;
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, "\n\n02") << round;
    EXPECT_EQ(Entries(f.to.path()).size(), 3u) << round;
    for (const auto& e : Entries(f.to.path())) fs::remove(f.to / e);
  }
}

}  // namespace
}  // namespace gridel::test
