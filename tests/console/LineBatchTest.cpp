// Lines read a batch at a time: the same lines as one at a time, across refills, long lines and
// a missing last line feed; ranges of a file read as if they were the whole file.
#include "console/Files.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

struct Channel1 {
  TempDir root;
  Files files;
  std::string builtin;
  Channel1() {
    Places p;
    p.workDir = root.path();
    p.wordListDir = root / "words";
    files.SetPlaces(p);
    files.SetBuiltinSource([this](const std::string& name) -> std::optional<std::string_view> {
      if (name == "4LETTER.WLF") return std::string_view(builtin);
      return std::nullopt;
    });
  }
  std::vector<std::string> Batches(const std::string& name, bool mapped = false) {
    files.Open(1, name, OpenMode::Input);
    if (mapped) files.MapReads(1);
    std::vector<std::string> lines;
    for (auto batch = files.ReadLines(1); !batch.empty(); batch = files.ReadLines(1))
      for (std::string_view l : batch) lines.emplace_back(l);
    files.Close(1);
    return lines;
  }
  std::vector<std::string> OneByOne(const std::string& name) {
    files.Open(1, name, OpenMode::Input);
    std::vector<std::string> lines;
    while (!files.AtEnd(1)) lines.push_back(files.ReadLine(1));
    files.Close(1);
    return lines;
  }
};

// Mostly short lines, some empty ones, CRs inside lines, and lines far longer than the buffer.
std::string Text(const std::string& end, bool lastEnded) {
  std::string text;
  for (int i = 0; i < 30000; ++i) {
    size_t len = static_cast<size_t>(i % 7);
    if (i % 5000 == 4999) len = 40000;
    std::string line(len, static_cast<char>('a' + i % 26));
    if (i % 997 == 0) line += "\rx";
    text += line;
    if (i + 1 < 30000 || lastEnded) text += end;
  }
  return text;
}

TEST(LineBatch, SameLinesAsOneAtATime) {
  Channel1 c;
  for (const std::string end : {"\r\n", "\n"}) {
    for (bool lastEnded : {true, false}) {
      WriteFile(c.root / "lines.txt", Text(end, lastEnded));
      const auto batched = c.Batches("lines.txt");
      ASSERT_EQ(batched.size(), 30000u);
      EXPECT_EQ(batched, c.OneByOne("lines.txt"));
    }
  }
  WriteFile(c.root / "cr.txt", "ab\r");  // a last line of its own CR
  EXPECT_EQ(c.Batches("cr.txt"), std::vector<std::string>{"ab"});
  WriteFile(c.root / "empty.txt", "");
  EXPECT_TRUE(c.Batches("empty.txt").empty());
  c.builtin = Text("\r\n", false);
  EXPECT_EQ(c.Batches("4LETTER.WLF"), c.OneByOne("4LETTER.WLF"));
}

TEST(LineBatch, MixedWithLineReads) {
  Channel1 c;
  WriteFile(c.root / "mixed.txt", Lines({"able", "y", "ut", "cre"}));
  c.files.Open(1, "mixed.txt", OpenMode::Input);
  EXPECT_EQ(c.files.ReadLineView(1), "able");
  auto batch = c.files.ReadLines(1);
  ASSERT_EQ(batch.size(), 3u);
  EXPECT_EQ(batch[0], "y");
  EXPECT_EQ(batch[2], "cre");
  EXPECT_TRUE(c.files.ReadLines(1).empty());
  EXPECT_EQ(c.files.ReadLine(1), "");
}

TEST(LineBatch, RangeReadsAsAWholeFile) {
  Channel1 c;
  const std::string text = Lines({"able", "y", "ut", "cre", "dent"});
  WriteFile(c.root / "range.txt", text);
  c.files.Open(1, "range.txt", OpenMode::Input);
  EXPECT_EQ(c.files.ReadLines(1).size(), 5u);
  c.files.ReadRange(1, 6, 13);  // "y", "ut"
  std::vector<std::string> got;
  for (auto b = c.files.ReadLines(1); !b.empty(); b = c.files.ReadLines(1))
    for (auto l : b) got.emplace_back(l);
  EXPECT_EQ(got, (std::vector<std::string>{"y", "ut"}));
  c.files.ReadRange(1, 0, 6);  // back to "able", in the bytes read
  auto b = c.files.ReadLines(1);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0], "able");
  EXPECT_TRUE(c.files.ReadLines(1).empty());
  c.files.ReadRange(1, 13, text.size());
  b = c.files.ReadLines(1);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[1], "dent");
  EXPECT_TRUE(c.files.ReadLines(1).empty());

  std::filesystem::path path;
  struct stat st {};
  ASSERT_TRUE(c.files.DiskInput(1, path, st));
  EXPECT_EQ(path.filename(), "range.txt");
  EXPECT_EQ(static_cast<size_t>(st.st_size), text.size());
  c.files.Close(1);
  EXPECT_FALSE(c.files.DiskInput(1, path, st));
}

// More than a few mapped windows: short lines across their edges, a line longer than a window
// (the buffer takes over), CR LF and LF, a last line without its line feed.
std::string LargeText() {
  std::string text;
  for (int i = 0; i < 600000; ++i) {
    text += std::string(static_cast<size_t>(1 + i % 9), static_cast<char>('a' + i % 26));
    text += i % 3 ? "\r\n" : "\n";
    if (i == 300000) text += std::string(1300000, 'q') + "\r\n";
  }
  return text + "last";
}

TEST(LineBatch, MappedReadsGiveTheSameLines) {
  Channel1 c;
  WriteFile(c.root / "large.txt", LargeText());
  const auto mapped = c.Batches("large.txt", true);
  ASSERT_EQ(mapped.size(), 600002u);
  EXPECT_EQ(mapped, c.OneByOne("large.txt"));
  EXPECT_EQ(mapped.back(), "last");
  EXPECT_EQ(mapped[300001].size(), Files::kLineLimit);  // cut as any long line is
  // The built-in text has no file to map: read as before.
  c.builtin = Text("\r\n", true);
  EXPECT_EQ(c.Batches("4LETTER.WLF", true), c.OneByOne("4LETTER.WLF"));
}

TEST(LineBatch, MappedRangesAcrossWindows) {
  Channel1 c;
  const std::string text = LargeText();
  WriteFile(c.root / "large.txt", text);
  // Ranges from line starts: one across the first window's edge, one far on, one back.
  auto lineStart = [&](size_t near) { return text.find('\n', near) + 1; };
  const std::vector<std::pair<size_t, size_t>> ranges = {{lineStart(1048000), lineStart(1049500)},
                                                         {lineStart(5000000), lineStart(5000100)},
                                                         {0, lineStart(20)}};
  c.files.Open(1, "large.txt", OpenMode::Input);
  c.files.MapReads(1);
  for (const auto& [begin, end] : ranges) {
    c.files.ReadRange(1, begin, end);
    std::string got;
    for (auto b = c.files.ReadLines(1); !b.empty(); b = c.files.ReadLines(1))
      for (auto l : b) got += std::string(l) + "|";
    std::string want;
    for (size_t at = begin; at < end;) {
      const size_t lf = text.find('\n', at);
      std::string line = text.substr(at, lf - at);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      want += line + "|";
      at = lf + 1;
    }
    EXPECT_EQ(got, want) << begin;
  }
  c.files.Close(1);
}

// An end-of-text byte that starts a line ends the file there, however many batches come before
// it; one inside a line is part of the line.
TEST(LineBatch, EndOfTextAfterManyBatches) {
  Channel1 c;
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "ab" + std::string(i == 5 ? "\x1a" : "") + "\r\n";
  WriteFile(c.root / "eot.txt", text + "\x1a" + "after\r\n");
  for (bool mapped : {false, true}) {
    const auto lines = c.Batches("eot.txt", mapped);
    ASSERT_EQ(lines.size(), 20000u) << mapped;
    EXPECT_EQ(lines[5], "ab\x1a");
    EXPECT_EQ(lines.back(), "ab");
  }
  c.builtin = text + "\x1a" + "after\r\n";
  EXPECT_EQ(c.Batches("4LETTER.WLF").size(), 20000u);
}

}  // namespace
}  // namespace gridel::test
