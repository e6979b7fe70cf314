// The engines on a source of their own, with no program state: the error policy decides retry
// and skip, the progress callback hears each complete line, and the drive is read afresh on a
// retry.
#include "support/TestKit.h"
#include "wordlists/AnagramMatcher.h"
#include "wordlists/ScanWordList.h"

namespace gridel::test {
namespace {

// A policy that answers from a script and notes what it was asked; before each answer it may
// mend the world (put the list in place, change the drive).
struct ScriptedErrors : ListErrors {
  std::vector<ListRecovery> answers;
  std::function<void()> mend = [] {};
  std::vector<std::string> asked;
  ListRecovery Failed(const DosError& e, std::string_view name) override {
    asked.push_back(std::string(name) + " " + std::to_string(e.code));
    mend();
    const ListRecovery r = answers.empty() ? ListRecovery::Skip : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return r;
  }
};

struct NotedProgress : ListProgress {
  std::vector<std::string> said;
  void Opening(std::string_view f) override { said.push_back("opening " + std::string(f)); }
  void Opened(std::string_view n) override { said.push_back("opened " + std::string(n)); }
  void Mark(int step) override { said.push_back("mark " + std::to_string(step)); }
};

struct Fixture {
  TempDir dir;
  Files files;
  std::string drive;
  ScriptedErrors errors;
  NotedProgress progress;
  Fixture() {
    fs::create_directories(dir / "words");
    fs::create_directories(dir / "b");
    Places p;
    p.workDir = dir.path();
    p.wordListDir = dir / "words";
    p.drive = [this](char c) -> std::optional<fs::path> {
      if (c == 'B') return dir / "b";
      return std::nullopt;
    };
    files.SetPlaces(p);
  }
  ListSource Source() { return ListSource{files, drive, errors, progress}; }
};

std::vector<std::string> Scan(const ListSource& src, std::string_view pattern) {
  std::vector<std::string> found;
  ScanWordList(src, pattern, [&](std::string_view w) {
    found.emplace_back(w);
    return true;
  });
  return found;
}

const std::string kList = Lines({"bard", "e", "ore", "cart", "st"});  // bard bare bore cart cast

TEST(ListSource, RetryAfterTheListIsPutInPlaceReadsIt) {
  Fixture f;
  f.errors.answers = {ListRecovery::Retry};
  f.errors.mend = [&] { WriteFile(f.dir / "words" / "4LETTER.WLF", kList); };
  EXPECT_EQ(Scan(f.Source(), "..r."), (std::vector<std::string>{"bard", "bare", "bore", "cart"}));
  EXPECT_EQ(f.errors.asked, (std::vector<std::string>{"4LETTER.WLF 53"}));
  EXPECT_EQ(f.progress.said, (std::vector<std::string>{"opening 4LETTER.WLF", "opened 4LETTER.WLF",
                                                       "mark 1", "mark 2"}));
}

TEST(ListSource, SkipFindsNothingAndARetryReadsTheDriveAfresh) {
  Fixture f;
  EXPECT_TRUE(Scan(f.Source(), "c..t").empty());
  EXPECT_EQ(f.errors.asked.size(), 1u);
  // The policy moves to drive B:, where the list is, and retries: the name is made again.
  WriteFile(f.dir / "b" / "4LETTER.WLF", kList);
  f.errors.answers = {ListRecovery::Retry};
  f.errors.mend = [&] { f.drive = "B:"; };
  EXPECT_EQ(Scan(f.Source(), "c..t"), (std::vector<std::string>{"cart", "cast"}));
  EXPECT_EQ(f.progress.said.back(), "mark 2");
  EXPECT_NE(std::find(f.progress.said.begin(), f.progress.said.end(), "opened B:4LETTER.WLF"),
            f.progress.said.end());
}

TEST(ListSource, LengthsFullStopsAndTheMatcherOnTheSameSource) {
  Fixture f;
  WriteFile(f.dir / "words" / "4LETTER.WLF", kList);
  ListSource src = f.Source();
  EXPECT_TRUE(Scan(src, "....").empty());  // full stops alone find nothing here
  src.fullStopsTakeAll = true;
  EXPECT_EQ(Scan(src, "....").size(), 5u);
  src.maxLength = 3;
  EXPECT_TRUE(Scan(src, "c..t").empty());  // a length the session does not read
  EXPECT_EQ(f.progress.said.size(), 4u);   // opened once, two marks
  src.maxLength = 7;
  ASSERT_TRUE(OpenList(src, 4));
  std::vector<std::string> found;
  const ScanEnd end = AnagramMatcher(src, AnagramQuery{"TRAC", 4}, [&](std::string_view e) {
    found.emplace_back(e);
    return true;
  });
  EXPECT_EQ(found, (std::vector<std::string>{"cart"}));
  EXPECT_EQ(end.count, 1);
  EXPECT_TRUE(f.errors.asked.empty());
}

}  // namespace
}  // namespace gridel::test
