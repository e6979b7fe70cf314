#pragma once
// The word lists built into the program.
#include <optional>
#include <string>
#include <string_view>

namespace gridel {

// The lengths of the lists built into the program.
inline constexpr int kMinBuiltinLength = 3;
inline constexpr int kMaxBuiltinLength = 15;

// The built-in text of a word-list file ("5LETTER.WLF") or of its scores ("5LETTER.SCO"), or
// nullopt. The bytes lie in the program's read-only data and are read only when used.
std::optional<std::string_view> BuiltinWordList(const std::string& upperName);

}  // namespace gridel

namespace gridel {
class Files;
// Start-up: serves the built-in lists through the file layer, and in the default vocabulary
// directory writes those that are missing and brings up to date those an earlier version put
// there that nobody has changed since.
void PrepareVocabulary(Files& files, bool isDefaultDir);
// In the default vocabulary directory: replaces each list that is an untouched copy of one an
// earlier version bundled, and puts the scores beside each list that is the bundled one. Lists
// the user changed, and lists that are missing, are left as they are. False if a write failed.
bool RefreshBundledCopies(Files& files);
}  // namespace gridel
