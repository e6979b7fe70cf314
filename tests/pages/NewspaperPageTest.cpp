// The printed puzzle as a newspaper prints it. A 15 x 15 of 78 clues, saved by the frame program,
// is exported at A4 and at US Letter and read back with poppler: one page holds the title, the
// grid, every clue and the copyright; the grid is at least half the page wide, its numbers at
// least 6 pt; enumerations follow --enumerations. The SVG's text is read with an XML parser and
// the picture drawn with rsvg-convert. A 21 x 21 takes a page for its grid and one for its clues.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>

#include "formats/FormatsFixture.h"
#include "formats/GridelFiles.h"
#include "pages/PageLayout.h"
#include "pages/PrintedPage.h"

namespace gridel::test {
namespace {

using formats::Clue;
using formats::EnumerationRule;

// Words and spaces as one line of single blanks.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    const bool blank = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\f' || ch == '\r';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

struct Word {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};

// The words of a page with their boxes (pdftotext -bbox), in points from the top left.
std::vector<Word> PageWords(const std::string& pdf, int page) {
  const std::string html = ShellOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                       std::to_string(page) + " " + ShellQuoted(pdf) + " -");
  static const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)"
      "</word>");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it)
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                     std::stod((*it)[4]), (*it)[5]});
  return words;
}

bool IsNumber(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

struct Exported {
  World w;
  SavedPuzzle s;
  formats::Puzzle p;
  Exported() : s(SaveWithClues(w, "DAILY", 15, NewspaperClues(78))) {
    p = formats::ReadGridel(s.grd, s.puz, "DAILY.GRD", "DAILY.PUZ");
  }
  std::string Export(const std::string& to, std::vector<std::string> more) {
    const std::string file = (w.work() / ("out." + to)).string();
    std::vector<std::string> args = {"export",
                                     "DAILY",
                                     "--to",
                                     to,
                                     "--dir",
                                     w.work().string(),
                                     "-o",
                                     file,
                                     "--force",
                                     "--title",
                                     "The Daily Grid",
                                     "--author",
                                     "Ann Setter",
                                     "--copyright",
                                     "2026 Ann Setter"};
    args.insert(args.end(), more.begin(), more.end());
    const VerbRun r = Verb(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return file;
  }
};

TEST(NewspaperPage, FifteenByFifteenOnOnePageAtA4AndLetter) {
  ASSERT_NE(ShellOutput("command -v pdftotext"), "") << "pdftotext (poppler-utils) is missing";
  Exported e;
  ASSERT_EQ(e.p.across.size() + e.p.down.size(), 78u);
  struct Paper {
    std::string name, shown;  // as pdfinfo shows the size
    double width, height;
  };
  const std::vector<Paper> papers = {{"a4", "595.276 x 841.89 pts (A4)", 595.276, 841.89},
                                     {"letter", "612 x 792 pts (letter)", 612, 792}};
  for (const Paper& paper : papers) {
    SCOPED_TRACE(paper.name);
    const std::pair<double, double> size{paper.width, paper.height};
    const std::string pdf = e.Export("pdf", {"--paper", paper.name});
    const std::string info = ShellOutput("pdfinfo " + ShellQuoted(pdf));
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       " + paper.shown), std::string::npos) << info;

    // Every clue, whole, on the page (in the order drawn: a clue's lines one after another).
    const std::string text = Squeezed(ShellOutput("pdftotext -raw " + ShellQuoted(pdf) + " -"));
    EXPECT_NE(text.find("The Daily Grid Ann Setter"), std::string::npos);
    for (const auto* list : {&e.p.across, &e.p.down})
      for (const Clue& c : *list)
        EXPECT_NE(text.find(std::to_string(c.slot.number) + " " + c.text), std::string::npos)
            << c.text;

    // The grid's first row holds the numbers 1 to 13 on one line, from column 1 to column 15.
    const std::vector<Word> words = PageWords(pdf, 1);
    std::map<long, std::map<std::string, Word>> lines;
    for (const Word& w : words)
      if (IsNumber(w.text)) lines[std::lround(w.yMin * 4)].emplace(w.text, w);
    const std::map<std::string, Word>* row = nullptr;
    for (const auto& [y, numbers] : lines)
      if (numbers.size() == 13 && numbers.count("1") && numbers.count("13")) row = &numbers;
    ASSERT_NE(row, nullptr) << "no line of the grid's numbers 1 to 13";
    const double cell = (row->at("13").xMin - row->at("1").xMin) / 14;
    EXPECT_GE(15 * cell, size.first / 2) << "the grid is " << 15 * cell << " pt wide";
    // A word's box is its font's ascent and descent: 1.164 em in DejaVu Sans.
    for (const auto& [number, w] : *row)
      EXPECT_GE((w.yMax - w.yMin) / 1.164, 6.0 - 0.01) << "number " << number;

    // The copyright at the foot.
    bool foot = false;
    for (size_t i = 0; i + 1 < words.size(); ++i)
      if (words[i].text == "\xC2\xA9" && words[i + 1].text == "2026" &&
          words[i].yMin > size.second - 40)
        foot = true;
    EXPECT_TRUE(foot) << "no copyright at the foot";
  }
}

// The grid's letters are all checked, as an American puzzle's are: no enumerations unless asked.
TEST(NewspaperPage, EnumerationsFollowTheOption) {
  Exported e;
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", false}, {"auto", false}, {"always", true}, {"never", false}};
  for (const auto& [rule, shown] : cases) {
    SCOPED_TRACE(rule);
    std::vector<std::string> more = {"--paper", "a4"};
    if (!rule.empty()) more.insert(more.end(), {"--enumerations", rule});
    const std::string pdf = e.Export("pdf", more);
    const std::string text = Squeezed(ShellOutput("pdftotext -raw " + ShellQuoted(pdf) + " -"));
    for (const auto* list : {&e.p.across, &e.p.down})
      for (const Clue& c : *list) {
        const std::string clue = std::to_string(c.slot.number) + " " + c.text;
        const std::string enumerated = clue + " (" + std::to_string(c.slot.length) + ")";
        EXPECT_EQ(text.find(enumerated) != std::string::npos, shown) << enumerated;
        EXPECT_NE(text.find(clue), std::string::npos) << clue;
      }
  }
}

// Without --paper the locale's paper: Letter in the United States, A4 in Germany, whether the
// locale is installed or not.
TEST(NewspaperPage, PaperComesFromTheLocale) {
  Exported e;
  const char* all = std::getenv("LC_ALL");
  const std::string saved = all ? all : "";
  ::unsetenv("LC_ALL");
  for (const auto& [locale, size] : {std::pair{"en_US.UTF-8", "612 x 792"},
                                     {"de_DE.UTF-8", "595.276 x 841.89"},
                                     {"C", "595.276 x 841.89"}}) {
    ::setenv("LC_PAPER", locale, 1);
    const std::string info = ShellOutput("pdfinfo " + ShellQuoted(e.Export("pdf", {})));
    EXPECT_NE(info.find(size), std::string::npos) << locale << "\n" << info;
  }
  ::unsetenv("LC_PAPER");
  if (all) ::setenv("LC_ALL", saved.c_str(), 1);
}

// The text of a node and all it holds.
std::string Content(xmlNode* node) {
  xmlChar* text = xmlNodeGetContent(node);
  std::string s = text ? reinterpret_cast<const char*>(text) : "";
  xmlFree(text);
  return s;
}

void CollectTexts(xmlNode* node, std::map<std::string, std::vector<std::string>>& byClass) {
  for (xmlNode* n = node; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (std::string(reinterpret_cast<const char*>(n->name)) == "text") {
      xmlChar* role = xmlGetProp(n, reinterpret_cast<const xmlChar*>("class"));
      byClass[role ? reinterpret_cast<const char*>(role) : ""].push_back(Content(n));
      xmlFree(role);
      continue;
    }
    CollectTexts(n->children, byClass);
  }
}

TEST(NewspaperPage, SvgHoldsItsTextAsTextAndDraws) {
  ASSERT_NE(ShellOutput("command -v rsvg-convert"), "") << "rsvg-convert (librsvg2-bin) is missing";
  Exported e;
  const std::string svg = e.Export("svg", {"--paper", "letter", "--solution"});
  xmlDoc* doc = xmlReadFile(svg.c_str(), nullptr, XML_PARSE_NONET);
  ASSERT_NE(doc, nullptr) << "not XML";
  xmlNode* root = xmlDocGetRootElement(doc);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(root->name)), "svg");
  xmlChar* family = xmlGetProp(root, reinterpret_cast<const xmlChar*>("font-family"));
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(family)),
            "'DejaVu Sans', Verdana, Arial, sans-serif");
  xmlFree(family);
  std::map<std::string, std::vector<std::string>> texts;
  CollectTexts(root, texts);
  xmlFreeDoc(doc);

  std::vector<std::string> clues, numbers;
  for (const auto* list : {&e.p.across, &e.p.down})
    for (const Clue& c : *list) {
      clues.push_back(c.text);
      numbers.push_back(std::to_string(c.slot.number));
    }
  std::vector<std::string> read;
  for (const std::string& t : texts["clue"]) read.push_back(Squeezed(t));
  EXPECT_EQ(read, clues);
  EXPECT_EQ(texts["number"], numbers);
  EXPECT_EQ(texts["title"], std::vector<std::string>{"The Daily Grid"});
  EXPECT_EQ(texts["copyright"].size(), 2u);  // at the foot of both pages
  std::string letters;
  for (const std::string& l : texts["letter"]) letters += l;
  std::string expected;
  for (const std::string& row : e.s.grid)
    for (const char ch : row)
      if (ch != '+') expected += ch;
  EXPECT_EQ(letters, expected);

  const std::string png = (e.w.work() / "out.png").string();
  EXPECT_EQ(std::system(("rsvg-convert -o " + ShellQuoted(png) + " " + ShellQuoted(svg)).c_str()),
            0);
  EXPECT_EQ(ReadFile(png).substr(1, 3), "PNG");
}

// A clue's enumeration: its own, its answer's word breaks, or its length.
TEST(NewspaperPage, EnumerationOfEachClue) {
  struct Case {
    std::string text, breaks;
    std::string shown, bare;
  };
  const std::vector<Case> cases = {
      {"Give in", "", "Give in (15)", "Give in"},
      {"Give in", "5,2,3,5", "Give in (5,2,3,5)", "Give in"},
      {"Give in (5,2,3,5)", "", "Give in (5,2,3,5)", "Give in"},
      {"Well-known (4-5) ", "4,5", "Well-known (4-5) ", "Well-known"},
      {"", "", "(15)", ""},
      {"Pair (a, b)", "", "Pair (a, b) (15)", "Pair (a, b)"},
  };
  for (const Case& c : cases) {
    const Clue clue{{1, 1, 1, 15, true}, c.text, c.breaks};
    EXPECT_EQ(formats::ShownClue(clue, true), c.shown);
    EXPECT_EQ(formats::ShownClue(clue, false), c.bare);
  }
  // Auto: a grid with a letter in one word only, or a clue with its own enumeration.
  auto clued = [](std::vector<std::string> grid) {
    formats::Puzzle p;
    p.grid = grid;
    const formats::Numbered n = formats::NumberGrid(grid);
    for (const formats::Slot& s : n.across) p.across.push_back({s, "Clue"});
    for (const formats::Slot& s : n.down) p.down.push_back({s, "Clue"});
    return p;
  };
  formats::Puzzle checked = clued({"AB", "CD"});
  const formats::Puzzle british = clued({"ABC", "+D+", "EFG"});
  EXPECT_FALSE(formats::ShowsEnumerations(checked, EnumerationRule::Auto));
  EXPECT_TRUE(formats::ShowsEnumerations(british, EnumerationRule::Auto));
  EXPECT_TRUE(formats::ShowsEnumerations(checked, EnumerationRule::Always));
  EXPECT_FALSE(formats::ShowsEnumerations(british, EnumerationRule::Never));
  checked.down[0].text = "Top (2)";
  EXPECT_TRUE(formats::ShowsEnumerations(checked, EnumerationRule::Auto));
}

// A 21 x 21 of 136 clues, each clue's text from texts in turn.
formats::Puzzle Sunday(const std::vector<std::string>& texts) {
  std::vector<std::string> grid(21, std::string(21, 'A'));
  for (int r = 0; r < 21; ++r)
    for (int c = 0; c < 21; ++c)
      if ((2 * r + c) % 8 == 0)
        grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = formats::kBlock;
  formats::Puzzle p;
  p.grid = grid;
  p.title = "Sunday";
  // Numbered here: GRIDEL's files stop at 99.
  auto open = [&](int r, int c) {
    return r >= 0 && c >= 0 && r < 21 && c < 21 &&
           grid[static_cast<size_t>(r)][static_cast<size_t>(c)] != formats::kBlock;
  };
  int number = 0;
  for (int r = 0; r < 21; ++r)
    for (int c = 0; c < 21; ++c) {
      const bool across = open(r, c) && !open(r, c - 1) && open(r, c + 1);
      const bool down = open(r, c) && !open(r - 1, c) && open(r + 1, c);
      if (across || down) ++number;
      for (const bool a : {true, false}) {
        if (!(a ? across : down)) continue;
        int length = 0;
        while (open(a ? r : r + length, a ? c + length : c)) ++length;
        (a ? p.across : p.down).push_back({{number, r + 1, c + 1, length, a}, ""});
      }
    }
  size_t i = 0;
  for (auto* list : {&p.across, &p.down})
    for (Clue& c : *list) c.text = texts[i++ % texts.size()];
  return p;
}

// Its clues of a newspaper's length: the grid as large as the page holds it on the first page,
// every clue on the second.
TEST(NewspaperPage, TwentyOneByTwentyOneTakesAPageForItsClues) {
  const formats::Puzzle p = Sunday(NewspaperClues(136));
  const size_t i = p.across.size() + p.down.size();
  ASSERT_EQ(i, 136u);
  for (const formats::Paper paper : {formats::Paper::A4, formats::Paper::Letter}) {
    formats::LayoutMeasures m;
    const formats::Drawing d =
        formats::LayOutPages(p, {false, paper, EnumerationRule::Auto}, formats::CairoMeasure(), &m);
    ASSERT_EQ(d.pages.size(), 2u);
    EXPECT_EQ(m.cluePages, 2);
    EXPECT_GE(m.gridWidth, m.textWidth * 0.9);
    size_t onFirst = 0, onSecond = 0;
    for (const formats::TextBlock& t : d.pages[0].texts) onFirst += t.role == "clue";
    for (const formats::TextBlock& t : d.pages[1].texts) onSecond += t.role == "clue";
    EXPECT_EQ(onFirst, 0u);
    EXPECT_EQ(onSecond, i);
  }
}

// Short clues fit beside and under a 21 x 21 at half the page's width: one page holds it all.
TEST(NewspaperPage, TwentyOneByTwentyOneWithShortCluesIsOnePage) {
  const formats::Puzzle p = Sunday({"Cue", "Tip", "Hint"});
  for (const formats::Paper paper : {formats::Paper::A4, formats::Paper::Letter}) {
    formats::LayoutMeasures m;
    const formats::Drawing d =
        formats::LayOutPages(p, {false, paper, EnumerationRule::Auto}, formats::CairoMeasure(), &m);
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(m.cluePages, 1);
    EXPECT_GE(m.gridWidth, m.textWidth / 2 - 0.01);
    size_t clues = 0;
    for (const formats::TextBlock& t : d.pages[0].texts) clues += t.role == "clue";
    EXPECT_EQ(clues, 136u);
  }
}

}  // namespace
}  // namespace gridel::test
