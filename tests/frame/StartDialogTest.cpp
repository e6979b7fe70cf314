// The frame program's start dialog: sizes, the choice of file type and drive, the listing.
#include "frame/FrameFixture.h"
#include "frame/StartDialog.h"

namespace gridel::test {
namespace {

// Runs the start dialog once on scripted keys and keeps what the tests read afterwards: the world
// with its snapshots, the editor state, and the dialog's own result in started. exhausted tells
// whether the keys ran out while the dialog was still waiting, so a test that expects the dialog
// to return by itself checks that it is false.
struct Dialog {
  World w;
  EditorState st;
  bool started = false;
  bool exhausted = false;
  explicit Dialog(const std::string& keys, const std::function<void(World&)>& setup = {})
      : w(keys) {
    // The tables must exist before the dialog runs, since loading a puzzle puts its clues there.
    // They come before setup so that a test's setup can already use them.
    w.g.Frame.Tables = std::make_unique<FrameTables>();
    if (setup) setup(w);
    exhausted = w.Run([&] { started = StartDialog(w.g, st); });
  }
};

TEST(StartDialog, ScreenAndPrompt) {
  Dialog d("<snap>7");
  const Screen& s = d.w.snaps[0];
  EXPECT_EQ(s.Text(10, 26, 1), box::TL);
  EXPECT_EQ(s.Text(18, 55, 1), box::BR);
  EXPECT_EQ(s.BackgroundAt(13, 30), 6);
  EXPECT_EQ(s.Text(12, 30, 20), "GRIDEL Frame Program");
  EXPECT_EQ(s.Text(14, 28, 19), "Frame size........ ");
  EXPECT_EQ(s.Text(15, 28, 14), "Edit old frame");
  EXPECT_EQ(s.Text(16, 28, 15), "Solve crossword");
  EXPECT_EQ(RTrim(s.RowBytes(25)),
            "New frame. Give size (6 - 11) or move cursor to choose type of file to retrieve");
  EXPECT_EQ(s.Row(), 14);
  EXPECT_EQ(s.Col(), 47);
  EXPECT_TRUE(s.BlockCursor());
  EXPECT_TRUE(s.CursorVisible());
  // The block cursor belongs to the dialog alone: the snapshot has it, the live screen after the
  // return does not.
  EXPECT_FALSE(d.w.g.screen.BlockCursor());
}

// Sizes are held to 6 to 11, so 4 gives 6 and 15 gives 11. A 7 or 9 is taken at once, without
// Enter, while 27 gives 11 only because the 2 waits for a second digit; alone it would give 6.
TEST(StartDialog, SizesOfNewFrames) {
  struct Case {
    std::string keys;
    int size;
  } cases[] = {{"7", 7},
               {"4", 6},
               {"15", 11},
               {"9", 9},
               {"10", 10},
               // "2" "7" is a size, though its value is the code of Esc.
               {"27", 11},
               // A new frame whatever line is chosen, and never in puzzle mode.
               {"<Up>8", 8}};
  for (const auto& k : cases) {
    Dialog d(k.keys, [](World& w) { w.g.Frame.Cell(3, 3) = 'Q'; });
    EXPECT_FALSE(d.exhausted) << k.keys;
    EXPECT_TRUE(d.started) << k.keys;
    EXPECT_EQ(d.w.g.Frame.FrameSize, k.size) << k.keys;
    EXPECT_FALSE(d.st.PuzzleMode) << k.keys;
    // The Q put in before the run must be gone: a new frame starts with blank cells.
    EXPECT_EQ(d.w.g.Frame.Cell(3, 3), ' ') << k.keys;
  }
}

TEST(StartDialog, EscLeavesAndUpDownWrap) {
  for (const char* keys : {"<Esc>", "<Up><Down><Down><Esc>"}) {
    Dialog esc(keys);
    EXPECT_FALSE(esc.exhausted) << keys;
    EXPECT_FALSE(esc.started) << keys;
  }
  // No key here ends the dialog, so only the snapshots count: Up from row 14 wraps to 16, Down
  // wraps back to 14, then goes on to 15.
  Dialog d("<Up><snap><Down><snap><Down><snap>");
  EXPECT_EQ(RTrim(d.w.snaps[0].RowBytes(25)),
            "Type disk drive (<A>,<B> etc or <Enter>) to retrieve a puzzle (with clues)");
  EXPECT_EQ(d.w.snaps[0].Row(), 16);
  EXPECT_EQ(d.w.snaps[1].Row(), 14);
  EXPECT_EQ(RTrim(d.w.snaps[2].RowBytes(25)),
            "Type disk drive (<A>,<B> etc or <Enter>) to retrieve any previously saved frame");
  EXPECT_EQ(d.w.snaps[2].Row(), 15);
}

TEST(StartDialog, DriveLetterListsAndOpensOnThatDrive) {
  Dialog d("<Down>b<snap>one<Enter>", [](World& w) {
    const fs::path b = w.root.path() / "B";
    fs::create_directories(b);
    WriteFile(b / "one.grd", Lines({"ABCDEFG", "HIJKLMN"}));
    WriteFile(b / "TWO.GRD", Lines({"ABCDEF"}));
    WriteFile(b / "X.PUZ", Lines({"ABCDEF"}));
    // The same name in the work directory, six wide and all Z, shows up a load from the wrong
    // drive: size 7 and ABCDEFG can only come from B.
    WriteFile(w.work() / "ONE.GRD", Lines({"ZZZZZZ"}));
  });
  ASSERT_FALSE(d.exhausted);
  const Screen& s = d.w.snaps[0];
  EXPECT_EQ(s.Text(1, 1, 22), "one.grd       TWO.GRD ");
  EXPECT_EQ(RTrim(s.RowBytes(2)), "");
  EXPECT_EQ(RTrim(s.RowBytes(25)),
            "Give name of file (max 8 letters). Do not include drive B: or extension .GRD");
  EXPECT_EQ(s.Text(20, 23, 19), "Retrieve file..... ");
  EXPECT_EQ(s.Text(19, 21, 1), box::TL);
  EXPECT_EQ(s.BackgroundAt(21, 30), 6);
  EXPECT_EQ(d.w.g.DrivePrefix, "B:");
  EXPECT_EQ(d.w.g.FileName, "ONE.GRD");
  EXPECT_EQ(d.w.g.Frame.FrameSize, 7);
  EXPECT_EQ(GridRow(d.w.g, 1), "ABCDEFG");
  EXPECT_EQ(d.w.Text(20, 23, 28), "Reading file...... B:ONE.GRD");
}

TEST(StartDialog, PuzzleOnLine16) {
  Dialog d("<Down><Down><Enter>p<Enter>", [](World& w) {
    WriteFile(w.work() / "P.PUZ", Lines({"      ", " +++++", "      ", " +++++", " +++++", " +++++",
                                         "     ACROSS", "1   Top"}));
  });
  ASSERT_FALSE(d.exhausted);
  EXPECT_TRUE(d.st.PuzzleMode);
  EXPECT_EQ(d.w.g.Frame.FrameSize, 6);
  // The clue list counts from the heading, so ACROSS is entry 1 and the first clue entry 2.
  EXPECT_EQ(d.w.g.Frame.Tables->ClueList.Trimmed(2), "1   Top");
}

TEST(StartDialog, NoFileOfThatTypeThenNoName) {
  // The empty listing is reported; going on and giving no name starts the empty 9 x 9 frame.
  Dialog d("<Down><Enter><snap>R<Enter>", [](World& w) { w.g.Frame.FrameSize = 7; });
  ASSERT_FALSE(d.exhausted);
  EXPECT_EQ(d.w.snaps[0].Text(11, 28, 17), "*.GRD not found. ");
  EXPECT_EQ(d.w.g.Frame.FrameSize, 9);
  EXPECT_TRUE(d.started);
}

TEST(StartDialog, MissingFileGivesTheEmptyNineByNineInPuzzleMode) {
  Dialog d("<Up><Enter>nosuch<Enter><snap>R",
           [](World& w) { WriteFile(w.work() / "OTHER.PUZ", Lines({"      "})); });
  ASSERT_FALSE(d.exhausted);
  EXPECT_EQ(d.w.snaps[0].Text(11, 28, 22), "NOSUCH.PUZ not found. ");
  EXPECT_EQ(d.w.g.Frame.FrameSize, 9);
  EXPECT_TRUE(d.st.PuzzleMode);
  EXPECT_FALSE(d.w.g.files.IsOpen(2));
}

}  // namespace
}  // namespace gridel::test
