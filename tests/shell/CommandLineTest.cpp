// The command line: options, and the letter S for plain line characters.
#include <gtest/gtest.h>

#include "shell/CommandLine.h"

namespace gridel {
namespace {

TEST(CommandLine, LetterSInAnyOtherWord) {
  struct Case {
    std::vector<std::string> args;
    bool plain;
  } cases[] = {
      {{}, false},
      {{"S"}, true},
      {{"/s"}, true},
      {{"plain", "words"}, true},
      {{"x"}, false},
      {{"--dir", "/tmp/sss"}, false},  // an option's value does not count
      {{"--wordlists", "S", "--snap-attrs"}, false},
      {{"--replay", "keys.s", "S"}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).plainLineSet, c.plain);
}

TEST(CommandLine, OptionsAndErrors) {
  Options o =
      ParseCommandLine({"--replay", "k.txt", "--snap-attrs", "--dir", "d", "--wordlists", "w"});
  EXPECT_EQ(o.replayFile, "k.txt");
  EXPECT_TRUE(o.snapAttrs);
  EXPECT_EQ(o.dir, "d");
  EXPECT_EQ(o.wordlists, "w");
  EXPECT_TRUE(o.error.empty());
  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
  EXPECT_TRUE(ParseCommandLine({"--version"}).version);
  EXPECT_EQ(ParseCommandLine({"--dir"}).error, "--dir needs a value");
  EXPECT_EQ(ParseCommandLine({"--bogus"}).error, "unknown option --bogus");
}

TEST(CommandLine, ControlBytesInAnErrorAreShownEscaped) {
  EXPECT_EQ(ParseCommandLine({"--bo\ngus\x1b[2J"}).error, "unknown option --bo\\ngus\\e[2J");
  EXPECT_EQ(ParseCommandLine({"--dir", "x", "--\r"}).error, "unknown option --\\r");
}

TEST(CommandLine, VocabularyDirectoryByPrecedence) {
  bool isDefault = true;
  Options o;
  o.wordlists = "/given";
  EXPECT_EQ(PlacesFor(o, isDefault).wordListDir, "/given");
  EXPECT_FALSE(isDefault);
  setenv("GRIDEL_WORDLISTS", "/from-env", 1);
  EXPECT_EQ(PlacesFor(Options{}, isDefault).wordListDir, "/from-env");
  EXPECT_FALSE(isDefault);
  unsetenv("GRIDEL_WORDLISTS");
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(PlacesFor(Options{}, isDefault).wordListDir, "/xdg/gridel/wordlists");
  EXPECT_TRUE(isDefault);
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(PlacesFor(Options{}, isDefault).wordListDir, "/home/u/.local/share/gridel/wordlists");
}

}  // namespace
}  // namespace gridel
