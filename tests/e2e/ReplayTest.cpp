// The built binary under --replay: the title and menu at their places, help and back.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "support/TestKit.h"

namespace gridel::test {
namespace {

TEST(Replay, TitleAndMenuAtTheirPlaces) {
  TempDir dir;
  ReplayRun r = Replay(dir, "<snap>");
  ASSERT_EQ(r.status, 0);
  auto s = r.Snap(0);
  ASSERT_EQ(s.size(), 25u);
  // Title box rows 2 to 6, columns 17 to 64 (UTF-8: count by code points).
  EXPECT_EQ(
      s[1], std::string(16, ' ') + "┌" +
                [] {
                  std::string l;
                  for (int i = 0; i < 46; ++i) l += "─";
                  return l;
                }() +
                "┐" + std::string(16, ' '));
  EXPECT_NE(s[3].find("│ GRIDEL ... reduced capacity version of KM818 │"), std::string::npos);
  EXPECT_EQ(s[7].substr(0, 27), std::string(27, ' '));
  EXPECT_NE(s[8].find("│ <1> = One word program │"), std::string::npos);
  EXPECT_NE(s[12].find("│ <X> =    EXIT          │"), std::string::npos);
  EXPECT_NE(s[13].find("└"), std::string::npos);
  // The last snapshot, when the keys run out, is printed too, with the cursor line.
  EXPECT_EQ(r.lines.back(), "cursor 13 43 off");
}

TEST(Replay, HelpThenAnyKeyReturnsToTheMenu) {
  TempDir dir;
  ReplayRun r = Replay(dir, "<F1><snap>q<snap>");
  ASSERT_EQ(r.status, 0);
  auto help = r.Snap(0);
  EXPECT_NE(help[0].find(" The KM818 Program "), std::string::npos);
  EXPECT_NE(help[24].find(" hit any key to continue"), std::string::npos);
  auto menu = r.Snap(1);
  EXPECT_EQ(menu[1].find("┌"), std::string::npos);  // the title is gone
  EXPECT_NE(menu[8].find("<1> = One word program"), std::string::npos);
}

TEST(Replay, AttributesAndExitKey) {
  TempDir dir;
  ReplayRun r = Replay(dir, "<snap>x", "--snap-attrs");
  ASSERT_EQ(r.status, 0);
  // attrs block: row 9 column 30 is light grey on blue ("17").
  auto it = std::find(r.lines.begin(), r.lines.end(), "attrs");
  ASSERT_NE(it, r.lines.end());
  const std::string& row9 = *(it + 9);
  EXPECT_EQ(row9.substr((30 - 1) * 2, 2), "17");
  EXPECT_EQ(row9.substr(0, 2), "07");
  // "X" ends the program without a last snapshot.
  EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), "screen"), 1);
}

TEST(Replay, CommandShellRunsWithNoInputAndItsOutputDiscarded) {
  TempDir dir;
  const fs::path shell = dir / "shell.sh";
  WriteFile(shell, "#!/bin/sh\necho shell-output\nread line\necho \"read:$?\" > '" +
                       (dir / "ran.txt").string() + "'\n");
  fs::permissions(shell, fs::perms::owner_all);
  const char* old = getenv("SHELL");
  const std::string saved = old ? old : "";
  setenv("SHELL", shell.c_str(), 1);
  ReplayRun r = Replay(dir, "<Ctrl+F1><snap>");
  if (old) {
    setenv("SHELL", saved.c_str(), 1);
  } else {
    unsetenv("SHELL");
  }
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(dir / "ran.txt"), "read:1\n");  // end of input at once
  EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), "shell-output"), 0);
  // PgUp came back: the menu clears its screen, so the title is gone.
  auto s = r.Snap(0);
  ASSERT_EQ(s.size(), 25u);
  EXPECT_EQ(s[1].find("┌"), std::string::npos);
  EXPECT_NE(s[8].find("<1> = One word program"), std::string::npos);
}

TEST(Replay, BadScriptIsAnError) {
  TempDir dir;
  ReplayRun r = Replay(dir, "<Nokey>");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(ReadFile(dir / "stderr.txt").find("unknown key <Nokey>"), std::string::npos);
}

TEST(Replay, AKeyNameWithControlBytesIsShownEscapedOnOneLine) {
  TempDir dir;
  ReplayRun r = Replay(dir, "ab<no\nkey\x1b[31m>");
  EXPECT_EQ(r.status, 2);
  const std::string err = ReadFile(dir / "stderr.txt");
  EXPECT_NE(err.find("unknown key <no\\nkey\\e[31m>"), std::string::npos) << err;
  EXPECT_EQ(err.find('\x1b'), std::string::npos);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(Replay, AFolderOrAnUnreadableFileIsNoScript) {
  TempDir dir;
  fs::create_directories(dir / "words");
  fs::create_directories(dir / "keys.d");
  const std::string cmd = "cd '" + dir.path().string() + "' && '" + GRIDEL_BINARY +
                          "' --replay keys.d --wordlists words >out.txt 2>stderr.txt";
  const int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 2);
  EXPECT_NE(ReadFile(dir / "stderr.txt").find("cannot read key script keys.d"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "out.txt"), "");  // no screen was shown
  if (geteuid() != 0) {
    WriteFile(dir / "locked.txt", "<snap>");
    fs::permissions(dir / "locked.txt", fs::perms::none);
    const std::string locked = "cd '" + dir.path().string() + "' && '" + GRIDEL_BINARY +
                               "' --replay locked.txt --wordlists words >out.txt 2>stderr.txt";
    const int st2 = std::system(locked.c_str());
    EXPECT_EQ(WEXITSTATUS(st2), 2);
  }
}

}  // namespace
}  // namespace gridel::test
