// Frame and puzzle files: the bytes written by a save, the three save cases, a save that fails
// half-way, the rescue file, and reading files back.
#include <sys/resource.h>

#include <csignal>

#include "frame/FrameFiles.h"
#include "frame/FrameFixture.h"
#include "frame/StartDialog.h"
#include "shell/ErrorHandler.h"

namespace gridel::test {
namespace {

// Runs the save; true if the keys ran out before it ended.
bool Save(World& w) {
  return w.Run([&] {
    int mode = SaveMode;
    SaveOrPrintFrame(w.g, mode);
  });
}

std::vector<std::string> WorkFiles(const World& w) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(w.work())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

const std::vector<std::string> kThreeWords = {"ABCDEF", "M+++++", "GHIJKL",
                                              "N+++++", "O+++++", "P+++++"};
const std::string kThreeWordsGrd =
    Lines({"ABCDEF", "M+++++", "GHIJKL", "N+++++", "O+++++", "P+++++"});
const std::vector<std::string> kClues = {"     ACROSS", "1   Top", "2   Middle", "      DOWN",
                                         "1   Left"};
const std::string kThreeWordsPuz =
    Lines({"      ", " +++++", "      ", " +++++", " +++++", " +++++", "     ACROSS", "1   Top",
           "2   Middle", "      DOWN", "1   Left"});

void SetClues(Globals& g, const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    g.Frame.Tables->ClueList.Set(static_cast<int>(i) + 1, lines[i]);
}

TEST(SaveFrame, IncompleteFrameWritesTheFrameFileOnly) {
  World w("t<Enter>");
  SetGrid(w.g, {"+ABCDE", "      ", "AB C. ", "      ", "     Z", "Q     "});
  ASSERT_FALSE(Save(w));
  EXPECT_EQ(ReadFile(w.work() / "t.GRD"),
            "+ABCDE\r\n      \r\nAB C. \r\n      \r\n     Z\r\nQ     \r\n");
  EXPECT_EQ(WorkFiles(w), std::vector<std::string>{"t.GRD"});
  // The screen is cleared for the editor's redraw.
  EXPECT_EQ(w.Row(25), std::string(80, ' '));
  EXPECT_EQ(w.g.screen.CharAt(1, 34), ' ');
}

TEST(SaveFrame, EmptyNameWritesNothing) {
  World w("<Enter>");
  SetGrid(w.g, kThreeWords);
  ASSERT_FALSE(Save(w));
  EXPECT_TRUE(WorkFiles(w).empty());
}

TEST(SaveFrame, CompleteFrameWithoutCluesOpensTheClueEditor) {
  World w("XW<Enter><snap>Top<Enter>Middle<Enter>Left<Enter><F7>");
  SetGrid(w.g, kThreeWords);
  ASSERT_FALSE(Save(w));
  // The frame file is written before the clue editor opens.
  EXPECT_EQ(w.snaps[0].Text(1, 30, 18), "GRIDEL Clue Editor");
  EXPECT_EQ(ReadFile(w.work() / "XW.GRD"), kThreeWordsGrd);
  EXPECT_EQ(ReadFile(w.work() / "XW.PUZ"), kThreeWordsPuz);
}

TEST(SaveFrame, CompleteFrameWithCluesWritesBothAtOnce) {
  World w("XW<Enter>");
  SetGrid(w.g, kThreeWords);
  // Trailing blanks of clue lines are not written.
  SetClues(w.g, {"     ACROSS", "1   Top      ", "2   Middle", "      DOWN", "1   Left "});
  ASSERT_FALSE(Save(w));
  EXPECT_EQ(ReadFile(w.work() / "XW.GRD"), kThreeWordsGrd);
  EXPECT_EQ(ReadFile(w.work() / "XW.PUZ"), kThreeWordsPuz);
}

TEST(SaveFrame, PartlySolvedPuzzleGoesBackIntoItsPuzzleFile) {
  World w("XW<Enter>");
  SetGrid(w.g, {"AB    ", " +++++", "  .   ", " +++++", " +++++", " +++++"});
  SetClues(w.g, kClues);
  ASSERT_FALSE(Save(w));
  EXPECT_EQ(WorkFiles(w), std::vector<std::string>{"XW.PUZ"});
  EXPECT_EQ(ReadFile(w.work() / "XW.PUZ"),
            Lines({"AB    ", " +++++", "  .   ", " +++++", " +++++", " +++++", "     ACROSS",
                   "1   Top", "2   Middle", "      DOWN", "1   Left"}));
}

TEST(SaveFrame, EscAndYInTheClueEditorSavesTheFrameOnly) {
  World w("XW<Enter><Esc>y");
  SetGrid(w.g, kThreeWords);
  ASSERT_FALSE(Save(w));
  EXPECT_EQ(WorkFiles(w), std::vector<std::string>{"XW.GRD"});
}

TEST(SaveFrame, ClueListsEndingBeforeLineFiveCountAsNoClues) {
  World w;
  SetGrid(w.g, kThreeWords);
  EXPECT_EQ(ClueLineCount(w.g), 0);
  SetClues(w.g, {"     ACROSS", "1   Top", "      DOWN", "1   Left"});
  EXPECT_EQ(ClueLineCount(w.g), 0);
  SetClues(w.g, kClues);
  EXPECT_EQ(ClueLineCount(w.g), 5);
  w.g.Frame.Tables->ClueList.Set(3, "");
  EXPECT_EQ(ClueLineCount(w.g), 5);
}

TEST(SaveFrame, PlainLineSetOnlyWhileSaving) {
  World w("XW<Enter><snap><Esc>y");
  w.g.PlainLineSetRequested = true;
  SetGrid(w.g, kThreeWords);
  ASSERT_FALSE(Save(w));
  EXPECT_EQ(w.g.LineSet.CornerTL, "\xDA");
}

// A disk that fills up while the frame file is written: the old file stays as it was.
TEST(SaveFrame, DiskFullLeavesThePreviousFileInPlace) {
  World w("XW<Enter><snap>R");
  SetGrid(w.g, kThreeWords);
  WriteFile(w.work() / "XW.GRD", "old frame\r\n");
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 20;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool exhausted = Save(w);
  setrlimit(RLIMIT_FSIZE, &old);
  ASSERT_FALSE(exhausted);
  EXPECT_EQ(w.snaps[0].Text(11, 28, 9), "Disk full");
  EXPECT_EQ(ReadFile(w.work() / "XW.GRD"), "old frame\r\n");
  // Nothing half-written is left beside it, and no puzzle file was started.
  EXPECT_EQ(WorkFiles(w), std::vector<std::string>{"XW.GRD"});
}

TEST(SaveFrame, FileThatCannotBeCreatedEndsTheSave) {
  // A complete frame without clues: going on after the failed frame file opens no clue editor.
  World w("XW<Enter><snap>R");
  SetGrid(w.g, kThreeWords);
  fs::create_directory(w.work() / "XW.GRD");
  ASSERT_FALSE(Save(w));
  EXPECT_EQ(w.snaps[0].Text(11, 28, 11), "Bad name XW");
  EXPECT_EQ(WorkFiles(w), std::vector<std::string>{"XW.GRD"});
}

// The name rule of GRIDEL's files holds at the save prompt: a name of more than 8 letters or
// with other characters is refused as a bad name, and nothing is written.
TEST(SaveFrame, ANameOffTheRuleIsABadName) {
  for (const std::string name : {"toolongname", "a.b", "x-y", "caf\xc3\xa9"}) {
    World w(name + "<Enter><snap>R");
    SetGrid(w.g, kThreeWords);
    SetClues(w.g, kClues);
    ASSERT_FALSE(Save(w)) << name;
    EXPECT_EQ(w.snaps[0].Text(11, 28, 8), "Bad name") << name;
    EXPECT_TRUE(WorkFiles(w).empty()) << name;
  }
}

// A frame file that is a link: the save writes the file the link names, and the link stays.
TEST(SaveFrame, ThroughALinkWritesTheFileTheLinkNames) {
  World w("XW<Enter>");
  SetGrid(w.g, kThreeWords);
  SetClues(w.g, kClues);
  fs::create_directory(w.root / "kept");
  WriteFile(w.root / "kept" / "REAL.GRD", "old frame\r\n");
  fs::create_symlink(w.root / "kept" / "REAL.GRD", w.work() / "XW.GRD");
  ASSERT_FALSE(Save(w));
  EXPECT_TRUE(fs::is_symlink(w.work() / "XW.GRD"));
  EXPECT_EQ(ReadFile(w.root / "kept" / "REAL.GRD"), kThreeWordsGrd);
  EXPECT_EQ(ReadFile(w.work() / "XW.PUZ"), kThreeWordsPuz);
  EXPECT_EQ(WorkFiles(w), (std::vector<std::string>{"XW.GRD", "XW.PUZ"}));
}

// The files of one save are spelled alike: as one of them exists already, else as typed.
TEST(SaveFrame, TheFilesOfOneSaveAreSpelledAlike) {
  World w("theme<Enter>");
  SetGrid(w.g, kThreeWords);
  SetClues(w.g, kClues);
  WriteFile(w.work() / "THEME.GRD", "old frame\r\n");
  ASSERT_FALSE(Save(w));
  EXPECT_EQ(WorkFiles(w), (std::vector<std::string>{"THEME.GRD", "THEME.PUZ"}));
  EXPECT_EQ(ReadFile(w.work() / "THEME.GRD"), kThreeWordsGrd);
}

TEST(RescueFile, EndingThroughTheErrorWindowWritesTheFrame) {
  const std::vector<std::string> rows = {"AB+  .", "      ", "CAT   ",
                                         "      ", "     +", "Z     "};
  World w("a/b<Enter><snap><Esc>");
  SetGrid(w.g, rows);
  bool ended = false;
  try {
    Save(w);
  } catch (const EndProgram&) {
    ended = true;
    FinishProgram(w.g);
  }
  ASSERT_TRUE(ended);
  EXPECT_EQ(w.snaps[0].Text(11, 28, 12), "Bad name a/b");
  EXPECT_EQ(ReadFile(w.work() / "swansong.grd"), Lines(rows));
  // The start dialog reads it back as a frame.
  World back("<Down><Enter>swansong<Enter>");
  fs::copy_file(w.work() / "swansong.grd", back.work() / "swansong.grd");
  EditorState st;
  back.g.Frame.Tables = std::make_unique<FrameTables>();
  bool started = false;
  ASSERT_FALSE(back.Run([&] { started = StartDialog(back.g, st); }));
  EXPECT_TRUE(started);
  EXPECT_FALSE(st.PuzzleMode);
  EXPECT_EQ(GridRows(back.g), rows);
}

// Reads a file of the work folder as the start dialog does.
void Read(World& w, const std::string& name, const std::string& bytes, bool puzzle) {
  WriteFile(w.work() / name, bytes);
  if (!w.g.Frame.Tables) w.g.Frame.Tables = std::make_unique<FrameTables>();
  w.g.FileName = name;
  ReadFrameFile(w.g, puzzle);
}

TEST(ReadFrameFile, CellCharactersShortRowsAndShortFiles) {
  World w;
  Read(w, "A.GRD", Lines({"ab+ c.", "A-CDEF", "ABCD", "", "xyz!?Q"}), false);
  ASSERT_EQ(w.g.Frame.FrameSize, 6);
  EXPECT_EQ(GridRows(w.g),
            (std::vector<std::string>{"AB+ C.", "A+CDEF", "ABCD++", "++++++", "XYZ++Q", "      "}));
  // Rows missing at the end are open cells, not copies of the last row.
  Read(w, "B.GRD", Lines({"ABCDEFG", "HIJKLMN"}), false);
  ASSERT_EQ(w.g.Frame.FrameSize, 7);
  EXPECT_EQ(GridRow(w.g, 2), "HIJKLMN");
  for (int r = 3; r <= 7; ++r) EXPECT_EQ(GridRow(w.g, r), std::string(7, ' ')) << r;
}

TEST(ReadFrameFile, PuzzleClueLinesIntoTheClueList) {
  World w;
  std::vector<std::string> lines(6, " +    ");
  for (int i = 1; i <= 20; ++i) lines.push_back("clue " + std::to_string(i));
  Read(w, "P.PUZ", Lines(lines), true);
  ASSERT_EQ(w.g.Frame.FrameSize, 6);
  const auto& clues = w.g.Frame.Tables->ClueList;
  EXPECT_EQ(clues.Trimmed(1), "clue 1");
  EXPECT_EQ(clues.Trimmed(20), "clue 20");
  EXPECT_EQ(clues.Trimmed(21), "");
  // A frame file's further lines are not read as clues.
  World f;
  Read(f, "P.GRD", Lines(lines), false);
  EXPECT_EQ(f.g.Frame.Tables->ClueList.Trimmed(1), "");
}

TEST(ReadFrameFile, PuzzleKeepsTheFirst128ClueLines) {
  World w;
  std::vector<std::string> lines(6, "      ");
  for (int i = 1; i <= 140; ++i)
    lines.push_back("clue " + std::to_string(i) + std::string(60, 'x'));
  Read(w, "P.PUZ", Lines(lines), true);
  const auto& clues = w.g.Frame.Tables->ClueList;
  EXPECT_EQ(clues.Trimmed(128), "clue 128" + std::string(44, 'x'));
}

TEST(ReadFrameFile, RowsLongerThanTwentyOneAreRefused) {
  World w("<Down><Enter>wide<Enter><snap>x");
  WriteFile(w.work() / "WIDE.GRD", Lines(std::vector<std::string>(22, "ABCDEFGHIJKLMNOPQRSTUV")));
  EditorState st;
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  ASSERT_FALSE(w.Run([&] { StartDialog(w.g, st); }));
  EXPECT_EQ(RTrim(w.snaps[0].RowBytes(25)),
            "WIDE.GRD refused: frame over 21 x 21. hit any key to continue");
  EXPECT_EQ(w.g.Frame.FrameSize, 9);
  EXPECT_EQ(w.g.Frame.Cell(1, 1), ' ');
}

TEST(ReadFrameFile, EmptyFileGivesTheEmptyNineByNine) {
  World w("<Down><Enter>e<Enter>");
  WriteFile(w.work() / "E.GRD", "");
  EditorState st;
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  w.g.Frame.FrameSize = 7;
  ASSERT_FALSE(w.Run([&] { StartDialog(w.g, st); }));
  EXPECT_EQ(w.g.Frame.FrameSize, 9);
}

}  // namespace
}  // namespace gridel::test
