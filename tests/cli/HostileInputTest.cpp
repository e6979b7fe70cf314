// The command-line searches on hand-edited and hostile word lists and arguments: every entry is
// one line of plain text and --count agrees with it, a DOS end-of-file byte invents no word, a
// FIFO in place of a list is refused at once, and messages stay on one line.
#include <sys/stat.h>

#include <algorithm>

#include "cli/CliFixture.h"

namespace gridel::test {
namespace {

// Printable ASCII; with a tab only where --category puts one.
bool PlainText(const std::string& line, bool tab = false) {
  return std::all_of(line.begin(), line.end(), [tab](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 32 && u < 127) || (tab && c == '\t');
  });
}

TEST(HostileInput, InvalidBytesInAListNeverBreakAnEntrysLine) {
  TempDir dir;
  fs::create_directories(dir / "words");
  // A part mark on a line feed, a CR inside a word, an escape; a Latin-1 letter reads as a marked
  // letter.
  WriteFile(dir / "words" / "5LETTER.WLF",
            Lines({"paris", "pa\x8aus", "pa\rty", "pa\x1b[m", "pa\xe9te", "panel"}));
  for (const Strings& how : {Strings{}, Strings{"--stored"}, Strings{"--category"}}) {
    Strings args = {"find", "pa..."};
    args.insert(args.end(), how.begin(), how.end());
    const CliRun r = RunOn(dir, dir / "words", args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.size(), 6u) << r.raw;
    for (const std::string& line : r.out)
      EXPECT_TRUE(PlainText(line, !how.empty() && how[0] == "--category")) << line;
    args.push_back("--count");
    EXPECT_EQ(RunOn(dir, dir / "words", args).out, Strings{std::to_string(r.out.size())});
  }
  EXPECT_EQ(RunOn(dir, dir / "words", {"find", "pa...", "--stored"}).out,
            (Strings{"paris", "pa_?us", "pa?ty", "pa?[m", "pa_ite", "panel"}));
}

TEST(HostileInput, AnEndOfFileByteInventsNoWord) {
  TempDir dir;
  fs::create_directories(dir / "words");
  WriteFile(dir / "words" / "5LETTER.WLF", Lines({"paris", "rot"}) + "\x1a");
  const CliRun r = RunOn(dir, dir / "words", {"find", "p...."});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, (Strings{"paris", "parot"}));
}

TEST(HostileInput, AFifoInPlaceOfAListIsRefusedAtOnce) {
  TempDir dir;
  fs::create_directories(dir / "words");
  ASSERT_EQ(mkfifo((dir / "words" / "5LETTER.WLF").c_str(), 0644), 0);
  // Without the refusal the open would wait for a writer for ever; timeout ends it then.
  const CliRun r =
      RunGridel(dir, {"find", "p....", "--wordlists", (dir / "words").string()}, "timeout 20");
  EXPECT_EQ(r.status, 2);
  ASSERT_EQ(r.err.size(), 1u);
  EXPECT_NE(r.err[0].find("5LETTER.WLF in "), std::string::npos) << r.err[0];
  EXPECT_NE(r.err[0].find(": not a file"), std::string::npos) << r.err[0];
}

TEST(HostileInput, ControlBytesInArgumentsAreShownEscapedOnOneLine) {
  CliWorld find("find");
  const struct {
    Strings args;
    std::string message;
  } cases[] = {
      {{"c.\nt\x1b[2J"},
       "gridel find: pattern c.\\nt\\e[2J: \"\\n\" is not a letter or a full stop"},
      {{"c..t", "--col\rour"}, "gridel find: unknown option --col\\rour (gridel find --help)"},
  };
  for (const auto& c : cases) {
    const CliRun r = find.Run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, Strings{c.message});
  }
  const CliRun r = RunGridel(find.dir, {"fi\x1bnd"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.size(), 1u);
  for (const std::string& line : r.err) EXPECT_TRUE(PlainText(line)) << line;
}

}  // namespace
}  // namespace gridel::test
