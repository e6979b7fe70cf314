// A first word meant for a verb is refused in one line with status 2, and never taken for the
// letter S that asks the full-screen program for plain characters; the words that letter was
// meant for still start the program.
#include "cli/CliFixture.h"
#include "cli/Verbs.h"
#include "shell/CommandLine.h"

namespace gridel::test {
namespace {

TEST(MistypedVerb, OneLineAndStatus2) {
  const struct {
    Strings args;
    std::string message;
  } cases[] = {
      {{"exprot", "x", "--to", "pdf"}, "unknown verb 'exprot' (did you mean export?)"},
      {{"stats", "theme"}, "unknown verb 'stats' (did you mean gridel-wordlists stats?)"},
      {{"fil", "g.txt"}, "unknown verb 'fil' (did you mean fill?)"},
      {{"FIND", "c..t"}, "unknown verb 'FIND' (did you mean find?)"},
      {{"anagarm", "aert"}, "unknown verb 'anagarm' (did you mean anagram?)"},
      // Far from every verb, but followed by an option only one verb takes.
      {{"daily", "--size", "15"}, "unknown verb 'daily' (did you mean new?)"},
      {{"sample", "--to=ipuz"}, "unknown verb 'sample' (did you mean export?)"},
      {{"grid", "-o", "out.txt"}, "unknown verb 'grid' (did you mean fill?)"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const CliRun r = RunGridel(dir, c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, Strings{"gridel: " + c.message});
    EXPECT_TRUE(r.out.empty()) << c.message;
  }
}

TEST(MistypedVerb, TheWordsOfThePlainCharactersSwitchStartTheProgram) {
  const std::vector<Strings> lines = {
      {"S"}, {"/s"}, {"-S"}, {"plain", "words"}, {"S", "--dir", "x"}};
  for (const Strings& args : lines) {
    EXPECT_EQ(MistypedVerb(args), "") << args[0];
    EXPECT_TRUE(ParseCommandLine(args).plainLineSet) << args[0];
  }
  // First on the command line, as typed: the program runs (here on an empty key script, which
  // ends it after the first screen).
  for (const std::string word : {"S", "/s"}) {
    TempDir dir;
    WriteFile(dir / "keys.txt", "");
    const CliRun r = RunGridel(dir, {word, "--replay", "keys.txt", "--wordlists", "."});
    EXPECT_EQ(r.status, 0) << word;
    EXPECT_NE(r.raw.find("<F> = Frame program"), std::string::npos) << word;  // the main menu
  }
}

}  // namespace
}  // namespace gridel::test
