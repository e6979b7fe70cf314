// The built program started without --wordlists or GRIDEL_WORDLISTS: its first start fills the
// default vocabulary directory, and the help page describes that vocabulary.
#include <sys/wait.h>

#include <cstdio>

#include "shell/Vocabulary.h"
#include "support/TestKit.h"
#include "wordlists/BuiltinLists.h"

namespace gridel::test {
namespace {

// Runs the binary in dir with dir/xdg as XDG_DATA_HOME, so that its default vocabulary
// directory is dir/xdg/gridel/wordlists.
ReplayRun RunWithDefaultVocabulary(const TempDir& dir, const std::string& keys) {
  WriteFile(dir / "keys.txt", keys);
  std::string cmd = "cd '" + dir.path().string() + "' && env -u GRIDEL_WORDLISTS XDG_DATA_HOME='" +
                    (dir / "xdg").string() + "' GRIDEL_PRINTER='" + (dir / "printer.out").string() +
                    "' '" + GRIDEL_BINARY + "' --replay keys.txt --dir . 2>stderr.txt";
  ReplayRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::string out;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  for (size_t pos = 0; pos < out.size();) {
    size_t e = out.find('\n', pos);
    if (e == std::string::npos) e = out.size();
    r.lines.push_back(out.substr(pos, e - pos));
    pos = e + 1;
  }
  return r;
}

TEST(VocabularyReplay, FirstStartWritesTheListsAndASearchFindsWords) {
  TempDir dir;
  ReplayRun r = RunWithDefaultVocabulary(dir, "1pa.is<Enter><snap>");
  ASSERT_EQ(r.status, 0) << ReadFile(dir / "stderr.txt");
  const fs::path vocabulary = dir / "xdg" / "gridel" / "wordlists";
  for (int n = 4; n <= 7; ++n) {
    const std::string name = std::to_string(n) + "LETTER.WLF";
    EXPECT_TRUE(ReadFile(vocabulary / name) == *BuiltinWordList(name)) << name;
  }
  auto found = r.Snap(0);
  ASSERT_EQ(found.size(), 25u);
  std::string rows;
  for (int i = 0; i < 5; ++i) rows += found[i] + "\n";
  EXPECT_NE(rows.find(" Paris "), std::string::npos) << rows;
  EXPECT_NE(rows.find(" pavis "), std::string::npos) << rows;
  EXPECT_EQ(found[24].substr(0, 24), " hit any key to continue");

  // A second start leaves the lists as they are, a word added by the user included.
  {
    std::FILE* f = std::fopen((vocabulary / "5LETTER.WLF").c_str(), "ab");
    ASSERT_TRUE(f);
    std::fputs("pariS\r\n", f);
    std::fclose(f);
  }
  const std::string five = ReadFile(vocabulary / "5LETTER.WLF");
  r = RunWithDefaultVocabulary(dir, "<snap>");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(vocabulary / "5LETTER.WLF"), five);
}

TEST(VocabularyReplay, HelpPageNamesTheBuildersAndTheVocabulary) {
  TempDir dir;
  ReplayRun r = RunWithDefaultVocabulary(dir, "<F1><snap>");
  ASSERT_EQ(r.status, 0);
  auto help = r.Snap(0);
  ASSERT_EQ(help.size(), 25u);
  EXPECT_NE(help[1].find("Built by the GRIDEL team in C++20"), std::string::npos) << help[1];
  EXPECT_NE(help[2].find(VocabularySizeLine()), std::string::npos) << help[2];
  EXPECT_NE(help[3].find(VocabularySourcesLine()), std::string::npos) << help[3];
  EXPECT_NE(help[4].find("Words are grouped in separate files"), std::string::npos);
}

}  // namespace
}  // namespace gridel::test
