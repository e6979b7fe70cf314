// The page drawer's request and the running of the drawer: every field comes back as it went,
// bytes that are not a whole request are refused, and each way a drawer can fail (refusing,
// crashing, writing something that is not the pages, never finishing) reaches the export as
// one line, nothing written, the program itself unharmed.
#include <sys/stat.h>

#include "formats/FormatsFixture.h"
#include "formats/PageRequest.h"

namespace gridel::test {
namespace {

using formats::FormatError;
using formats::PageFormat;
using formats::PageRequest;

// What a drawer that stands in for the real one prints: the smallest thing taken for an SVG.
std::string SvgHolding(const std::string& text) {
  return "<?xml version=\"1.0\"?>\n<svg>" + text + "</svg>\n";
}

PageRequest Sample() {
  PageRequest r;
  r.format = PageFormat::Svg;
  r.withSolution = true;
  r.puzzle.grid = {"CAT", "A+O", "TOE"};
  r.puzzle.across = {{{1, 1, 1, 3, true}, "Pet, 3:1, \"mouser\"\nnext line"},
                     {{3, 3, 1, 3, true}, ""}};
  r.puzzle.down = {{{1, 1, 1, 3, false}, "Bed \xC3\xA9t\xC3\xA9 (3)"},
                   {{2, 1, 3, 3, false}, ",", "1-2"}};
  r.puzzle.title = "T\xE2\x80\x99s";
  r.puzzle.author = "";
  r.puzzle.copyright = "(c) 2026";
  r.puzzle.notes = std::string("nul \0 inside", 12);
  return r;
}

void ExpectSameClues(const std::vector<formats::Clue>& a, const std::vector<formats::Clue>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].text, b[i].text);
    EXPECT_EQ(a[i].enumeration, b[i].enumeration);
    EXPECT_EQ(a[i].slot.number, b[i].slot.number);
    EXPECT_EQ(a[i].slot.row, b[i].slot.row);
    EXPECT_EQ(a[i].slot.col, b[i].slot.col);
    EXPECT_EQ(a[i].slot.length, b[i].slot.length);
    EXPECT_EQ(a[i].slot.across, b[i].slot.across);
  }
}

TEST(PageRequest, EveryFieldComesBackAsItWent) {
  using formats::EnumerationRule;
  using formats::Paper;
  const std::vector<std::pair<Paper, EnumerationRule>> choices = {
      {Paper::Default, EnumerationRule::Auto},
      {Paper::A4, EnumerationRule::Always},
      {Paper::Letter, EnumerationRule::Never}};
  for (PageFormat f : {PageFormat::Pdf, PageFormat::Svg}) {
    for (bool solution : {false, true}) {
      PageRequest r = Sample();
      r.format = f;
      r.withSolution = solution;
      r.paper = choices[static_cast<size_t>(f == PageFormat::Pdf) + solution].first;
      r.enumerations = choices[static_cast<size_t>(f == PageFormat::Pdf) + solution].second;
      const PageRequest back = formats::DecodePageRequest(formats::EncodePageRequest(r));
      EXPECT_EQ(back.format, f);
      EXPECT_EQ(back.withSolution, solution);
      EXPECT_EQ(back.paper, r.paper);
      EXPECT_EQ(back.enumerations, r.enumerations);
      EXPECT_EQ(back.puzzle.grid, r.puzzle.grid);
      EXPECT_EQ(back.puzzle.title, r.puzzle.title);
      EXPECT_EQ(back.puzzle.author, r.puzzle.author);
      EXPECT_EQ(back.puzzle.copyright, r.puzzle.copyright);
      EXPECT_EQ(back.puzzle.notes, r.puzzle.notes);
      ExpectSameClues(back.puzzle.across, r.puzzle.across);
      ExpectSameClues(back.puzzle.down, r.puzzle.down);
    }
  }
}

TEST(PageRequest, BytesThatAreNoWholeRequestAreRefused) {
  const std::string good = formats::EncodePageRequest(Sample());
  std::vector<std::string> bad;
  for (size_t size = 0; size < good.size(); ++size) bad.push_back(good.substr(0, size));
  bad.push_back(good + ",");
  bad.push_back("GRIDEL-PAGES 2\n" + good.substr(15));
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    EXPECT_NE(s.find(from), std::string::npos) << from;
    return s.find(from) == std::string::npos ? s : s.replace(s.find(from), from.size(), to);
  };
  const std::string firstSlot = "1:1,1:1,1:1,1:3,";
  bad.push_back(replaced("3:svg", "3:png"));
  bad.push_back(replaced("3:A+O", "2:AO"));                // a row shorter than the grid
  bad.push_back(replaced("1:3,3:CAT", "1:0,3:CAT"));       // no grid
  bad.push_back(replaced(firstSlot, "1:1,1:1,1:1,1:4,"));  // a slot out of the grid
  bad.push_back(replaced(firstSlot, "1:1,1:1,1:1,2:-1,"));
  bad.push_back(replaced(firstSlot, "1:1,1:1,1:1,1:x,"));
  bad.push_back(replaced("12:nul", "99:nul"));  // a length past the bytes
  for (const std::string& b : bad) {
    try {
      formats::DecodePageRequest(b);
      ADD_FAILURE() << "taken: " << b;
    } catch (const FormatError& e) {
      EXPECT_STREQ(e.what(), "the page request is damaged");
    }
  }
}

// Drawers that are not the real one, as scripts in a folder of the test's own.
class Drawer : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = formats::PageDrawer();
    savedLimit_ = formats::PageDrawerTimeLimit();
  }
  void TearDown() override {
    formats::PageDrawer() = saved_;
    formats::PageDrawerTimeLimit() = savedLimit_;
  }
  fs::path Script(const std::string& name, const std::string& body) {
    const fs::path p = scripts_ / name;
    WriteFile(p, "#!/bin/sh\n" + body);
    ::chmod(p.c_str(), 0755);
    return p;
  }
  TempDir scripts_;
  fs::path saved_;
  std::chrono::milliseconds savedLimit_{};
};

TEST_F(Drawer, EachFailureIsOneLineNamingWhatWentWrong) {
  struct Case {
    const char* name;
    std::string body;
    std::string says;
  };
  const fs::path missing = scripts_ / "none";
  const std::vector<Case> cases = {
      {"refuses", "cat >/dev/null\necho 'clue 5 Across is too long' >&2\nexit 2\n",
       "clue 5 Across is too long"},
      {"crashes", "cat >/dev/null\nkill -SEGV $$\n", "failed: ended by signal 11"},
      {"exits", "cat >/dev/null\nexit 3\n", "failed: exit status 3"},
      {"nocairo",
       "echo 'gridel-pages: error while loading shared libraries: libcairo.so.2: cannot open "
       "shared object file' >&2\nexit 127\n",
       "cannot load libcairo.so.2 (Debian package libcairo2)"},
      // Exit status 0 is not enough: the bytes must be the pages asked for.
      {"talks", "cat >/dev/null\necho 'hello'\n", "wrote something that is not an SVG"},
      {"halfsvg", "cat >/dev/null\nprintf '<?xml version=\"1.0\"?>\\n<svg>'\n",
       "wrote something that is not an SVG"},
      {"pdf", "cat >/dev/null\nprintf '%%PDF-1.5\\n%%%%EOF\\n'\n",
       "wrote something that is not an SVG"},
      // One that never ends is stopped, whether it reads its input or not, or closes its output.
      {"sleeps", "exec sleep 60\n", "did not finish within 0.3 seconds"},
      {"reads", "cat >/dev/null\nexec sleep 60\n", "did not finish within 0.3 seconds"},
      {"closes", "cat >/dev/null\nexec >&- 2>&-\nexec sleep 60\n",
       "did not finish within 0.3 seconds"},
  };
  formats::PageDrawerTimeLimit() = std::chrono::milliseconds(300);
  for (const Case& c : cases) {
    formats::PageDrawer() = Script(c.name, c.body);
    try {
      formats::DrawPages(Sample());
      ADD_FAILURE() << c.name << " taken";
    } catch (const FormatError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.says), std::string::npos) << c.name << ": " << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << c.name << ": " << what;
    }
  }
  formats::PageDrawer() = missing;
  try {
    formats::DrawPages(Sample());
    ADD_FAILURE() << "a missing drawer ran";
  } catch (const FormatError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot start " + missing.string() + ": No such file or directory");
  }
}

// A drawer that stops reading early must not end this program with SIGPIPE: the request here
// is far larger than a socket holds.
TEST_F(Drawer, OneThatStopsReadingLeavesThisProgramRunning) {
  formats::PageDrawer() = Script("early", "exec <&-\nprintf '" + SvgHolding("the pages") + "'\n");
  PageRequest r = Sample();
  r.puzzle.notes.assign(8 << 20, 'n');
  EXPECT_EQ(formats::DrawPages(r), SvgHolding("the pages"));
  // And one that reads it all gets it all: its output holds the request's size.
  formats::PageDrawer() = Script("counts", "printf '" + SvgHolding("%s") + "' $(wc -c)\n");
  EXPECT_EQ(formats::DrawPages(r),
            SvgHolding(std::to_string(formats::EncodePageRequest(r).size())));
}

TEST_F(Drawer, AnExportWhoseDrawerFailsWritesNothing) {
  World w;
  SaveWithClues(w, "XW", 6);
  struct Case {
    const char* name;
    std::string body;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"exits", "cat >/dev/null\nprintf 'half a page'\nexit 3\n", "failed: exit status 3"},
      {"talks", "cat >/dev/null\nprintf 'done'\n", "wrote something that is not a"},
      {"sleeps", "cat >/dev/null\nexec sleep 60\n", "did not finish within 0.3 seconds"},
  };
  formats::PageDrawerTimeLimit() = std::chrono::milliseconds(300);
  for (const Case& c : cases) {
    formats::PageDrawer() = Script(c.name, c.body);
    for (const char* to : {"pdf", "svg"}) {
      const VerbRun r = Verb({"export", "xw", "--to", to, "--dir", w.work().string()});
      EXPECT_EQ(r.status, 2) << c.name << " " << to;
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_EQ(Entries(w.work()), (std::vector<std::string>{"XW.GRD", "XW.PUZ"})) << c.name;
    }
  }
}

}  // namespace
}  // namespace gridel::test
