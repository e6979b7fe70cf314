#pragma once
// The setter's own lists beside the vocabulary, in the user's data folder
// ($XDG_DATA_HOME/gridel, else ~/.local/share/gridel): never-use.txt, the words a fill never
// places (Ctrl+N in the frame editor adds to it), and preferred.txt, the words a fill tries
// first whatever their score. One word a line, in any case; hyphens, apostrophes and blanks
// inside a word are dropped; an empty line or one starting with "#" is skipped. Either file
// may be written with any editor, or be missing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace gridel {

std::filesystem::path UserDataDir();
std::filesystem::path NeverUsePath();
std::filesystem::path PreferredPath();

// The words of a list file, upper case; nullopt when it exists but cannot be read. A missing
// file is an empty list.
std::optional<std::unordered_set<std::string>> ReadWordSet(const std::filesystem::path& path);
// The same from a list's text.
void AddWordLines(std::unordered_set<std::string>& words, std::string_view text);

// Adds a word on a line of its own at the end of the list, making the folder and the file when
// missing; false when it cannot be written.
bool AppendWord(const std::filesystem::path& path, std::string_view word);

}  // namespace gridel
