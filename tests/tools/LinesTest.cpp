// The builder's line splitting: line ends, the last line, numbering and where each line ends.
#include <tuple>
#include <vector>

#include "builder/Lines.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

using builder::Line;
using builder::LinesOf;
using Split = std::vector<std::tuple<int, std::string, size_t>>;

Split SplitOf(std::string_view text) {
  Split out;
  for (const Line& l : LinesOf(text)) out.emplace_back(l.number, std::string(l.text), l.next);
  return out;
}

TEST(Lines, EndsLastLineAndEmptyLines) {
  EXPECT_EQ(SplitOf(""), Split{});
  EXPECT_EQ(SplitOf("\n"), (Split{{1, "", 1}}));
  EXPECT_EQ(SplitOf("ab"), (Split{{1, "ab", 2}}));
  EXPECT_EQ(SplitOf("ab\n"), (Split{{1, "ab", 3}}));
  EXPECT_EQ(SplitOf("ab\r\ncd\n\nef"),
            (Split{{1, "ab", 4}, {2, "cd", 7}, {3, "", 8}, {4, "ef", 10}}));
  // Only a carriage return right before the line feed is a line end.
  EXPECT_EQ(SplitOf("a\rb\r\r\n"), (Split{{1, "a\rb\r", 6}}));
  EXPECT_EQ(SplitOf("x\r"), (Split{{1, "x", 2}}));
}

}  // namespace
}  // namespace gridel::test
