#pragma once
// One entry of a word list: its letters, the starts of its parts, and how it is stored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridel::builder {

// Why an entry was left out of the vocabulary.
enum class Skip { None, Empty, OtherCharacters, Possessive };

struct Entry {
  std::string letters;          // a to z, lower case, accents folded
  std::vector<bool> partStart;  // per letter: the first letter of a later part
  bool capitalised = false;     // the first letter was upper case
  bool accented = false;        // some letter carried an accent
  bool allCapitals = false;     // two letters or more, every one a capital: "NATO"
  bool innerCapital = false;    // a capital after a small letter of its part: "eBay", "iPod"
  bool apostrophe = false;      // an apostrophe between letters: "don't", "Baha'i"
  // The lookup key: letters with "_" before each later part ("new_york").
  std::string key;
  int Length() const { return static_cast<int>(letters.size()); }
  bool MultiPart() const;
};

// Reads one entry (UTF-8 text, already validated). Hyphens, blanks and underscores separate
// parts; an apostrophe is dropped and joins the letters around it; accented Latin letters fold
// to their base letter; anything else (digits, full stops, ligatures) leaves the entry out, and
// so does a trailing "'s".
Skip ParseEntry(std::string_view utf8, Entry& out);

// The stored form: lower case letters, the category in the case of the last three, 128 added
// to the first letter of every later part. Needs at least three letters.
std::string StoredForm(const Entry& e, int category);

// The category of a stored word, 0 to 8 (capitals among the last three letters, else 8 for a
// word with a part mark after its first letter).
int StoredCategory(std::string_view stored);

// How the program shows a stored word: "Paris", "ice-cap", "New York", "cats".
std::string StoredDisplay(std::string_view stored);

// A stored word as plain text: letters in their stored case, "_" before a marked letter
// ("new_yORk"). Read back by ParseEntry it gives the same letters and parts.
std::string StoredNotation(std::string_view stored);

// Decodes UTF-8; false for malformed text (overlong forms, surrogates, beyond U+10FFFF).
bool DecodeUtf8(std::string_view text, std::u32string& out);

}  // namespace gridel::builder
