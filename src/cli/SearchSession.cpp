#include "cli/SearchSession.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>

#include "console/Ascii.h"
#include "console/DosError.h"
#include "console/Printable.h"
#include "results/StoredWord.h"
#include "shell/CommandLine.h"
#include "shell/TextTable.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/ListFormat.h"
#include "wordlists/ListScores.h"
#include "wordlists/WordClasses.h"

namespace gridel {

namespace {

// The command line reads every list built into the program, 3 to 15 letters.
constexpr int kMinLength = kMinBuiltinLength, kMaxLength = kMaxBuiltinLength;
constexpr int kMaxLetters = kMaxLength;

// The stored word as the word-list builder writes it out: "_" before a part's first letter.
void AppendStoredNotation(std::string& s, std::string_view entry) {
  for (unsigned char c : entry) {
    if (c & 128) s += '_';
    s += static_cast<char>(c & 127);
  }
}

// Output goes out in pieces of about this size.
constexpr size_t kOutputChunk = 64 * 1024;

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The category name of an entry's word; codes without one get the heading the category
// display shows them under.
std::string CategoryText(std::string_view entry) {
  const size_t blank = entry.find(' ');
  const int L = static_cast<int>(blank == std::string_view::npos ? entry.size() : blank);
  const int code = CategoryCode(entry, L);
  if (code == 0) return "STANDARD/other";
  if (code == 8) return "combinations";
  return Trim(std::string(kCategoryNames[static_cast<size_t>(code)]));
}

void SetUp(SearchSession& s, const ParsedOptions& a) {
  Options opts;
  if (a.Has("--wordlists")) opts.wordlists = a.Value("--wordlists");
  if (a.Has("--classes")) {
    const auto classes = ParseWordClasses(a.Value("--classes"));
    if (!classes) throw BadArgument{"--classes takes contractions, acronyms or both"};
    s.classes = *classes;
  }
  bool isDefault = false;
  s.files.SetPlaces(PlacesFor(opts, isDefault));
  // The default directory is read as it stands: a list it lacks comes from the built-in text
  // instead of being written there first, so a search leaves no files behind.
  if (isDefault) {
    s.files.SetBuiltinSource(BuiltinWordList);
    // An untouched copy of an earlier version's list would hide the current vocabulary.
    RefreshBundledCopies(s.files);
  }
}

std::string FileFailure(const SearchSession& s, int code) {
  const std::string& name = s.list;
  const std::string dir = s.files.GetPlaces().wordListDir.string();
  switch (code) {
    case ErrorCode::FileNotFound:
    case ErrorCode::PathNotFound:
      return name + " not found in " + dir;
    case ErrorCode::PermissionDenied:
      return name + " in " + dir + ": permission denied";
    case ErrorCode::BadFileName:
      return name + " in " + dir + ": not a file";
    case ErrorCode::DeviceIo:
      return name + " in " + dir + ": read error";
    default:
      return name + " in " + dir + ": error code " + std::to_string(code);
  }
}

}  // namespace

const char* const kVocabularyHelp =
    "  --wordlists DIR   directory of the word lists 3LETTER.WLF to 15LETTER.WLF\n"
    "                    (default: $GRIDEL_WORDLISTS, else\n"
    "                    $XDG_DATA_HOME/gridel/wordlists, where a list that is\n"
    "                    missing is read from the lists built into gridel)\n"
    "  --classes LIST    also the opt-in classes named: contractions (isnt), acronyms\n"
    "                    (nasa)\n"
    "  --help            this text\n"
    "\n"
    "Exit status: 0 when something was found, 1 when nothing was, 2 on an error.\n";

const char* const kOutputHelp =
    "  --stored          the entries as stored in the word list (the case of the last\n"
    "                    three letters codes the category, _ comes before the first\n"
    "                    letter of each later part) instead of their display form\n"
    "  --category        a tab and the category name after each entry\n"
    "  --count           only the number of entries found\n"
    "  --min-score N     only entries scored N or more (0 to 100; the scores in\n"
    "                    nLETTER.SCO beside the list: 100 the commonest words; a word\n"
    "                    without one, 50)\n"
    "  --score           a tab and the entry's score after each entry\n";

std::string CheckPattern(const std::string& text, bool crossing, int* crossAt) {
  const std::string what = "pattern " + text + ": ";
  const int n = static_cast<int>(text.size());
  if (n < kMinLength || n > kMaxLength)
    throw BadArgument{what + std::to_string(n) + (n == 1 ? " character" : " characters") +
                      "; a pattern has 3 to 15"};
  std::string p;
  bool letter = false;
  int cross = 0;
  for (int i = 1; i <= n; ++i) {
    const auto c = static_cast<unsigned char>(text[static_cast<size_t>(i) - 1]);
    if (IsAsciiLetter(static_cast<char>(c))) {
      letter = true;
      p += UpperAscii(static_cast<char>(c));
    } else if (c == '.') {
      p += '.';
    } else if (crossing && (c == '?' || c == '/')) {
      if (cross != 0) throw BadArgument{what + "more than one crossing mark"};
      cross = i;
      p += '?';
    } else {
      throw BadArgument{what + "\"" + std::string(1, static_cast<char>(c)) + "\" is not " +
                        (crossing ? "a letter, a full stop or ?" : "a letter or a full stop")};
    }
  }
  // Full stops alone ask for every word of the length; two such slots cross nowhere in particular.
  if (!letter && crossing) throw BadArgument{what + "no letter in it"};
  if (crossing && cross == 0) throw BadArgument{what + "no crossing letter (mark it with ? or /)"};
  if (crossAt) *crossAt = cross;
  return p;
}

std::string CheckLetters(const std::string& text) {
  const std::string what = "letters " + text + ": ";
  const int n = static_cast<int>(text.size());
  if (n < 1 || n > kMaxLetters)
    throw BadArgument{what + std::to_string(n) + " characters; give 1 to 15"};
  std::string letters;
  for (unsigned char c : text) {
    if (!IsAsciiLetter(static_cast<char>(c)) && c != '.')
      throw BadArgument{what + "\"" + std::string(1, static_cast<char>(c)) +
                        "\" is not a letter or a full stop"};
    letters += UpperAscii(static_cast<char>(c));
  }
  return letters;
}

int CheckLength(const std::string& text) {
  const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  const bool number =
      text.size() > sign && std::all_of(text.begin() + static_cast<long>(sign), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
  if (!number) throw BadArgument{"--length " + text + ": not a number; a word length is 3 to 15"};
  // Out of range, however many digits: no conversion that could overflow.
  const bool small = sign == 0 && text.size() <= 2;
  const int n = small ? std::stoi(text) : 0;
  if (n < kMinLength || n > kMaxLength)
    throw BadArgument{"--length " + text + ": a word length is 3 to 15"};
  return n;
}

Printing PrintingOf(const ParsedOptions& a) {
  Printing p{a.Has("--stored"), a.Has("--category"), a.Has("--count")};
  p.score = a.Has("--score");
  if (a.Has("--min-score")) {
    const std::string& v = a.Value("--min-score");
    if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(v) > kMaxScore)
      throw BadArgument{"--min-score " + v + ": a score is 0 to 100"};
    p.minScore = std::stoi(v);
  }
  return p;
}

ListSource SearchSession::Source() {
  ListSource src{files, drive_, *this, *this};
  src.minLength = kMinBuiltinLength;
  src.maxLength = kMaxBuiltinLength;
  src.narrow = true;
  src.fullStopsTakeAll = true;
  src.classes = classes;
  return src;
}

ListRecovery SearchSession::Failed(const DosError& e, std::string_view name) {
  // Reading past the end is the end of the list.
  if (e.code == ErrorCode::PastEnd) return ListRecovery::Skip;
  list = name;
  throw e;
}

void SearchSession::Opening(std::string_view fileName) {
  list = fileName;
}

int EntryLines::ScoreOf(std::string_view entry) {
  const size_t blank = entry.find(' ');
  const int n = static_cast<int>(blank == std::string_view::npos ? entry.size() : blank);
  auto it = scores.find(n);
  if (it == scores.end()) {
    const std::string list = session.ListName(n);
    it = scores.emplace(n, LoadListScores(session.files, list, n)).first;
    // Said once per list: a score file that no longer fits is not used.
    if (it->second.table.stale)
      io.Err() << "gridel: " << it->second.scoreFile << " in "
               << session.files.GetPlaces().wordListDir.string() << " does not fit " << list << " ("
               << it->second.table.problem << "); its words count as " << kDefaultScore << "\n";
    for (const ClassEntry& e : ClassEntries(session.classes, n))
      it->second.byWord.emplace(e.stored, e.score);
  }
  return it->second.Of(entry.substr(0, static_cast<size_t>(n)));
}

namespace {

// Room for one line written straight into the output buffer: a word and its line feed.
constexpr size_t kLineRoom = 32;
constexpr size_t kBufferRoom = kOutputChunk + kLineRoom;

// Whether any byte of x (eight at once) is no plain letter: below "A", above "~", "_" (which
// would lower-case to a delete) or with the high bit set.
bool OddByte(uint64_t x) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
  if (x & kHigh) return true;
  // With every byte below 128 no subtraction or addition below borrows or carries across
  // bytes in a way that hides a byte it should find.
  const uint64_t below = (x - kOnes * 65) & ~x & kHigh;
  const uint64_t above = (x + kOnes) & kHigh;
  const uint64_t z = x ^ (kOnes * 95);
  const uint64_t underscore = (z - kOnes) & ~z & kHigh;
  return (below | above | underscore) != 0;
}

// The first letter of a plain word's display form: a capital for the capitalised categories
// (the third letter from the end stored as a capital), otherwise as stored.
char FirstLetter(std::string_view entry) {
  const auto last3 = static_cast<unsigned char>(entry[entry.size() - 3]);
  return (last3 & 127) < 91 ? UpperAscii(entry[0]) : entry[0];
}

// Writes the display form of a word of plain letters, as nearly every list entry is (no blank,
// part mark, capital sign or other byte its display form would show differently), and its line
// feed at to; false, writing nothing that counts, for any other entry. The form is the letters
// in lower case but the first, which is a capital for the capitalised categories and otherwise
// as stored. Eight letters at a time:
// the first and the last eight, which overlap for fewer than 16.
bool WritePlainWord(char* to, std::string_view entry) {
  const size_t n = entry.size();
  if (n < 8 || n > 16) return false;
  uint64_t head, tail;
  std::memcpy(&head, entry.data(), 8);
  std::memcpy(&tail, entry.data() + n - 8, 8);
  if (OddByte(head) || OddByte(tail)) return false;
  constexpr uint64_t kLower = 0x2020202020202020u;
  head |= kLower;
  tail |= kLower;
  std::memcpy(to, &head, 8);
  std::memcpy(to + n - 8, &tail, 8);
  to[0] = FirstLetter(entry);
  to[n] = '\n';
  return true;
}

// The same for a word of 4 to 7 letters, a byte at a time.
bool WriteShortPlainWord(char* to, std::string_view entry) {
  const size_t n = entry.size();
  if (n < 4 || n > 7) return false;
  unsigned odd = 0;
  for (const char c : entry) {
    const auto u = static_cast<unsigned char>(c);
    odd |= static_cast<unsigned>(u - 65u > 61u) | static_cast<unsigned>(u == 95);
  }
  if (odd != 0) return false;
  to[0] = FirstLetter(entry);
  for (size_t i = 1; i < n; ++i) to[i] = static_cast<char>(entry[i] | 32);
  to[n] = '\n';
  return true;
}

}  // namespace

bool EntryLines::operator()(std::string_view entry) {
  const bool scored = how.score || how.minScore >= 0;
  const int score = scored ? ScoreOf(entry) : 0;
  if (score < how.minScore) return true;
  ++found;
  if (how.count) return true;
  if (!pending) pending.reset(new char[kBufferRoom]);
  // Most lines are a plain word and nothing else: written straight into the buffer.
  if (!how.stored && !how.category && !how.score &&
      (WritePlainWord(pending.get() + used, entry) ||
       WriteShortPlainWord(pending.get() + used, entry))) {
    used += entry.size() + 1;
    if (used >= kOutputChunk) Flush();
    return true;
  }
  line.clear();
  if (how.stored) {
    AppendStoredNotation(line, entry);
  } else {
    line.resize(DisplayRoom(entry));
    char* end = WriteDisplayForm(line.data(), entry, false);  // without the blank
    line.resize(static_cast<size_t>(end - line.data()));
  }
  // A byte that is no letter of a valid list (a CR, a control code behind a part mark, a byte
  // of another character set) shows as "?": one entry is always one line of plain text.
  for (char& c : line)
    if (const auto u = static_cast<unsigned char>(c); u < 32 || u >= 127) c = '?';
  if (how.category) {
    line += '\t';
    line += CategoryText(entry);
  }
  if (how.score) {
    line += '\t';
    line += std::to_string(score);
  }
  line += '\n';
  Put(line);
  return true;
}

void EntryLines::Put(std::string_view text) {
  if (used + text.size() > kBufferRoom) Flush();
  if (text.size() > kBufferRoom) {
    io.Write(text);
    return;
  }
  std::memcpy(pending.get() + used, text.data(), text.size());
  used += text.size();
  if (used >= kOutputChunk) Flush();
}

void EntryLines::Flush() {
  if (used > 0) io.Write(std::string_view(pending.get(), used));
  used = 0;
}

EntryLines::~EntryLines() {
  Flush();
}

int EntryLines::Finish() {
  Flush();
  if (how.count) io.Write(std::to_string(found) + '\n');
  return found > 0 ? kExitFound : kExitNothing;
}

int RunSearchSession(const ParsedOptions& a, VerbIo& io,
                     const std::function<int(SearchSession&)>& search) {
  auto s = std::make_unique<SearchSession>();
  SetUp(*s, a);
  try {
    return search(*s);
  } catch (const DosError& e) {
    io.Err() << "gridel: " << Printable(FileFailure(*s, e.code)) << "\n";
  }
  return kExitError;
}

}  // namespace gridel
