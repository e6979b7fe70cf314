#include "wordlists/Scores.h"

#include <algorithm>

namespace gridel {

namespace {

uint32_t ReadU32(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

void AppendU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

ScoreTable Stale(std::string problem) {
  ScoreTable t;
  t.stale = true;
  t.problem = std::move(problem);
  return t;
}

}  // namespace

size_t CountListLines(std::string_view listBytes) {
  size_t lines = static_cast<size_t>(std::count(listBytes.begin(), listBytes.end(), '\n'));
  if (!listBytes.empty() && listBytes.back() != '\n') ++lines;
  return lines;
}

ScoreTable ReadScores(std::string_view listBytes, std::string_view scoreBytes) {
  if (scoreBytes.empty()) {
    ScoreTable t;
    t.missing = true;
    return t;
  }
  if (scoreBytes.size() < kScoreHeaderSize || scoreBytes.substr(0, 4) != kScoreMagic)
    return Stale("not a score file");
  if (static_cast<unsigned char>(scoreBytes[4]) != kScoreVersion || scoreBytes[5] != 0 ||
      scoreBytes[6] != 0 || scoreBytes[7] != 0)
    return Stale("score file of an unknown version");
  const uint32_t lines = ReadU32(scoreBytes, 8);
  const uint32_t size = ReadU32(scoreBytes, 12);
  if (scoreBytes.size() - kScoreHeaderSize != lines) return Stale("score file cut short");
  // Words appended after the file was made keep the lines it covers where they were; anything
  // shorter means the list was edited or replaced.
  const bool endsALine = size == 0 || size == listBytes.size() ||
                         (size <= listBytes.size() && listBytes[size - 1] == '\n');
  if (listBytes.size() < size || !endsALine || CountListLines(listBytes.substr(0, size)) != lines)
    return Stale("score file made for another version of the list");
  ScoreTable t;
  t.scores.assign(scoreBytes.begin() + kScoreHeaderSize, scoreBytes.end());
  if (std::any_of(t.scores.begin(), t.scores.end(), [](uint8_t s) { return s > kMaxScore; }))
    return Stale("score above 100 in score file");
  return t;
}

int ScoreOf(const ScoreTable& table, size_t lineIndex) {
  return lineIndex < table.scores.size() ? table.scores[lineIndex] : kDefaultScore;
}

std::string MakeScoreFile(std::string_view listBytes, const std::vector<uint8_t>& scores) {
  std::string out(kScoreMagic);
  out.push_back(static_cast<char>(kScoreVersion));
  out.append(3, '\0');
  const size_t lines = CountListLines(listBytes);
  AppendU32(out, static_cast<uint32_t>(lines));
  AppendU32(out, static_cast<uint32_t>(listBytes.size()));
  for (size_t i = 0; i < lines; ++i)
    out.push_back(
        static_cast<char>(i < scores.size() ? std::min<int>(scores[i], kMaxScore) : kDefaultScore));
  return out;
}

std::string ScoreFileName(int n) {
  return std::to_string(n) + "LETTER.SCO";
}

}  // namespace gridel
