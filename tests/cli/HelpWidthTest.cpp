// Every help text fits an 80-column terminal, whoever runs it and wherever their home is.
#include "cli/CliFixture.h"
#include "cli/Verbs.h"

namespace gridel::test {
namespace {

// Columns a line takes on a terminal: one a character (UTF-8 continuation bytes take none), a
// tab to the next multiple of 8.
size_t Columns(const std::string& line) {
  size_t cols = 0;
  for (unsigned char c : line) {
    if (c == '\t')
      cols = (cols / 8 + 1) * 8;
    else if ((c & 0xC0) != 0x80)
      ++cols;
  }
  return cols;
}

// A help run: it succeeds, says something, and no line of it is over 80 columns.
void CheckLines(const Strings& args, const CliRun& r) {
  std::string what;
  for (const std::string& a : args) what += " " + a;
  EXPECT_EQ(r.status, 0) << what;
  EXPECT_GT(r.out.size(), 3u) << what;
  for (const std::string& line : r.out) EXPECT_LE(Columns(line), 80u) << what << ": " << line;
}

TEST(HelpWidth, EveryHelpLineFitsEightyColumns) {
  TempDir dir;
  // A home far down, so that a path made from it would show.
  const fs::path home = dir / "a-home-folder-of-a-rather-long-name" / "and-deeper-still-in-it";
  fs::create_directories(home);
  const std::string env = "HOME=" + Quoted(home.string()) +
                          " XDG_DATA_HOME= XDG_CACHE_HOME=" + Quoted((dir / "cache").string());
  std::vector<Strings> commands{{"--help"}, {"-h"}};
  for (const Verb& v : Verbs()) commands.push_back({v.name, "--help"});
  for (const Strings& args : commands) {
    const CliRun r = RunGridel(dir, args, env);
    CheckLines(args, r);
  }
  // The word-list builder's too, which gridel names when a verb is mistyped for it.
  const std::string tool =
      (fs::path(GRIDEL_BINARY).parent_path() / "tools" / "gridel-wordlists").string();
  for (const char* args : {"--help", "help", "build --help", "expand --help", "stats -h"})
    CheckLines({"gridel-wordlists", args}, RunCommandLine(dir, Quoted(tool) + " " + args));
}

TEST(HelpWidth, ColumnsAreCharactersAndTabStops) {
  const struct {
    std::string line;
    size_t columns;
  } cases[] = {{"", 0}, {"abc", 3}, {"\xc3\xa9t\xc3\xa9", 3}, {"\tx", 9}, {"ab\tc", 9}};
  for (const auto& c : cases) EXPECT_EQ(Columns(c.line), c.columns) << c.line;
}

}  // namespace
}  // namespace gridel::test
