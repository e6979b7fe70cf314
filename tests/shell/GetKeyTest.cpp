// The key reader and its hot keys: command shell, memo pad, adding a word.
#include "shell/GetKey.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

TEST(GetKey, FoldsLettersAndPassesExtendedKeys) {
  World w("a<Up>z;<F5>");
  EXPECT_EQ(Get(w), 65);
  EXPECT_EQ(Get(w), Key::Up);
  EXPECT_EQ(Get(w), 'Z');
  EXPECT_EQ(Get(w), ';');
  EXPECT_EQ(Get(w), Key::F5);
}

TEST(GetKey, PutsTheCursorBack) {
  World w("<F10>x<Enter>q");
  w.g.screen.Locate(7, 12);
  EXPECT_EQ(Get(w), 'Q');
  EXPECT_EQ(w.g.screen.Row(), 7);
  EXPECT_EQ(w.g.screen.Col(), 12);
}

TEST(GetKey, CommandShellReturnsPgUpOnAClearedScreen) {
  World w("<Ctrl+F1>");
  w.g.screen.Locate(3, 3);
  w.g.screen.Write("before");
  KeyCode k = 0;
  w.frontend.Append(ParseKeyScript("<snap>"));
  w.Run([&] { k = GetKey(w.g); });
  EXPECT_EQ(k, Key::PgUp);
  EXPECT_EQ(w.frontend.ShellRuns(), 1);
  EXPECT_EQ(w.Text(3, 3, 6), "      ");
}

TEST(GetKey, CommandShellShowsHowToReturn) {
  World w;
  // Keep the screen as it is while the shell runs: the shell itself looks at row 25.
  std::string status;
  ScriptFrontend fe(ParseKeyScript("<Ctrl+F1>"));
  struct Peek : ScriptFrontend {
    using ScriptFrontend::ScriptFrontend;
    std::string* out;
    void RunShell(Screen& s) override { *out = s.RowBytes(25); }
  } peek(ParseKeyScript("<Ctrl+F1>"));
  peek.out = &status;
  w.g.frontend = &peek;
  w.Run([&] { GetKey(w.g); });
  EXPECT_EQ(RTrim(status), "Type <exit> to return to GRIDEL");
}

TEST(Memo, EmptyLineReturnsZeroAndAMemoIsAppended) {
  World w("<F3><Enter>");
  EXPECT_EQ(Get(w), 0);
  w.Keys("<F3>first memo<Enter><F3>second<Enter>k");
  EXPECT_EQ(Get(w), 'K');
  EXPECT_EQ(ReadFile(w.work() / "message.seq"), "first memo\r\nsecond\r\n");
  EXPECT_EQ(RTrim(w.Row(25)),
            "Memo added to MESSAGES.SEQ  To print (and erase) anytime hit <F3> and type PRINT");
}

TEST(Memo, PrintInAnyCaseSendsTheMemosAndDeletesTheFile) {
  World w;
  WriteFile(w.work() / "message.seq", "buy ink\r\ncall Ann\r\n");
  w.Keys("<F3>pRiNt<Enter>k");
  EXPECT_EQ(Get(w), 'K');
  EXPECT_EQ(w.Printed(), "buy ink\r\ncall Ann\r\n");
  EXPECT_FALSE(fs::exists(w.work() / "message.seq"));
}

TEST(Memo, PrintWithALeadingBlankIsAMemo) {
  World w("<F3> PRINT<Enter>k");
  Get(w);
  EXPECT_EQ(ReadFile(w.work() / "message.seq"), " PRINT\r\n");
  EXPECT_FALSE(fs::exists(w.printerFile()));
}

TEST(Memo, FailingPrinterKeepsTheMemoFile) {
  World w;
  WriteFile(w.work() / "message.seq", "keep me\r\n");
  w.g.printer.SetDestination((w.root / "no" / "such" / "printer").string());
  // The error window: Timeout, then "R" goes on without printing.
  w.Keys("<F3>PRINT<Enter><snap>Rk");
  EXPECT_EQ(Get(w), 'K');
  ASSERT_FALSE(w.snaps.empty());
  EXPECT_EQ(w.snaps[0].Text(11, 28, 18), "Timeout (Offline?)");
  EXPECT_EQ(w.snaps[0].Text(14, 28, 3), "   ");  // no drive lines for the printer
  EXPECT_EQ(ReadFile(w.work() / "message.seq"), "keep me\r\n");
}

TEST(Memo, PrintingAMissingMemoFileShowsTheErrorWindow) {
  World w("<F3>print<Enter><snap>Rq");
  EXPECT_EQ(Get(w), 'Q');
  ASSERT_FALSE(w.snaps.empty());
  EXPECT_EQ(w.snaps[0].Text(11, 28, 23), "message.seq not found. ");
  EXPECT_FALSE(fs::exists(w.printerFile()));
}

TEST(Memo, PrintRetriedOnAnotherDriveUsesThatDrivesMemos) {
  World w("<F3>PRINT<Enter><snap>Aq");
  fs::create_directories(w.root / "A");
  WriteFile(w.root / "A" / "message.seq", "on drive A\r\n");
  EXPECT_EQ(Get(w), 'Q');
  ASSERT_FALSE(w.snaps.empty());
  EXPECT_EQ(w.snaps[0].Text(11, 28, 23), "message.seq not found. ");
  EXPECT_EQ(w.Printed(), "on drive A\r\n");
  EXPECT_FALSE(fs::exists(w.root / "A" / "message.seq"));
  EXPECT_EQ(w.g.DrivePrefix, "A:");
}

TEST(Memo, AWriteGivenUpIsNotReportedAsAdded) {
  // Drive B: has no folder yet: "Disk not inserted"; "R" goes on without the memo.
  World w("<F3>call Ann<Enter><snap>Rq");
  w.g.DrivePrefix = "B:";
  EXPECT_EQ(Get(w), 'Q');
  ASSERT_FALSE(w.snaps.empty());
  EXPECT_EQ(w.snaps[0].Text(11, 28, 17), "Disk not inserted");
  EXPECT_EQ(w.Row(25), std::string(80, ' '));
  EXPECT_FALSE(fs::exists(w.root / "B"));
}

TEST(HotKeys, LeaveTheCallersFileName) {
  // A name typed for a save still to come, and one being retried at the error window, stay.
  World w("<F10>zebra<Enter><F3>note<Enter><F3>print<Enter><F3><Enter>");
  w.g.FileName = "CROSS1";
  EXPECT_EQ(Get(w), 0);
  EXPECT_EQ(w.g.FileName, "CROSS1");
  w.Keys("<F3>again<Enter>Rq");
  w.g.DrivePrefix = "B:";
  EXPECT_EQ(Get(w), 'Q');
  EXPECT_EQ(w.g.FileName, "CROSS1");
}

TEST(HotKeys, LeaveTheCallersOpenFileAlone) {
  // A file held open by the operation that is waiting (at an error window, say) reads on after
  // a memo, a word and a memo printout.
  World w("<F3>note<Enter><F10>zebra<Enter><F3>PRINT<Enter>q");
  WriteFile(w.work() / "list.seq", "first\r\nsecond\r\n");
  for (int channel = 1; channel <= 3; ++channel) {
    w.g.files.Open(channel, "list.seq", OpenMode::Input);
    EXPECT_EQ(w.g.files.ReadLine(channel), "first");
  }
  EXPECT_EQ(Get(w), 'Q');
  for (int channel = 1; channel <= 3; ++channel) {
    ASSERT_TRUE(w.g.files.IsOpen(channel)) << channel;
    EXPECT_EQ(w.g.files.ReadLine(channel), "second") << channel;
  }
  EXPECT_EQ(w.Printed(), "note\r\n");
}

TEST(AddWord, TopUpIsStoredWithAPartMark) {
  World w("<F10>top-up<Enter>q");
  EXPECT_EQ(Get(w), 'Q');
  EXPECT_EQ(ReadFile(w.words() / "5LETTER.WLF"), std::string("top\xf5p\r\n"));
  EXPECT_EQ(RTrim(w.Row(25)), "top\xf5p  saved to 5LETTER.WLF");
}

TEST(AddWord, LengthLimits) {
  for (const char* word : {"ice-cream", " - - ", "abc"}) {
    World w(std::string("<F10>") + word + "<Enter>q");
    EXPECT_EQ(Get(w), 'Q') << word;
    EXPECT_EQ(RTrim(w.Row(25)), "MINIMUM 4 MAXIMUM 7 LETTERS") << word;
    EXPECT_TRUE(fs::is_empty(w.words())) << word;
  }
}

TEST(AddWord, EveryWordIsWrittenWhateverLettersItHas) {
  // Words with both a C and a U, and C and U spread over two words, are written like any other.
  World w("<F10>cure<Enter><F10>cat<Enter><F10>bus<Enter><F10>zebra<Enter><F10>Paris<Enter>q");
  EXPECT_EQ(Get(w), 'Q');
  EXPECT_EQ(ReadFile(w.words() / "4LETTER.WLF"), "cure\r\n");
  EXPECT_EQ(ReadFile(w.words() / "5LETTER.WLF"), "zebra\r\nParis\r\n");
  EXPECT_FALSE(fs::exists(w.words() / "3LETTER.WLF"));
}

TEST(AddWord, AppendsToAnExistingListOnTheDrive) {
  World w("<F10>Zeus<Enter>q");
  fs::create_directories(w.root / "A");
  WriteFile(w.root / "A" / "4letter.wlf", "able\r\n");
  w.g.DrivePrefix = "A:";
  Get(w);
  EXPECT_EQ(ReadFile(w.root / "A" / "4letter.wlf"), "able\r\nZeus\r\n");
}

TEST(AddWord, EmptyLineJustWaitsOn) {
  World w("<F10><Enter>q");
  EXPECT_EQ(Get(w), 'Q');
  EXPECT_TRUE(fs::is_empty(w.words()));
}

TEST(StatusLine, WaitKeyAndClear) {
  World w("<Esc>");
  w.g.screen.Locate(5, 5);
  w.g.screen.SetColor(7, 1);
  KeyCode k = 0;
  w.Run([&] { k = WaitKey(w.g, "more"); });
  EXPECT_EQ(k, Key::Esc);
  EXPECT_EQ(RTrim(w.Row(25)), "more hit any key to continue");
  EXPECT_EQ(w.g.screen.AttrAt(25, 1), 0x07);
  EXPECT_EQ(w.g.screen.Row(), 5);
  ClearStatusLine(w.g);
  EXPECT_EQ(w.Row(25), std::string(80, ' '));
  EXPECT_EQ(w.g.screen.Row(), 25);
  EXPECT_EQ(w.g.screen.Col(), 1);
  EXPECT_FALSE(w.g.screen.CursorVisible());
}

TEST(LineEntry, EchoBackspaceEscAndTheLastColumn) {
  World w("ab<BkSp>c<Enter>");
  std::string got;
  w.g.screen.Locate(25, 1);
  w.Run([&] { got = LineInput(w.g, "name: "); });
  EXPECT_EQ(got, "ac");
  EXPECT_EQ(RTrim(w.Row(25)), "name: ac");
  w.Keys("xyz<Esc>q<Enter>");
  w.g.screen.Locate(25, 1);
  w.Run([&] { got = LineInput(w.g, "name: "); });
  EXPECT_EQ(got, "q");
  w.Keys(std::string(100, 'k') + "<Enter>");
  w.g.screen.Locate(25, 1);
  w.Run([&] { got = LineInput(w.g, "name: "); });
  EXPECT_EQ(got.size(), 80u - 6u - 1u);
}

}  // namespace
}  // namespace gridel::test
