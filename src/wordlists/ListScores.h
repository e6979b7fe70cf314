#pragma once
// The scores of a word list as the searches read it: the list and the score file beside it in
// the vocabulary directory, or the built-in pair where the directory has no such list.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "wordlists/Scores.h"

namespace gridel {

class Files;

struct ListScores {
  ScoreTable table;                             // stale or missing: every word the default
  std::unordered_map<std::string, int> byWord;  // stored word -> score (first line it is on)
  std::string scoreFile;                        // the score file's name, for messages
  int Of(std::string_view stored) const {
    auto it = byWord.find(std::string(stored));
    return it == byWord.end() ? kDefaultScore : it->second;
  }
};

// The scores of the list of n-letter words named listName ("5LETTER.WLF", with any drive
// prefix). A list on disk takes the score file beside it (nLETTER.SCO in any case of letters);
// a list the directory lacks takes the built-in list and scores, if there are any.
ListScores LoadListScores(const Files& files, const std::string& listName, int n);

// The bytes of the score file beside a list on disk (nLETTER.SCO in any case of letters), its
// name going to name; empty when there is none. Every reader of scores finds them so.
std::string ScoreFileBeside(const std::filesystem::path& list, std::string& name);

}  // namespace gridel
