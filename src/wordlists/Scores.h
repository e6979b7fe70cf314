#pragma once
// Fill scores of the entries of a word list (50 and up good in any puzzle, 30 to 49 acceptable,
// below 30 only when nothing else fits), kept beside it in nLETTER.SCO so that the
// list itself keeps its format byte for byte.
//
// nLETTER.SCO: bytes 0-3 "GSCO", byte 4 the version (1), bytes 5-7 zero, bytes 8-11 the number
// of lines of the list it was made for and bytes 12-15 that list's size in bytes (both uint32,
// little-endian), then one byte per line of that list, in list order, each 0 (worst fill) to 100
// (best fill).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gridel {

// The score of a line the score file does not cover (a word added to the list later, or any
// word of a list without a usable score file). At least the default minimum, so that a word
// the setter added is offered like a common one.
inline constexpr int kDefaultScore = 50;
// The least score a word needs to be offered by the filler and the slot check unless the user
// asks otherwise: good and acceptable fill, the obscure words (SCOWL's size 80, WordNet entries
// rarely met) left out.
inline constexpr int kDefaultMinScore = 30;
inline constexpr int kMaxScore = 100;

inline constexpr std::string_view kScoreMagic = "GSCO";
inline constexpr int kScoreVersion = 1;
inline constexpr size_t kScoreHeaderSize = 16;

struct ScoreTable {
  std::vector<uint8_t> scores;  // one per line of the list the file was made for
  bool missing = false;         // no score file at all: every line has the default score
  bool stale = false;           // a score file that does not fit the list: ignored
  std::string problem;          // why it was ignored (set when stale)
};

// The lines of word-list text as the readers count them: each ended by LF, and a last one
// without an ending.
size_t CountListLines(std::string_view listBytes);

// Reads a score file for the list text it is meant for. Empty scoreBytes means no file. A file
// whose header is not "GSCO" version 1, whose size does not match its line count, whose scores
// exceed 100, or whose list had more lines or bytes than listBytes has now, is stale.
ScoreTable ReadScores(std::string_view listBytes, std::string_view scoreBytes);

// The score of line lineIndex (0-based) of the list: its own where the file covers it, else
// kDefaultScore.
int ScoreOf(const ScoreTable& table, size_t lineIndex);

// The score file for list text and one score per line of it (scores above 100 are cut to 100;
// lines without one get kDefaultScore).
std::string MakeScoreFile(std::string_view listBytes, const std::vector<uint8_t>& scores);

// "7LETTER.SCO" for 7.
std::string ScoreFileName(int n);

}  // namespace gridel
