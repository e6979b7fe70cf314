// A saved puzzle's credits: gridel info sets each and clears each (an empty value), and import
// keeps whatever credits a puzzle has, a title alone too.
#include <nlohmann/json.hpp>

#include "formats/FormatsFixture.h"
#include "puzzle/SideFile.h"

namespace gridel::test {
namespace {

// Each field is non-empty and unlike the other three, so a credit that is lost or lands in
// another's place shows up when whole Credits values are compared.
const puzzle::Credits kAll{"A title", "An author", "(c) 2026", "Some notes"};

std::vector<std::string> SetAll(const std::string& dir) {
  return {"info",      "XW",          "--dir",        dir,       "--title", kAll.title, "--author",
          kAll.author, "--copyright", kAll.copyright, "--notes", kAll.notes};
}

// Decodes the stored file directly, so what was saved is checked apart from what the info verb
// prints.
puzzle::Credits SideCredits(const World& w) {
  return puzzle::DecodeSideFile(ReadFile(w.work() / "XW.GRX")).credits;
}

TEST(Credits, AnEmptyValueClearsThatCreditOnly) {
  const struct {
    std::vector<std::string> options;
    puzzle::Credits left;
  } cases[] = {
      {{"--title", ""}, {"", kAll.author, kAll.copyright, kAll.notes}},
      {{"--author="}, {kAll.title, "", kAll.copyright, kAll.notes}},
      {{"--copyright", ""}, {kAll.title, kAll.author, "", kAll.notes}},
      {{"--notes", ""}, {kAll.title, kAll.author, kAll.copyright, ""}},
      {{"--title=", "--notes", "", "--author", "Another"}, {"", "Another", kAll.copyright, ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options[0]);
    World w;
    SaveWithClues(w, "XW", 6);
    ASSERT_EQ(Verb(SetAll(w.work().string())).status, 0);
    // All four must be in place first; otherwise a credit that was never stored would pass for one
    // that was cleared.
    ASSERT_EQ(SideCredits(w), kAll);
    std::vector<std::string> args{"info", "XW", "--dir", w.work().string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const VerbRun r = Verb(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(SideCredits(w), c.left);
    // With no credit options, info prints the credits. An empty one keeps its label but has no
    // blank after the colon: a cleared title gives "Title:", a set one "Title: A title".
    const VerbRun shown = Verb({"info", "XW", "--dir", w.work().string()});
    EXPECT_EQ(shown.out,
              std::string("Title:") + (c.left.title.empty() ? "" : " " + c.left.title) +
                  "\nAuthor:" + (c.left.author.empty() ? "" : " " + c.left.author) +
                  "\nCopyright:" + (c.left.copyright.empty() ? "" : " " + c.left.copyright) +
                  "\nNotes:" + (c.left.notes.empty() ? "" : " " + c.left.notes) + "\n");
  }
}

// In the export row the directory and format are filled in, so the refusal can only come from the
// empty title: a value that info takes as a clear is an error there.
TEST(Credits, OtherOptionsStillNeedAValue) {
  World w;
  SaveWithClues(w, "XW", 6);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"info", "XW", "--dir", ""},
        {"info", "XW", "--dir="},
        {"export", "XW", "--dir", w.work().string(), "--to", "ipuz", "--title", ""}}) {
    const VerbRun r = Verb(args);
    EXPECT_EQ(r.status, 2) << args[2];
    EXPECT_NE(r.err.find("needs a value"), std::string::npos) << r.err;
  }
}

TEST(Credits, ImportKeepsATitleThatIsThePuzzlesOnlyCredit) {
  for (const auto& [format, file] : {std::pair{"ipuz", "XW.ipuz"}, {"puz", "XW-al.puz"}}) {
    SCOPED_TRACE(format);
    World w;
    const SavedPuzzle s = SaveWithClues(w, "XW", 9);
    const std::string work = w.work().string();
    ASSERT_EQ(Verb({"export", "XW", "--to", format, "--dir", work, "--title", "Lone title"}).status,
              0);
    // A separate directory, so the listing below holds only what import wrote and BACK cannot draw
    // on the files of XW.
    TempDir back;
    const VerbRun in = Verb(
        {"import", (w.work() / file).string(), "--name", "BACK", "--dir", back.path().string()});
    ASSERT_EQ(in.status, 0) << in.err;
    // BACK.GRX must be there even though three of the four credits are empty.
    EXPECT_EQ(Entries(back.path()), (std::vector<std::string>{"BACK.GRD", "BACK.GRX", "BACK.PUZ"}));
    EXPECT_EQ(ReadFile(back / "BACK.GRD"), s.grd);
    EXPECT_EQ(ReadFile(back / "BACK.PUZ"), s.puz);
    EXPECT_EQ(puzzle::DecodeSideFile(ReadFile(back / "BACK.GRX")).credits,
              (puzzle::Credits{"Lone title", "", "", ""}));
    const VerbRun info = Verb({"info", "BACK", "--dir", back.path().string()});
    EXPECT_EQ(info.out, "Title: Lone title\nAuthor:\nCopyright:\nNotes:\n");
    // And out again under its own title, not the name of its files.
    const VerbRun again = Verb({"export", "BACK", "--to", "ipuz", "--dir", back.path().string()});
    // No title option is passed this time, so the title has to come from what import stored.
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(nlohmann::json::parse(ReadFile(back / "BACK.ipuz"))["title"], "Lone title");
  }
}

}  // namespace
}  // namespace gridel::test
