// The error window, its choices, and the exit with its rescue file.
#include "shell/ErrorHandler.h"
#include "shell/MainMenu.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

struct Outcome {
  std::string what;  // "retry", "skip", "menu", "exit"
  Screen window;
};

Outcome Handle(World& w, int code, const std::string& keys) {
  w.Keys("<snap>" + keys);
  Outcome o;
  try {
    o.what = ErrorHandler(w.g, code) == Recovery::Retry ? "retry" : "skip";
  } catch (const ReturnToMainMenu&) {
    o.what = "menu";
  } catch (const EndProgram&) {
    o.what = "exit";
  } catch (const KeysExhausted&) {
    o.what = "waiting";
  }
  if (!w.snaps.empty()) o.window = w.snaps.front();
  return o;
}

TEST(ErrorHandler, EachKnownCodeWithItsMessage) {
  struct Case {
    int code;
    const char* message;
    bool driveLines;
  } cases[] = {
      {24, "Timeout (Offline?)", false},
      {25, "Printer Fault", false},
      {27, "Paper or connection fault", false},
      {53, "4LETTER.WLF not found. ", true},
      {76, "4LETTER.WLF not found. ", true},
      {57, "Disk fault", true},
      {61, "Disk full", true},
      {64, "Bad name 4LETTER.WLF", true},
      {68, "No such drive", true},
      {70, "Write Protected disk", true},
      {71, "Disk not inserted", true},
  };
  for (const auto& c : cases) {
    World w;
    w.g.FileName = "4LETTER.WLF";
    Outcome o = Handle(w, c.code, "<Enter>");
    const Screen& s = o.window;
    EXPECT_EQ(o.what, "retry") << c.code;
    EXPECT_EQ(s.Text(11, 28, std::string(c.message).size()), c.message) << c.code;
    EXPECT_EQ(s.CharAt(11, 28 + static_cast<int>(std::string(c.message).size())), ' ') << c.code;
    EXPECT_EQ(s.Text(13, 28, 25), "Hit <Enter> when ready or") << c.code;
    EXPECT_EQ(s.Text(14, 28, 24) == "<A> = Change to A: Drive", c.driveLines) << c.code;
    EXPECT_EQ(s.Text(15, 28, 24) == "<B> = Change to B: Drive", c.driveLines) << c.code;
    EXPECT_EQ(s.Text(16, 28, 25), "<M> = Return to Main Menu") << c.code;
    EXPECT_EQ(s.Text(17, 28, 23), "<R> = Return to Program") << c.code;
    // The box: rows 9 to 18, columns 26 to 55, light grey on brown.
    EXPECT_EQ(s.CharAt(9, 26), 218) << c.code;
    EXPECT_EQ(s.CharAt(18, 55), 217) << c.code;
    EXPECT_EQ(s.AttrAt(12, 40), 0x67) << c.code;
    // After the key the screen is cleared in 7 on 0.
    EXPECT_EQ(w.Row(11), std::string(80, ' ')) << c.code;
    EXPECT_EQ(w.g.PrinterFaultFlag, c.code <= 27 ? -2 : 0) << c.code;
  }
}

TEST(ErrorHandler, NotFoundWithoutANameSaysFile) {
  World w;
  w.g.DrivePrefix = "B:";
  Outcome o = Handle(w, 53, "R");
  EXPECT_EQ(o.window.Text(11, 28, 17), "B:File not found.");
  EXPECT_EQ(o.what, "skip");
}

TEST(ErrorHandler, NoSuchDriveForgetsTheDrive) {
  World w;
  w.g.DrivePrefix = "Q:";
  Handle(w, 68, "<Enter>");
  EXPECT_EQ(w.g.DrivePrefix, "");
}

TEST(ErrorHandler, Choices) {
  struct Case {
    const char* keys;
    bool abort;
    const char* what;
    const char* drive;
  } cases[] = {
      {"A", false, "retry", "A:"}, {"b", false, "retry", "B:"},     {"E", false, "retry", "E:"},
      {"F", false, "retry", ""},   {"<Enter>", false, "retry", ""}, {"R", false, "skip", ""},
      {"R", true, "retry", ""},    {"M", false, "menu", ""},        {"<Esc>", false, "exit", ""},
      {"X", false, "exit", ""},
  };
  for (const auto& c : cases) {
    World w;
    w.g.AbortFlag = c.abort;
    Outcome o = Handle(w, 61, c.keys);
    EXPECT_EQ(o.what, c.what) << c.keys;
    EXPECT_EQ(w.g.DrivePrefix, c.drive) << c.keys;
    if (std::string(c.what) == "exit") {
      EXPECT_TRUE(w.g.AbortFlag) << c.keys;
    }
    if (c.abort) {
      EXPECT_EQ(o.window.Text(17, 34, 10), "<X> = EXIT");
      EXPECT_EQ(o.window.Text(17, 28, 6), "      ");
    }
  }
}

TEST(ErrorHandler, ReturnToMenuClosesFilesAndReleasesTheFrameTables) {
  World w;
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  WriteFile(w.work() / "old.grd", "keep\r\n");
  w.g.files.Open(2, "old.grd", OpenMode::Output);
  w.g.files.Write(2, "half");
  EXPECT_EQ(Handle(w, 61, "M").what, "menu");
  EXPECT_FALSE(w.g.files.IsOpen(2));
  EXPECT_EQ(ReadFile(w.work() / "old.grd"), "keep\r\n");
  EXPECT_EQ(w.g.Frame.Tables, nullptr);
}

TEST(ErrorHandler, PastEndEmptiesTheLineSilently) {
  World w;
  w.g.LineBuffer = "abc";
  w.g.screen.Locate(3, 3);
  w.g.screen.Write("x");
  EXPECT_EQ(ErrorHandler(w.g, 62), Recovery::Skip);
  EXPECT_EQ(w.g.LineBuffer, "");
  EXPECT_EQ(w.Text(3, 3, 1), "x");
}

TEST(ErrorHandler, FatalCodeShowsTheCodeAndEndsWithTheRescueFile) {
  World w;
  w.g.Frame.FrameSize = 2;
  w.g.Frame.Cell(1, 1) = 'A';
  w.g.Frame.Cell(1, 2) = '+';
  w.g.Frame.Cell(2, 2) = 'B';
  Outcome o = Handle(w, 52, "k");
  EXPECT_EQ(o.what, "exit");
  EXPECT_TRUE(w.g.AbortFlag);
  EXPECT_EQ(o.window.Text(11, 28, 14), "Error Code 52 ");
  EXPECT_EQ(o.window.Text(13, 28, 21), "Please make a note of");
  EXPECT_EQ(o.window.Text(14, 28, 20), "circumstanes leading");
  EXPECT_EQ(o.window.Text(15, 28, 21), "to this condition and");
  EXPECT_EQ(o.window.Text(16, 28, 17), "advise the author");
  EXPECT_EQ(RTrim(o.window.RowBytes(25)), " hit any key to continue");
  FinishProgram(w.g);
  EXPECT_EQ(ReadFile(w.work() / "swansong.grd"), "A+\r\n B\r\n");
}

TEST(ExitProgram, RescueFileOnlyWhenEndingThroughTheHandler) {
  World w;
  w.g.Frame.FrameSize = 1;
  w.g.Frame.Cell(1, 1) = 'Z';
  FinishProgram(w.g);
  EXPECT_FALSE(fs::exists(w.work() / "swansong.grd"));
  w.g.AbortFlag = true;
  FinishProgram(w.g);
  EXPECT_EQ(ReadFile(w.work() / "swansong.grd"), "Z\r\n");
}

TEST(ExitProgram, WithoutAFrameAnEarlierRescueFileIsKept) {
  World w;
  w.g.AbortFlag = true;
  FinishProgram(w.g);
  EXPECT_EQ(ReadFile(w.work() / "swansong.grd"), "");  // created empty
  WriteFile(w.work() / "swansong.grd", "AB\r\nCD\r\n");
  FinishProgram(w.g);
  EXPECT_EQ(ReadFile(w.work() / "swansong.grd"), "AB\r\nCD\r\n");
}

TEST(ExitProgram, FailingRescueWriteOffersExitAndMenu) {
  World w;
  w.g.AbortFlag = true;
  w.g.Frame.FrameSize = 1;
  w.g.Frame.Cell(1, 1) = 'Q';
  w.g.DrivePrefix = "B:";  // mapped to a folder that does not exist yet: disk not inserted
  w.Keys("<snap>M");
  bool menu = false;
  try {
    FinishProgram(w.g);
  } catch (const ReturnToMainMenu&) {
    menu = true;
  }
  EXPECT_TRUE(menu);
  ASSERT_FALSE(w.snaps.empty());
  EXPECT_EQ(w.snaps[0].Text(11, 28, 17), "Disk not inserted");
  EXPECT_EQ(w.snaps[0].Text(17, 34, 10), "<X> = EXIT");
  // "A" then retries on drive A, which exists.
  fs::create_directories(w.root / "A");
  w.Keys("A");
  FinishProgram(w.g);
  EXPECT_EQ(ReadFile(w.root / "A" / "swansong.grd"), "Q\r\n");
}

TEST(Attempt, RetryWorksOutTheNameAfresh) {
  World w("A");
  fs::create_directories(w.root / "A");
  WriteFile(w.root / "A" / "x.seq", "found\r\n");
  std::string line;
  bool done = Attempt(w.g, [&] {
    w.g.FileName = "x.seq";
    w.g.files.Open(1, w.g.DrivePrefix + "x.seq", OpenMode::Input);
    line = w.g.files.ReadLine(1);
    w.g.files.Close(1);
  });
  EXPECT_TRUE(done);
  EXPECT_EQ(line, "found");
  EXPECT_EQ(w.g.DrivePrefix, "A:");
}

TEST(RunProgram, EscInTheWindowEndsTheProgramWithTheRescueFile) {
  World w("<F3>PRINT<Enter><Esc>");
  w.g.Frame.FrameSize = 1;
  w.g.Frame.Cell(1, 1) = 'W';
  int status = -1;
  w.Run([&] { status = RunProgram(w.g); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(w.work() / "swansong.grd"), "W\r\n");
}

TEST(RunProgram, MainMenuExitWritesNoRescueFile) {
  World w("X");
  w.g.Frame.FrameSize = 1;
  int status = -1;
  w.Run([&] { status = RunProgram(w.g); });
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(fs::exists(w.work() / "swansong.grd"));
}

TEST(RunProgram, ReturnToMenuAfterAnErrorGoesOn) {
  // PRINT of a missing memo file, "M" to the menu, then "X".
  World w("<F3>PRINT<Enter>M<snap>X");
  int status = -1;
  w.Run([&] { status = RunProgram(w.g); });
  EXPECT_EQ(status, 0);
  ASSERT_FALSE(w.snaps.empty());
  EXPECT_EQ(w.snaps[0].Text(9, 30, 22), "<1> = One word program");
}

}  // namespace
}  // namespace gridel::test
