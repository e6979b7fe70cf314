// Lines read without a copy: the same lines as ReadLine, across buffer refills, from disk and
// from the built-in text.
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
  std::vector<std::string> ViewAll(const std::string& name) {
    files.Open(1, name, OpenMode::Input);
    std::vector<std::string> lines;
    for (std::string_view l; !(l = files.ReadLineView(1)).empty();) lines.emplace_back(l);
    files.Close(1);
    return lines;
  }
  std::vector<std::string> ReadAll(const std::string& name) {
    files.Open(1, name, OpenMode::Input);
    std::vector<std::string> lines;
    for (std::string l; !(l = files.ReadLine(1)).empty();) lines.push_back(l);
    files.Close(1);
    return lines;
  }
};

// Lines of growing length, so that some of them run across every 16384-byte refill.
std::string ManyLines(const std::string& end, bool lastEnded) {
  std::string text;
  for (int i = 0; i < 9000; ++i) {
    text += std::string(static_cast<size_t>(1 + i % 23), static_cast<char>('a' + i % 26));
    if (i + 1 < 9000 || lastEnded) text += end;
  }
  return text;
}

TEST(LineView, SameLinesAsReadLineAcrossRefills) {
  Channel1 c;
  for (const std::string end : {"\r\n", "\n"}) {
    for (bool lastEnded : {true, false}) {
      WriteFile(c.root / "lines.txt", ManyLines(end, lastEnded));
      const auto viewed = c.ViewAll("lines.txt");
      ASSERT_EQ(viewed.size(), 9000u);
      EXPECT_EQ(viewed, c.ReadAll("lines.txt"));
      EXPECT_EQ(viewed[8999], std::string(1 + 8999 % 23, static_cast<char>('a' + 8999 % 26)));
    }
  }
}

TEST(LineView, MixedWithReadLineAndFromTheBuiltInText) {
  Channel1 c;
  WriteFile(c.root / "mixed.txt", Lines({"able", "y", "ut", "cre"}));
  c.files.Open(1, "mixed.txt", OpenMode::Input);
  EXPECT_EQ(c.files.ReadLineView(1), "able");
  EXPECT_EQ(c.files.ReadLine(1), "y");
  EXPECT_EQ(c.files.ReadLineView(1), "ut");
  EXPECT_EQ(c.files.ReadLine(1), "cre");
  EXPECT_EQ(c.files.ReadLineView(1), "");
  EXPECT_EQ(c.files.ReadLineView(1), "");  // and so on past the end
  c.files.Close(1);

  // A word list missing from the vocabulary directory comes from the built-in text.
  c.builtin = ManyLines("\r\n", false);
  const auto viewed = c.ViewAll("4letter.wlf");
  EXPECT_EQ(viewed.size(), 9000u);
  EXPECT_EQ(viewed, c.ReadAll("4LETTER.WLF"));
}

}  // namespace
}  // namespace gridel::test
