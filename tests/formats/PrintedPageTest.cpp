// The printed page: pdftotext finds the title, the author, every clue with its enumeration and
// the clue numbers in the PDF; the solution page holds the letters; the SVG is one picture.
// (tests/pages/NewspaperPageTest.cpp measures the page.)
#include <set>
#include <sstream>

#include "formats/FormatsFixture.h"
#include "formats/GridelFiles.h"
#include "puzzle/ClueLines.h"

namespace gridel::test {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string s;
  for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

// The clues of a saved puzzle as the page shows them: number, text, enumeration.
std::vector<std::string> ShownClues(const SavedPuzzle& s) {
  formats::Puzzle p = formats::ReadGridel(s.grd, s.puz, "XW.GRD", "XW.PUZ");
  std::vector<std::string> shown;
  for (const auto* list : {&p.across, &p.down})
    for (const formats::Clue& c : *list)
      shown.push_back(std::to_string(c.slot.number) + " " + c.text + " (" +
                      std::to_string(c.slot.length) + ")");
  return shown;
}

// Exports the saved puzzle as a PDF with its solution and reads it back.
void CheckPdf(World& w, const SavedPuzzle& s, int cluePageCount) {
  ASSERT_NE(ShellOutput("command -v pdftotext"), "") << "pdftotext (poppler-utils) is missing";
  const VerbRun r =
      Verb({"export", "XW", "--to", "pdf", "--dir", w.work().string(), "--title", "A Test Puzzle",
            "--author", "Ann Setter", "--solution", "--enumerations", "always"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string pdf = (w.work() / "XW.pdf").string();
  const std::vector<std::string> info =
      Words(ShellOutput("pdfinfo " + ShellQuoted(pdf) + " | grep '^Pages:'"));
  ASSERT_EQ(info.size(), 2u);
  const int pages = std::stoi(info[1]);
  ASSERT_EQ(pages, cluePageCount + 1);
  const std::string cluePages = "-f 1 -l " + std::to_string(pages - 1) + " ";
  const std::string first = ShellOutput("pdftotext " + cluePages + ShellQuoted(pdf) + " -");
  const std::string joined = Joined(Words(first));
  EXPECT_NE(joined.find("A Test Puzzle"), std::string::npos);
  EXPECT_NE(joined.find("Ann Setter"), std::string::npos);
  EXPECT_NE(joined.find("Across"), std::string::npos);
  EXPECT_NE(joined.find("Down"), std::string::npos);
  // The text in the order drawn, a clue's lines one after another (pdftotext reads lines side
  // by side in columns as one).
  const std::string columns =
      Joined(Words(ShellOutput("pdftotext -raw " + cluePages + ShellQuoted(pdf) + " -")));
  for (std::string clue : ShownClues(s)) {
    // A word too wide for its column is broken in two.
    const size_t x = clue.find("xxxxxxxxxx");
    if (x != std::string::npos) {
      EXPECT_NE(columns.find(clue.substr(0, x) + "xxxxxxxxxx"), std::string::npos) << columns;
      clue = clue.substr(clue.rfind("x") + 1);
    }
    EXPECT_NE(columns.find(Joined(Words(clue))), std::string::npos) << clue << "\n" << columns;
  }
  // Each number stands in the grid and before its clue (or its two clues).
  std::map<std::string, int> count;
  for (const std::string& word : Words(first)) ++count[word];
  formats::Puzzle p = formats::ReadGridel(s.grd, s.puz, "XW.GRD", "XW.PUZ");
  std::map<int, int> clues;
  for (const auto* list : {&p.across, &p.down})
    for (const formats::Clue& c : *list) ++clues[c.slot.number];
  for (const auto& [number, n] : clues) EXPECT_GE(count[std::to_string(number)], 1 + n) << number;
  // The solution page: every letter of the grid, row by row.
  const std::string second = ShellOutput("pdftotext -layout -f " + std::to_string(pages) + " -l " +
                                         std::to_string(pages) + " " + ShellQuoted(pdf) + " -");
  std::string letters, expected;
  for (char ch : second)
    if (ch >= 'A' && ch <= 'Z') letters += ch;
  for (const auto& row : s.grid)
    for (char ch : row)
      if (ch != '+') expected += ch;
  EXPECT_NE(letters.find(expected), std::string::npos) << second;
}

class PrintedPage : public ::testing::TestWithParam<int> {};

// The grid leaves room for every clue on the first page (a smaller grid for more clues).
TEST_P(PrintedPage, PdfTextHoldsTitleCluesAndNumbers) {
  World w;
  CheckPdf(w, SaveWithClues(w, "XW", GetParam()), 1);
}

// Clues of two lines each still fit the page beside and below the grid, in narrower columns.
TEST(PrintedPage, LongCluesStillFitThePage) {
  World w;
  SavedPuzzle s = SaveWithClues(w, "XW", 13);
  std::string puz;
  size_t start = 0;
  for (size_t end; (end = s.puz.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string line = s.puz.substr(start, end - start);
    if (!line.empty() && line[0] >= '1' && line[0] <= '9')
      line = puzzle::ClueLinePrefix(std::stoi(line)).substr(0, 4) +
             "A clue long enough to take two lines of its column";
    puz += line.substr(0, 52) + "\r\n";
  }
  s.puz = puz;
  WriteFile(w.work() / "XW.PUZ", puz);
  CheckPdf(w, s, 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, PrintedPage, ::testing::Values(6, 9, 11, 13));

TEST(PrintedPage, SvgIsOnePictureWithTheSolutionBelow) {
  World w;
  SaveWithClues(w, "XW", 9);
  ASSERT_EQ(Verb({"export", "XW", "--to", "svg", "--dir", w.work().string()}).status, 0);
  ASSERT_EQ(Verb({"export", "XW", "--to", "svg", "--dir", w.work().string(), "--solution", "-o",
                  (w.work() / "solved.svg").string()})
                .status,
            0);
  auto height = [](const std::string& svg) {
    const size_t at = svg.find("height=\"");
    return at == std::string::npos ? 0.0 : std::stod(svg.substr(at + 8));
  };
  const std::string blank = ReadFile(w.work() / "XW.svg"),
                    solved = ReadFile(w.work() / "solved.svg");
  EXPECT_EQ(blank.rfind("<?xml", 0), 0u);
  EXPECT_NE(blank.find("</svg>"), std::string::npos);
  EXPECT_GT(height(blank), 300.0);
  EXPECT_GT(height(solved), height(blank) + 250.0);
}

}  // namespace
}  // namespace gridel::test
