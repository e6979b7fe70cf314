#include "builder/Builder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "builder/WordListFile.h"
#include "builder/WordNet.h"

namespace gridel::builder {

namespace fs = std::filesystem;

namespace {

std::string ReadFileOrFail(const fs::path& p) {
  std::error_code ec;
  if (fs::is_directory(p, ec)) throw BuildError(p.string() + ": is a directory, not a word list");
  std::ifstream in(p, std::ios::binary);
  if (!in) throw BuildError(p.string() + ": cannot read: " + std::strerror(errno));
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw BuildError(p.string() + ": cannot read: " + std::strerror(errno));
  return s.str();
}

struct Candidate {
  Entry entry;
  int givenCode = -1;  // a code written beside the entry (as expand prints it)
};

// Reads one word file: one entry a line, optionally followed by a tab and its category code.
void ReadWordFile(const fs::path& p, std::vector<Candidate>& out, BuildReport& report) {
  const std::string text = ReadFileOrFail(p);
  size_t pos = 0;
  int lineNo = 0;
  std::u32string scratch;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNo == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    auto where = [&] { return p.string() + ":" + std::to_string(lineNo) + ": "; };
    if (!DecodeUtf8(line, scratch)) throw BuildError(where() + "invalid UTF-8");
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    Candidate c;
    std::string_view word = line;
    if (size_t tab = line.find('\t'); tab != std::string_view::npos) {
      word = line.substr(0, tab);
      std::string_view code = line.substr(tab + 1);
      code = code.substr(0, code.find('\t'));
      if (code.size() != 1 || code[0] < '0' || code[0] > '8')
        throw BuildError(where() + "the category code after the tab must be 0 to 8");
      c.givenCode = code[0] - '0';
    }
    ++report.entriesRead;
    Skip why = ParseEntry(word, c.entry);
    if (why == Skip::Possessive) {
      ++report.possessives;
      continue;
    }
    if (why != Skip::None) {
      ++report.leftOut;
      continue;
    }
    if (c.givenCode == 8 && !c.entry.MultiPart())
      throw BuildError(where() + "code 8 needs an entry of more than one part");
    out.push_back(std::move(c));
  }
}

// Writes every file under a temporary name first, so that a failure leaves nothing behind.
void WriteAll(const fs::path& dir, const std::map<int, std::string>& texts) {
  std::error_code ec;
  const bool existed = fs::exists(dir, ec);
  if (existed && !fs::is_directory(dir, ec)) throw BuildError(dir.string() + ": not a directory");
  if (!existed && !fs::create_directories(dir, ec))
    throw BuildError(dir.string() + ": cannot create the directory: " + ec.message());

  std::vector<std::pair<fs::path, fs::path>> done;  // temporary, final
  auto cleanUp = [&] {
    std::error_code ignore;
    for (auto& [tmp, final] : done) fs::remove(tmp, ignore);
    if (!existed) fs::remove(dir, ignore);
  };
  for (const auto& [n, text] : texts) {
    const std::string name = WordListName(n);
    fs::path final = dir / name;
    // An existing list of another case ("5letter.wlf") is the one replaced.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
      if (LengthOfName(it->path().filename().string()) == n) final = it->path();
    // Whatever stands in the way is found before any list is replaced.
    if (fs::exists(final, ec) && !fs::is_regular_file(final, ec)) {
      cleanUp();
      throw BuildError(final.string() + ": cannot write: not a regular file");
    }
    done.emplace_back(dir / ("." + name + ".tmp" + std::to_string(::getpid())), final);
  }
  auto text = texts.begin();
  for (const auto& [tmp, final] : done) {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (out) out.write(text->second.data(), static_cast<std::streamsize>(text->second.size()));
    if (out) out.close();
    ++text;
    if (!out) {
      int err = errno;
      cleanUp();
      throw BuildError(final.string() + ": cannot write: " + std::strerror(err));
    }
  }
  for (size_t i = 0; i < done.size(); ++i) {
    fs::rename(done[i].first, done[i].second, ec);
    if (ec) {
      std::error_code ignore;
      for (size_t j = i; j < done.size(); ++j) fs::remove(done[j].first, ignore);
      throw BuildError(done[i].second.string() + ": cannot write: " + ec.message());
    }
  }
}

const char* const kColumnNames[9] = {"ordinary", "plural", "foreign", "code3",    "proper",
                                     "myth",     "place",  "science", "multipart"};

}  // namespace

bool ParseLengths(const std::string& text, int& lo, int& hi) {
  auto number = [](const std::string& s, int& v) {
    if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos)
      return false;
    v = std::stoi(s);
    return v >= 4 && v <= 15;
  };
  size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!number(text, lo)) return false;
    hi = lo;
    return true;
  }
  return number(text.substr(0, dash), lo) && number(text.substr(dash + 1), hi) && lo <= hi;
}

int CategoryFor(const Entry& e, const WordNet* wordNet,
                const std::unordered_set<std::string>& ordinaryKeys) {
  if (e.capitalised) {
    int c = wordNet ? wordNet->CategoryOf(e.key) : 0;
    return c ? c : 4;
  }
  const std::string& k = e.key;
  const int n = e.Length();
  // The plural or verb form's s (or es) belongs to the last part: "ice-caps", not "ice-s".
  if (n >= 2 && k.back() == 's' && !e.partStart[n - 1]) {
    if (ordinaryKeys.count(k.substr(0, k.size() - 1))) return 1;
    if (n >= 3 && k[k.size() - 2] == 'e' && !e.partStart[n - 2] &&
        ordinaryKeys.count(k.substr(0, k.size() - 2)))
      return 1;
  }
  return e.accented ? 2 : 0;
}

BuildReport Build(const BuildOptions& o) {
  BuildReport report;
  std::vector<Candidate> all;
  for (const fs::path& p : o.wordFiles) ReadWordFile(p, all, report);
  std::optional<WordNet> wordNet;
  if (o.wordNetDir) {
    try {
      wordNet = WordNet::Load(*o.wordNetDir);
    } catch (const std::runtime_error& e) {
      throw BuildError(e.what());
    }
    for (const std::string& lemma : wordNet->Lemmas()) {
      Candidate c;
      ++report.entriesRead;
      Skip why = ParseEntry(lemma, c.entry);
      if (why == Skip::None) {
        all.push_back(std::move(c));
      } else if (why == Skip::Possessive) {
        ++report.possessives;
      } else {
        ++report.leftOut;
      }
    }
  }
  // Stems for the plural rule: the entries that are not names.
  std::unordered_set<std::string> ordinaryKeys;
  for (const Candidate& c : all)
    if (c.givenCode < 0 ? !c.entry.capitalised : (c.givenCode < 4 || c.givenCode == 8))
      ordinaryKeys.insert(c.entry.key);

  std::map<int, std::vector<std::string>> words;
  for (int n = o.minLength; n <= o.maxLength; ++n) words[n];
  for (const Candidate& c : all) {
    const int n = c.entry.Length();
    if (n < o.minLength || n > o.maxLength) continue;
    int code = c.givenCode >= 0 ? c.givenCode
                                : CategoryFor(c.entry, wordNet ? &*wordNet : nullptr, ordinaryKeys);
    words[n].push_back(StoredForm(c.entry, code == 8 ? 0 : code));
  }
  std::map<int, std::string> texts;
  for (auto& [n, list] : words) {
    texts[n] = CompressWords(std::move(list));
    auto& counts = report.written[n];
    counts.fill(0);
    for (const std::string& w : ExpandWords(texts[n], n).words) ++counts[StoredCategory(w)];
  }
  WriteAll(o.outDir, texts);
  return report;
}

void Expand(const fs::path& file, std::ostream& out) {
  const int n = LengthOfName(file.filename().string());
  if (n < 4 || n > 15)
    throw BuildError(file.string() + ": not a word-list file name (4LETTER.WLF to 15LETTER.WLF)");
  const std::string text = ReadFileOrFail(file);
  Expanded e;
  try {
    e = ExpandWords(text, n);
  } catch (const FormatError& f) {
    throw BuildError(file.string() + ":" + std::to_string(f.line) + ": " + f.what());
  }
  for (const std::string& w : e.words)
    out << StoredNotation(w) << '\t' << StoredCategory(w) << '\t' << StoredDisplay(w) << '\n';
}

CategoryCounts CountDirectory(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw BuildError(dir.string() + ": not a directory");
  std::map<int, fs::path> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    int n = LengthOfName(it->path().filename().string());
    if (n >= 4 && n <= 15 && it->is_regular_file(ec)) files[n] = it->path();
  }
  if (ec) throw BuildError(dir.string() + ": cannot read the directory: " + ec.message());
  if (files.empty()) throw BuildError(dir.string() + ": no word-list files (nLETTER.WLF)");
  CategoryCounts counts;
  for (const auto& [n, path] : files) {
    const std::string text = ReadFileOrFail(path);
    Expanded e;
    try {
      e = ExpandWords(text, n);
    } catch (const FormatError& f) {
      throw BuildError(path.string() + ":" + std::to_string(f.line) + ": " + f.what());
    }
    auto& c = counts[n];
    c.fill(0);
    for (const std::string& w : e.words) ++c[StoredCategory(w)];
  }
  return counts;
}

void PrintCounts(const CategoryCounts& counts, std::ostream& out) {
  out << std::left << std::setw(7) << "length" << std::right << std::setw(8) << "words";
  for (const char* name : kColumnNames) out << std::setw(10) << name;
  out << '\n';
  std::array<long, 9> total{};
  auto row = [&](const std::string& label, const std::array<long, 9>& c) {
    long sum = 0;
    for (long v : c) sum += v;
    out << std::left << std::setw(7) << label << std::right << std::setw(8) << sum;
    for (long v : c) out << std::setw(10) << v;
    out << '\n';
  };
  for (const auto& [n, c] : counts) {
    row(std::to_string(n), c);
    for (int i = 0; i < 9; ++i) total[i] += c[i];
  }
  row("all", total);
}

}  // namespace gridel::builder
