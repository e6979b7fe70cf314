// The keys GRIDEL adds to the frame program are named alike by the key table, the second help
// page, the README's table of the frame program's keys and the manual page: each labelled row
// everywhere, and no key in the documents that the table does not have (or has under another
// name).
#include <regex>
#include <set>
#include <sstream>

#include "frame/AddedKeysPage.h"
#include "frame/FrameKeys.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

using Names = std::set<std::string>;

// Function keys and Ctrl or Shift with a letter or a function key: the keys a help page names.
const std::regex kKeyName(R"(^((Shift|Ctrl)\+)?F[0-9]+$|^Ctrl\+[A-Z]$)");

Names KeyNames(const std::vector<std::string>& words) {
  Names names;
  for (const std::string& w : words)
    if (std::regex_match(w, kKeyName)) names.insert(w);
  return names;
}

// The `quoted` names in the first column of the README table under "### Keys of the frame
// program".
Names ReadmeKeys() {
  std::istringstream in(ReadFile(fs::path(GRIDEL_SOURCE_DIR) / "README.md"));
  std::string line;
  bool in_section = false;
  std::vector<std::string> words;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) in_section = line == "### Keys of the frame program";
    if (!in_section || line.rfind("| ", 0) != 0) continue;
    const std::string first = line.substr(2, line.find(" |", 2) - 2);
    static const std::regex quoted("`([^`]+)`");
    for (std::sregex_iterator m(first.begin(), first.end(), quoted), end; m != end; ++m)
      words.push_back((*m)[1]);
  }
  return KeyNames(words);
}

// The words of the .B and .BR lines of the manual page's "Frame program" part.
Names ManPageKeys() {
  std::istringstream in(ReadFile(fs::path(GRIDEL_SOURCE_DIR) / "docs/man/gridel.1"));
  std::string line;
  bool in_section = false;
  std::vector<std::string> words;
  while (std::getline(in, line)) {
    if (line.rfind(".SS", 0) == 0 || line.rfind(".SH", 0) == 0)
      in_section = line == ".SS \"Frame program\"";
    if (!in_section || (line.rfind(".B ", 0) != 0 && line.rfind(".BR ", 0) != 0)) continue;
    std::istringstream ws(line.substr(line.find(' ') + 1));
    for (std::string w; ws >> w;) words.push_back(w);
  }
  return KeyNames(words);
}

// The <NAME>s of the second help page's body.
Names PageKeys() {
  std::vector<std::string> words;
  static const std::regex bracketed("<([^<>]+)>");
  const HelpPage page = AddedKeysPage();
  for (int i = 0; i < 20; ++i)
    for (std::sregex_iterator m(page[i].begin(), page[i].end(), bracketed), end; m != end; ++m)
      words.push_back((*m)[1]);
  return KeyNames(words);
}

TEST(FrameKeysDocs, HelpPageReadmeAndManualPageNameTheAddedKeys) {
  Names labels;
  for (const FrameKey& k : FrameKeys())
    if (!k.label.empty()) labels.insert(std::string(k.label));
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(PageKeys(), labels);
  const struct {
    std::string where;
    Names named;
  } documents[] = {{"README.md", ReadmeKeys()}, {"docs/man/gridel.1", ManPageKeys()}};
  for (const auto& d : documents) {
    for (const std::string& label : labels)
      EXPECT_EQ(d.named.count(label), 1u) << d.where << " does not name " << label;
    for (const std::string& name : d.named) {
      const auto code = NamedKey(name);
      const FrameKey* row = code ? FindFrameKey(*code) : nullptr;
      EXPECT_NE(row, nullptr) << d.where << " names " << name << ", which the key table lacks";
      if (row && !row->label.empty()) {
        EXPECT_EQ(std::string(row->label), name) << d.where << " names a key otherwise";
      }
    }
  }
}

}  // namespace
}  // namespace gridel::test
