// Memos, added words and result saves on a full disk and on hand-edited files: a line is
// written whole or not at all, whichever way the user leaves the error window, and never glued
// to an unterminated last line.
#include "results/ResultCommands.h"
#include "shell/GetKey.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

struct Target {
  const char* what;
  std::string keys;  // up to the error window
  fs::path (*file)(const World&);
  std::string line;  // as it lands in the file
};

const Target kTargets[] = {
    {"memo", "<F3>hello memo<Enter>", [](const World& w) { return w.work() / "message.seq"; },
     "hello memo\r\n"},
    {"word", "<F10>wxyz<Enter>", [](const World& w) { return w.words() / "4LETTER.WLF"; },
     "wxyz\r\n"},
};

TEST(Append, ARetryAfterADiskFullWritesTheLineOnce) {
  for (const Target& t : kTargets) {
    World w(t.keys + "<snap><Enter>q");
    WriteFilledFile(t.file(w), 4092);
    const std::string old = ReadFile(t.file(w));
    FileSizeLimit full(4096);
    // The window waits while the user makes room.
    std::string atWindow;
    w.onSnap = [&] {
      atWindow = ReadFile(t.file(w));
      full.Lift();
    };
    EXPECT_EQ(Get(w), 'Q') << t.what;
    ASSERT_EQ(w.snaps.size(), 1u) << t.what;
    EXPECT_EQ(RTrim(w.snaps[0].Text(11, 28, 25)), "Disk full") << t.what;
    EXPECT_EQ(atWindow, old) << t.what;
    EXPECT_EQ(ReadFile(t.file(w)), old + t.line) << t.what;
  }
}

TEST(Append, GoingOnAfterADiskFullLeavesAWellFormedFile) {
  for (const Target& t : kTargets) {
    World w(t.keys + "<snap>R");
    WriteFilledFile(t.file(w), 4092);
    const std::string old = ReadFile(t.file(w));
    {
      FileSizeLimit full(4096);
      w.Run([&] { GetKey(w.g); });
    }
    EXPECT_EQ(ReadFile(t.file(w)), old) << t.what;
    // The next append is a line of its own.
    w.Keys(t.keys + "q");
    EXPECT_EQ(Get(w), 'Q') << t.what;
    EXPECT_EQ(ReadFile(t.file(w)), old + t.line) << t.what;
  }
}

TEST(Append, AHandEditedFileWithoutAFinalLineEndGetsOne) {
  for (const Target& t : kTargets) {
    World w(t.keys + "q");
    WriteFile(t.file(w), "cart\r\ncoat");
    EXPECT_EQ(Get(w), 'Q') << t.what;
    EXPECT_EQ(ReadFile(t.file(w)), "cart\r\ncoat\r\n" + t.line) << t.what;
  }
}

TEST(Append, ASaveRetriedAfterADiskFullHasEveryEntryOnce) {
  World w("cats<Enter><snap><Enter>");
  WriteFilledFile(w.work() / "cats.SEQ", 4090);
  const std::string old = ReadFile(w.work() / "cats.SEQ");
  w.g.ResultList.Set(1, "ab");
  w.g.ResultList.Set(2, "catS");
  w.g.ResultCount = 2;
  FileSizeLimit full(4096);
  w.onSnap = [&] { full.Lift(); };
  EXPECT_FALSE(w.Run([&] { SaveResults(w.g); }));
  ASSERT_EQ(w.snaps.size(), 1u);
  EXPECT_EQ(ReadFile(w.work() / "cats.SEQ"), old + "ab\r\ncatS\r\n");
}

}  // namespace
}  // namespace gridel::test
