// Text at the converters' edges: the HTML of ipuz fields, and the one-byte character sets.
#include <gtest/gtest.h>

#include "formats/Text.h"

namespace gridel::formats {
namespace {

TEST(Text, HtmlOfIpuzFieldsBecomesPlainText) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<i>Fish</i> &amp; chips", "Fish & chips"},
      {"one<br/>two<BR>three", "one two three"},
      {"&lt;b&gt; &quot;q&quot; &apos;", "<b> \"q\" '"},
      {"caf&#233; &#x41;&#X42;", "caf\xC3\xA9 AB"},
      {"AT&T & co; 5 < 6", "AT&T & co; 5 < 6"},  // stray marks stay
      {"&#0; &#xD800; &#99999999999;", "&#0; &#xD800; &#99999999999;"},
      {"&nosuch;", "&nosuch;"},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(HtmlToText(html), text) << html;
}

// Escaped only where HTML needs it, and back exactly.
TEST(Text, HtmlEscapesOnlyWhatHtmlNeeds) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Fish & chips", "Fish & chips"},
      {"5 > 4 & 3 < 4", "5 > 4 & 3 &lt; 4"},
      {"AT&T", "AT&amp;T"},
      {"&amp; &#38; &nbsp", "&amp;amp; &amp;#38; &amp;nbsp"},
      {"<i>no</i>", "&lt;i>no&lt;/i>"},
      {"a &; b & c;", "a &; b & c;"},
      {"ends with &", "ends with &"},
  };
  for (const auto& [text, html] : cases) {
    EXPECT_EQ(HtmlEscape(text), html) << text;
    EXPECT_EQ(HtmlToText(HtmlEscape(text)), text) << text;
  }
}

TEST(Text, OneByteSetsMarkWhatTheyLack) {
  bool lossy = false;
  EXPECT_EQ(Utf8ToLatin1("caf\xC3\xA9", lossy), "caf\xE9");
  EXPECT_FALSE(lossy);
  EXPECT_EQ(Utf8ToLatin1("\xE2\x82\xAC 5", lossy), "? 5");
  EXPECT_TRUE(lossy);
  lossy = false;
  EXPECT_EQ(Utf8ToCp437("caf\xC3\xA9\tx", lossy), "caf\x82 x");  // a tab becomes a blank
  EXPECT_FALSE(lossy);
  EXPECT_EQ(Utf8ToCp437("\xFF", lossy), "?");  // not UTF-8
  EXPECT_TRUE(lossy);
  // Signs whose code is a control code of a text file are not written as it.
  lossy = false;
  EXPECT_EQ(Utf8ToCp437("\xC2\xA7 \xE2\x97\x99 \xE2\x86\x92", lossy), "? ? ?");  // 21, 10, 26
  EXPECT_TRUE(lossy);
  EXPECT_EQ(Cp437ToText("\x15"), "\xC2\xA7");
  EXPECT_EQ(Latin1ToUtf8("\xE9"), "\xC3\xA9");
  EXPECT_EQ(Cp437ToText("\x82"), "\xC3\xA9");
}

}  // namespace
}  // namespace gridel::formats
