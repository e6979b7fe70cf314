#include "builder/Builder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <unordered_map>

#include "builder/Curated.h"
#include "builder/FillScore.h"
#include "builder/Lines.h"
#include "builder/Scowl.h"
#include "builder/WordListFile.h"
#include "builder/WordNet.h"
#include "wordlists/Scores.h"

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

enum class Source { Plain, ScowlWords, ScowlUpper, ScowlNames, WordNet, Curated };

// What else an entry is: an apostrophe or clipped word SCOWL files apart, or one of the opt-in
// classes.
enum class Kind { Word, Restored, Contraction, Acronym };

struct Candidate {
  Entry entry;
  std::string text;  // as the source writes it
  Source source = Source::Plain;
  Kind kind = Kind::Word;
  int givenCode = -1;  // a code written beside the entry (as expand prints it)
  int score = kDefaultScore;
  int size = 0;          // its SCOWL size
  int variant = 0;       // 1 or 2 for SCOWL's variant spellings
  bool british = false;  // from SCOWL's British lists
};

// Reads one word file: one entry a line, optionally followed by a tab and its category code
// (and, after the display form, a tab and its score).
void ReadWordFile(const fs::path& p, std::vector<Candidate>& out, BuildReport& report) {
  const std::string text = ReadFileOrFail(p);
  std::u32string scratch;
  for (const Line& read : LinesOf(text)) {
    const int lineNo = read.number;
    std::string_view line = read.text;
    if (lineNo == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    auto where = [&] { return p.string() + ":" + std::to_string(lineNo) + ": "; };
    if (!DecodeUtf8(line, scratch)) throw BuildError(where() + "invalid UTF-8");
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    Candidate c;
    std::string_view word = line;
    if (size_t tab = line.find('\t'); tab != std::string_view::npos) {
      word = line.substr(0, tab);
      std::vector<std::string_view> fields;
      for (size_t from = tab + 1;;) {
        size_t next = line.find('\t', from);
        fields.push_back(
            line.substr(from, next == std::string_view::npos ? line.npos : next - from));
        if (next == std::string_view::npos) break;
        from = next + 1;
      }
      std::string_view code = fields[0];
      if (code.size() != 1 || code[0] < '0' || code[0] > '8')
        throw BuildError(where() + "the category code after the tab must be 0 to 8");
      c.givenCode = code[0] - '0';
      if (fields.size() >= 3) {
        std::string_view score = fields[2];
        if (score.empty() || score.size() > 3 ||
            score.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(score)) > kMaxScore)
          throw BuildError(where() + "the score after the display form must be 0 to 100");
        c.score = std::stoi(std::string(score));
      }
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
    c.text = std::string(word);
    out.push_back(std::move(c));
  }
}

std::string Upper(std::string_view name) {
  std::string u;
  for (char c : name) u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Writes every file under a temporary name first, so that a failure leaves nothing behind.
void WriteAll(const fs::path& dir, const std::vector<std::pair<std::string, std::string>>& files) {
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
  for (const auto& [name, bytes] : files) {
    fs::path final = dir / name;
    // An existing file of another case ("5letter.wlf") is the one replaced.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
      if (Upper(it->path().filename().string()) == Upper(name)) final = it->path();
    // Whatever stands in the way is found before any list is replaced.
    if (fs::exists(final, ec) && !fs::is_regular_file(final, ec)) {
      cleanUp();
      throw BuildError(final.string() + ": cannot write: not a regular file");
    }
    done.emplace_back(dir / ("." + name + ".tmp" + std::to_string(::getpid())), final);
  }
  auto file = files.begin();
  for (const auto& [tmp, final] : done) {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (out) out.write(file->second.data(), static_cast<std::streamsize>(file->second.size()));
    if (out) out.close();
    ++file;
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

// A Roman numeral written the usual way: xxxv, clxv, mcmxc (not "mix"-like words, which the
// rule asks of no SCOWL entry anyway).
bool IsRomanNumeral(std::string_view k) {
  if (k.empty() || k.find_first_not_of("mdclxvi") != std::string_view::npos) return false;
  static const char* const kDigits[3][10] = {
      {"", "c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm"},
      {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc"},
      {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"}};
  size_t at = 0;
  while (at < k.size() && at < 4 && k[at] == 'm') ++at;
  for (const auto& digits : kDigits) {
    size_t best = 0;  // the longest digit that fits here
    for (const char* d : digits) {
      const size_t n = std::string_view(d).size();
      if (n > best && k.substr(at, n) == d) best = n;
    }
    at += best;
  }
  return at == k.size();
}

// WordNet's "genus_Felis", "family_Felidae", "order_Rhamnales": a rank before a group's name.
bool IsTaxonomicLabel(std::string_view text) {
  const size_t cut = text.find('_');
  if (cut == std::string_view::npos || cut + 1 >= text.size() || text[cut + 1] < 'A' ||
      text[cut + 1] > 'Z')
    return false;
  const std::string_view rank = text.substr(0, cut);
  for (std::string_view r :
       {"genus",    "subgenus",   "family",      "subfamily", "superfamily", "order",
        "suborder", "superorder", "infraorder",  "class",     "subclass",    "superclass",
        "phylum",   "subphylum",  "superphylum", "division",  "subdivision", "tribe",
        "kingdom",  "subkingdom", "superkingdom"})
    if (rank == r) return true;
  return false;
}

bool HasVowel(std::string_view letters) {
  return letters.find_first_of("aeiouy") != std::string_view::npos;
}

bool EndsWithContraction(std::string text) {
  for (size_t at; (at = text.find("\xE2\x80\x99")) != std::string::npos;)
    text.replace(at, 3, "'");  // a typographic apostrophe
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view end : {"n't", "'re", "'ve", "'ll", "'d", "'m", "'em", "'all"})
    if (text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0)
      return true;
  return text.rfind("'tis", 0) == 0 || text.rfind("'twas", 0) == 0;
}

// What the cleaning rules know of all the sources together.
struct CleaningContext {
  std::unordered_set<std::string> wordKeys;       // SCOWL words and plain lists
  std::unordered_set<std::string> nameKeys;       // SCOWL upper-case words and names
  std::unordered_set<std::string> abbreviations;  // SCOWL abbreviations as written
  std::unordered_set<std::string> contractions;   // SCOWL contractions as written
  std::unordered_set<std::string> acronymKeys;    // the letters of an all-capital entry
  CuratedLists curated;
  const WordNet* wordNet = nullptr;
  bool keepOffensive = false;
};

// A part of a phrase that has no vowel and is no word of its own: "bw" of "bw defense" (the
// one-letter parts have rules of their own).
bool HasPartWithoutVowel(const std::string& key, const std::unordered_set<std::string>& words) {
  for (size_t from = 0; from <= key.size();) {
    const size_t cut = std::min(key.find('_', from), key.size());
    const std::string part = key.substr(from, cut - from);
    if (part.size() > 1 && !HasVowel(part) && !words.count(part)) return true;
    from = cut + 1;
  }
  return false;
}

// A one-letter part inside a phrase but a small "a" or "o": "Jaish I Mohammed" (once in a blue
// moon and jack-o-lantern stay).
bool HasLetterPartInside(const Entry& e) {
  const std::string& k = e.key;
  for (size_t i = 1; i + 2 < k.size(); ++i)
    if (k[i - 1] == '_' && k[i + 1] == '_' && (e.capitalised || (k[i] != 'a' && k[i] != 'o')))
      return true;
  return false;
}

// Plurals no one writes: of rare abstract nouns and verbs' -ings (estimablenesses, lovabilities,
// cashierings: SCOWL's sizes 60 to 80, no WordNet lemma) and of pronouns and the like (hims,
// whats; hers, ours and theses are words).
bool IsUnwrittenPlural(const Candidate& c, const CleaningContext& x) {
  const std::string& k = c.entry.key;
  const bool scowl = c.source == Source::ScowlWords || c.source == Source::ScowlUpper ||
                     c.source == Source::ScowlNames;
  auto endsWith = [&](std::string_view end) {
    return k.size() > end.size() + 3 && k.compare(k.size() - end.size(), end.size(), end) == 0;
  };
  const bool rare = (!scowl || c.size >= 60) && !(x.wordNet && x.wordNet->HasKey(k));
  if (rare && (endsWith("nesses") || endsWith("ities"))) return true;
  // The plural of a verb's -ing (toyings, cashierings); saiblings, a fish's, stays.
  if (rare && x.wordNet && endsWith("ings")) {
    const std::string stem = k.substr(0, k.size() - 4);
    if (x.wordNet->IsVerbLemma(stem) || x.wordNet->IsVerbLemma(stem + "e") ||
        (stem.size() > 2 && stem.back() == stem[stem.size() - 2] &&
         x.wordNet->IsVerbLemma(stem.substr(0, stem.size() - 1))))
      return true;
  }
  static const std::string_view kPronouns[] = {"he",    "she",   "him",   "what", "who", "whom",
                                               "they",  "them",  "we",    "me",   "my",  "that",
                                               "those", "which", "there", "here", "you"};
  for (std::string_view p : kPronouns)
    if (k.size() == p.size() + 1 && k.back() == 's' && k.compare(0, p.size(), p) == 0) return true;
  return false;
}

// A part of a phrase written in capitals: "US" of "US Senate".
bool HasAcronymPart(std::string_view text) {
  int letters = 0, capitals = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const char ch = i < text.size() ? text[i] : ' ';
    if (ch == ' ' || ch == '_' || ch == '-') {
      if (letters >= 2 && capitals == letters) return true;
      letters = capitals = 0;
    } else {
      ++letters;
      capitals += ch >= 'A' && ch <= 'Z';
    }
  }
  return false;
}

bool IsPackaged(Source s) {
  return s != Source::Plain && s != Source::Curated;
}

// A part of a phrase written with a capital after a first part in lower case: "capital of
// Oregon", "bird of Jove".
bool HasNameInside(std::string_view text) {
  if (text.empty() || !(text[0] >= 'a' && text[0] <= 'z')) return false;
  int parts = 1;
  bool capital = false;
  for (size_t i = 1; i < text.size(); ++i)
    if (text[i - 1] == '_' || text[i - 1] == ' ' || text[i - 1] == '-') {
      ++parts;
      capital = capital || (text[i] >= 'A' && text[i] <= 'Z');
    }
  return parts >= 3 && capital;
}

// Groups that are no fill: Pius V, T-bill, rose family, Mibit, Felis catus, Zionville.
Removal CleanGroup(const Candidate& c, const CleaningContext& x, bool scowlHolds) {
  const Entry& e = c.entry;
  if ((c.source == Source::ScowlUpper || c.source == Source::ScowlNames) && c.size >= 80 &&
      !c.british && !(x.wordNet && x.wordNet->HasKey(e.key)) && !x.wordKeys.count(e.key))
    return Removal::RareName;
  if (!IsPackaged(c.source) || scowlHolds) return Removal::None;
  if (HasNameInside(c.text)) return Removal::Descriptive;
  const size_t lastPart = e.key.rfind('_');
  if (lastPart != std::string::npos) {
    const std::string first = e.key.substr(0, e.key.find('_'));
    const std::string last = e.key.substr(lastPart + 1);
    if (e.capitalised && IsRomanNumeral(last)) return Removal::Regnal;
    if (first.size() == 1 && (first != "a" || e.capitalised)) return Removal::LetterInitial;
    if (last.size() == 1) return Removal::LetterInitial;        // special-k, vitamin-a
    if (HasLetterPartInside(e)) return Removal::LetterInitial;  // Jaish I Mohammed
    if (x.wordNet && last == "family" && x.wordNet->IsTaxonomicGroup(e.key))
      return Removal::FamilyGroup;
    if (x.wordNet && e.capitalised && x.wordNet->CategoryOf(e.key) == 7 &&
        x.wordNet->IsTaxonomicGroup(e.key.substr(0, e.key.find('_'))))
      return Removal::Binomial;
  }
  if (x.wordNet && e.capitalised && x.wordNet->IsUnitSymbol(e.key)) return Removal::UnitSymbol;
  return Removal::None;
}

bool IsOffensiveEntry(const Candidate& c, const CleaningContext& x) {
  const Entry& e = c.entry;
  if (IsBlocked(x.curated.offensive, e.letters)) return true;
  if (!x.wordNet || c.source == Source::Curated) return false;
  const bool scowl = c.source == Source::ScowlWords || c.source == Source::ScowlUpper ||
                     c.source == Source::ScowlNames;
  // A capitalised entry common in SCOWL (sizes up to 50) is a given name or the like first:
  // Tom, Mick and Jerry stay whatever WordNet's only capitalised senses of them say.
  if (e.capitalised && scowl && c.score >= ScoreOfSize(50)) return false;
  return x.wordNet->IsOffensive(e.key, e.capitalised) ||
         // Derivatives only among the rare entries: "petered" is common, "niggerdom" is not.
         (!e.capitalised && c.score <= ScoreOfSize(80) && x.wordNet->IsOffensiveDerivative(e.key));
}

Removal Clean(const Candidate& c, const CleaningContext& x) {
  if (!x.keepOffensive && IsOffensiveEntry(c, x)) return Removal::Offensive;
  if (c.givenCode >= 0) return Removal::None;  // a listing's entry was cleaned when it was built
  if (c.kind == Kind::Restored || c.kind == Kind::Acronym) return Removal::None;
  const Entry& e = c.entry;
  const bool scowl = c.source == Source::ScowlWords || c.source == Source::ScowlUpper ||
                     c.source == Source::ScowlNames;
  if (c.kind == Kind::Word &&
      (x.contractions.count(c.text) || (e.apostrophe && EndsWithContraction(c.text))))
    return Removal::Contraction;
  if (c.kind == Kind::Contraction) return Removal::None;
  if (!scowl && x.abbreviations.count(c.text) && !x.curated.clipped.count(c.text))
    return Removal::Abbreviation;
  const bool scowlHolds = x.wordKeys.count(e.key) || x.nameKeys.count(e.key);
  if (c.source == Source::WordNet && IsTaxonomicLabel(c.text)) return Removal::Taxonomic;
  // WordNet writes numbers the usual way (xxxv) and some not (ilx for 59, ixc for 89).
  if (c.source == Source::WordNet && !scowlHolds &&
      (IsRomanNumeral(e.key) || e.key.find_first_not_of("mdclxvi") == std::string::npos))
    return Removal::RomanNumeral;
  // A plain list is taken as written: only the sources' writing tells acronyms and brands.
  if (IsPackaged(c.source) && e.allCapitals) return Removal::Acronym;
  // "Nato" for NATO: a rare name (SCOWL size 80, or WordNet alone) spelt as an acronym;
  // common names that happen to be one too (Eva, Fred, Lisa) stay.
  if (e.capitalised && c.score <= ScoreOfSize(80) && x.acronymKeys.count(e.key) &&
      !x.wordKeys.count(e.key))
    return Removal::Acronym;
  if (IsPackaged(c.source) && e.innerCapital) return Removal::Brand;
  if (c.source == Source::WordNet && !scowlHolds && x.wordNet->IsTradeName(e.key))
    return Removal::Brand;  // kabolin, Privine
  if (!HasVowel(e.letters) && c.source != Source::ScowlWords && c.source != Source::Plain)
    return Removal::NoVowel;
  if (IsPackaged(c.source) && e.MultiPart() && HasPartWithoutVowel(e.key, x.wordKeys))
    return Removal::NoVowel;  // bw defense
  if (IsPackaged(c.source) && e.MultiPart() && HasAcronymPart(c.text))
    return Removal::Acronym;  // US Senate
  if (x.wordNet && !e.capitalised && x.wordNet->IsPluralOfPlural(e.key))
    return Removal::DoublePlural;
  if (IsPackaged(c.source) && !e.capitalised && IsUnwrittenPlural(c, x))
    return Removal::DoublePlural;
  return CleanGroup(c, x, scowlHolds);
}

const char* const kColumnNames[9] = {"ordinary", "plural", "foreign", "code3",    "proper",
                                     "myth",     "place",  "science", "multipart"};

}  // namespace

bool ParseLengths(const std::string& text, int& lo, int& hi) {
  auto number = [](const std::string& s, int& v) {
    if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos)
      return false;
    v = std::stoi(s);
    return v >= 3 && v <= 15;
  };
  size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!number(text, lo)) return false;
    hi = lo;
    return true;
  }
  return number(text.substr(0, dash), lo) && number(text.substr(dash + 1), hi) && lo <= hi;
}

const char* RemovalName(Removal r) {
  static const char* const kNames[kRemovalKinds] = {"kept",
                                                    "abbreviations",
                                                    "contractions",
                                                    "Roman numerals",
                                                    "without a vowel",
                                                    "acronyms",
                                                    "brand-style capitals",
                                                    "offensive",
                                                    "taxonomic labels",
                                                    "unit symbols",
                                                    "regnal names",
                                                    "family groups",
                                                    "letter-initial phrases",
                                                    "binomials",
                                                    "rare names",
                                                    "descriptive phrases",
                                                    "plurals no one writes"};
  return kNames[static_cast<int>(r)];
}

int CategoryFor(const Entry& e, const WordNet* wordNet,
                const std::unordered_set<std::string>& ordinaryKeys) {
  if (e.capitalised) {
    int c = wordNet ? wordNet->CategoryOf(e.key) : 0;
    return c ? c : 4;
  }
  if (wordNet) return wordNet->IsNounPlural(e.key) ? 1 : e.accented ? 2 : 0;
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

namespace {

// Entries the rules leave out whatever else holds them: SCOWL's abbreviations, contractions
// and Roman numerals, and the opt-in classes when they are not asked for.
struct LeftOutClass {
  Entry entry;
  std::string text;
  Removal why;
};

// Everything the sources give, before cleaning.
struct Gathered {
  std::vector<Candidate> all;
  std::vector<LeftOutClass> leftOut;
  CleaningContext cleaning;
  std::optional<WordNet> wordNet;
  std::unordered_set<std::string> thesaurus;       // headword keys
  std::unordered_map<std::string, int> wordSizes;  // a single word's smallest SCOWL size
};

bool ParseCounted(const std::string& text, Entry& e, BuildReport& report) {
  ++report.entriesRead;
  Skip why = ParseEntry(text, e);
  if (why == Skip::Possessive) ++report.possessives;
  if (why == Skip::OtherCharacters) ++report.leftOut;
  return why == Skip::None;
}

// An entry of SCOWL's abbreviations, contractions or Roman numerals: a real word kept
// (o'clock, ne'er, maths), one of the opt-in classes (isn't, TNT), or left out.
void TakeScowlApart(const ScowlEntry& s, Candidate c, const BuildOptions& o, Gathered& g) {
  const bool inSize = s.size <= o.scowlMaxSize;
  auto leave = [&](Removal why) {
    if (inSize || why == Removal::RomanNumeral)
      g.leftOut.push_back({std::move(c.entry), s.text, why});
  };
  if (s.cls == ScowlClass::Abbreviations) {
    if (c.entry.allCapitals) g.cleaning.acronymKeys.insert(c.entry.key);
    if (g.cleaning.curated.clipped.count(s.text)) {
      c.kind = Kind::Restored;
    } else {
      g.cleaning.abbreviations.insert(s.text);
      // Well-known acronyms: written in capitals, of three letters or more, SCOWL size 50 or
      // below.
      const bool acronym = c.entry.allCapitals && c.entry.Length() >= 3 && s.size <= 50;
      if (!acronym || !o.acronyms) return leave(acronym ? Removal::Acronym : Removal::Abbreviation);
      c.kind = Kind::Acronym;
    }
  } else if (s.cls == ScowlClass::Contractions) {
    if (!EndsWithContraction(s.text) && inSize) {
      c.kind = Kind::Restored;  // o'clock, e'er, sou'wester
    } else {
      g.cleaning.contractions.insert(s.text);
      if (!o.contractions || !inSize) return leave(Removal::Contraction);
      c.kind = Kind::Contraction;
    }
  } else {
    return leave(Removal::RomanNumeral);
  }
  if (!inSize) return;
  c.source = Source::ScowlWords;
  c.text = s.text;
  c.size = s.size;
  c.score = ScoreOfSize(s.size);
  g.all.push_back(std::move(c));
}

void ReadScowlSources(const BuildOptions& o, Gathered& g, BuildReport& report) {
  if (!o.scowlDir) return;
  std::vector<ScowlEntry> scowl;
  try {
    scowl = ReadScowl(*o.scowlDir, o.scowlMaxSize);
  } catch (const std::runtime_error& e) {
    throw BuildError(e.what());
  }
  for (const ScowlEntry& s : scowl) {
    Candidate c;
    if (!ParseCounted(s.text, c.entry, report)) continue;
    if (s.cls != ScowlClass::Words && s.cls != ScowlClass::Upper &&
        s.cls != ScowlClass::ProperNames) {
      TakeScowlApart(s, std::move(c), o, g);
      continue;
    }
    c.source = s.cls == ScowlClass::Words   ? Source::ScowlWords
               : s.cls == ScowlClass::Upper ? Source::ScowlUpper
                                            : Source::ScowlNames;
    c.text = s.text;
    c.size = s.size;
    c.variant = s.variant;
    c.british = s.british;
    c.score = ScoreOfSize(s.size);
    if (s.variant == 0 && !c.entry.MultiPart()) {
      auto [it, fresh] = g.wordSizes.emplace(c.entry.key, s.size);
      if (!fresh) it->second = std::min(it->second, s.size);
    }
    g.all.push_back(std::move(c));
  }
}

void ReadWordNetSources(const BuildOptions& o, Gathered& g, BuildReport& report) {
  if (!o.wordNetDir) return;
  try {
    g.wordNet = WordNet::Load(*o.wordNetDir);
  } catch (const std::runtime_error& e) {
    throw BuildError(e.what());
  }
  g.cleaning.wordNet = &*g.wordNet;
  for (const std::string& lemma : g.wordNet->Lemmas()) {
    Candidate c;
    if (!ParseCounted(lemma, c.entry, report)) continue;
    if (c.entry.allCapitals) g.cleaning.acronymKeys.insert(c.entry.key);
    c.text = lemma;
    c.source = Source::WordNet;
    // For the cleaning rules: rare unless met in the corpus.
    const int tags = g.wordNet->TagCount(c.entry.key);
    c.score = tags == 0 ? 10 : std::min(45, 20 + tags);
    g.all.push_back(std::move(c));
  }
}

// The curated lists come first: the clipped words decide how SCOWL's abbreviations are read.
void ReadCuratedSources(const BuildOptions& o, Gathered& g, BuildReport& report) {
  try {
    if (o.thesaurus) g.thesaurus = ReadThesaurusHeadwords(*o.thesaurus);
    if (!o.curatedDir) return;
    g.cleaning.curated = ReadCuratedDirectory(*o.curatedDir);
  } catch (const std::runtime_error& e) {
    throw BuildError(e.what());
  }
  for (const std::string& phrase : g.cleaning.curated.phrases) {
    Candidate c;
    if (!ParseCounted(phrase, c.entry, report)) continue;
    c.text = phrase;
    c.source = Source::Curated;
    g.all.push_back(std::move(c));
  }
}

void IndexSources(Gathered& g) {
  for (const Candidate& c : g.all) {
    if (c.source == Source::ScowlWords || c.source == Source::Plain)
      g.cleaning.wordKeys.insert(c.entry.key);
    if (c.source == Source::ScowlUpper || c.source == Source::ScowlNames)
      g.cleaning.nameKeys.insert(c.entry.key);
    if (c.entry.allCapitals) g.cleaning.acronymKeys.insert(c.entry.key);
  }
}

// An entry that passed the cleaning rules, with its code and what it scores.
struct Kept {
  const Candidate* from;
  std::string stored;
  int code;
  double raw = 0;
};

int CodeOf(const Candidate& c, const Gathered& g,
           const std::unordered_set<std::string>& ordinaryKeys) {
  if (c.givenCode >= 0) return c.givenCode;
  if (c.kind == Kind::Contraction || c.kind == Kind::Acronym) return 3;
  const WordNet* wn = g.wordNet ? &*g.wordNet : nullptr;
  const int code = CategoryFor(c.entry, wn, ordinaryKeys);
  // A capital alone makes no name: WordNet writes Scotch broom and Tommy gun so.
  if (code == 4 && wn && (c.source == Source::WordNet || c.source == Source::Curated) &&
      !g.cleaning.nameKeys.count(c.entry.key) && !wn->IsNameSense(c.entry.key)) {
    Entry lower = c.entry;
    lower.capitalised = false;
    return CategoryFor(lower, wn, ordinaryKeys);
  }
  return code;
}

// Cleans and codes every entry, of any length (entries outside the lengths asked still give
// their base forms' scores); what is left out of the lengths asked goes to the report.
std::vector<Kept> CleanAndCode(const Gathered& g, const BuildOptions& o, BuildReport& report) {
  // Stems for the plural rule without WordNet: the entries that are not names.
  std::unordered_set<std::string> ordinaryKeys;
  for (const Candidate& c : g.all)
    if (c.givenCode < 0 ? !c.entry.capitalised : (c.givenCode < 4 || c.givenCode == 8))
      ordinaryKeys.insert(c.entry.key);
  auto inRange = [&](const Entry& e) {
    return e.Length() >= o.minLength && e.Length() <= o.maxLength;
  };
  std::vector<Kept> kept;
  std::unordered_set<std::string> keptLetters;
  std::vector<std::pair<const Entry*, std::pair<std::string, Removal>>> removed;
  for (const Candidate& c : g.all) {
    if (Removal r = Clean(c, g.cleaning); r != Removal::None) {
      if (inRange(c.entry)) removed.push_back({&c.entry, {c.text, r}});
      continue;
    }
    const int code = CodeOf(c, g, ordinaryKeys);
    kept.push_back({&c, StoredForm(c.entry, code == 8 ? 0 : code), code});
    if (inRange(c.entry)) keptLetters.insert(c.entry.letters);
  }
  for (const LeftOutClass& l : g.leftOut)
    if (inRange(l.entry)) removed.push_back({&l.entry, {l.text, l.why}});
  std::set<std::pair<std::string, Removal>> seen;
  for (const auto& [entry, what] : removed)
    if (!keptLetters.count(entry->letters) && seen.insert({entry->letters, what.second}).second) {
      ++report.removed[static_cast<int>(what.second)];
      report.removedEntries.push_back(what);
    }
  return kept;
}

// Evidence is gathered apart for a key written capitalised and in lower case: SCOWL's size of
// the name Paris says nothing of a word paris.
std::string EvidenceKey(const Entry& e) {
  return e.capitalised ? "^" + e.key : e.key;
}

// What the sources say of each key, gathered over its kept entries.
std::unordered_map<std::string, Evidence> GatherEvidence(const std::vector<Kept>& kept,
                                                         const Gathered& g) {
  std::unordered_map<std::string, Evidence> byKey;
  auto least = [](int& at, int size) { at = at == 0 ? size : std::min(at, size); };
  for (const Kept& k : kept) {
    const Candidate& c = *k.from;
    auto [it, fresh] = byKey.try_emplace(EvidenceKey(c.entry));
    Evidence& e = it->second;
    if (fresh) {
      if (g.wordNet) {
        e.tags = g.wordNet->TagCount(c.entry.key);
        e.senses = g.wordNet->SenseCount(c.entry.key);
      }
      e.thesaurus = g.thesaurus.count(c.entry.key) > 0;
      if (c.entry.MultiPart())
        for (size_t from = 0; from <= c.entry.key.size();) {
          const size_t cut = std::min(c.entry.key.find('_', from), c.entry.key.size());
          auto size = g.wordSizes.find(c.entry.key.substr(from, cut - from));
          e.partSizes.push_back(size == g.wordSizes.end() ? 0 : size->second);
          from = cut + 1;
        }
    }
    const bool scowl = c.source == Source::ScowlWords || c.source == Source::ScowlUpper ||
                       c.source == Source::ScowlNames;
    if (c.kind == Kind::Restored) least(e.restoredSize, c.size);
    if (c.kind == Kind::Contraction || c.kind == Kind::Acronym) least(e.classSize, c.size);
    if (scowl && c.kind == Kind::Word && c.variant == 0) least(e.scowlSize, c.size);
    if (scowl && c.kind == Kind::Word && c.variant > 0 &&
        (e.variantSize == 0 || c.size < e.variantSize)) {
      e.variantSize = c.size;
      e.variantLevel = c.variant;
    }
    e.wordNet = e.wordNet || c.source == Source::WordNet;
    e.curated = e.curated || c.source == Source::Curated;
  }
  return byKey;
}

// The raw score of every kept entry: its own evidence, then no more than its base form allows.
void ScoreKept(std::vector<Kept>& kept, const Gathered& g) {
  const auto byKey = GatherEvidence(kept, g);
  std::unordered_map<std::string, double> ownRaw;  // by key, as an ordinary entry
  for (const auto& [key, e] : byKey) ownRaw[key] = RawScore(e);
  for (Kept& k : kept) {
    const Candidate& c = *k.from;
    Evidence e = byKey.at(EvidenceKey(c.entry));
    e.category = k.code;
    k.raw = RawScore(e);
    if (c.entry.capitalised || k.code == 3) continue;
    if (IsFunctionWordInflection(c.entry.key)) k.raw = std::min(k.raw, kFunctionWordCeiling);
    std::vector<std::pair<std::string, int>> bases;
    if (g.wordNet) {
      bases = g.wordNet->InflectionBases(c.entry.key);
    } else if (k.code == 1) {
      const std::string& key = c.entry.key;
      bases = {{key.substr(0, key.size() - 1), 0}, {key.substr(0, key.size() - 2), 0}};
    }
    for (const auto& [base, pos] : bases)
      if (auto it = ownRaw.find(base); it != ownRaw.end())
        k.raw = std::min(k.raw, InflectionCeiling(it->second, pos, base));
  }
}

// One entry per set of letters among the packages' entries: the best scored (then the lower
// code, then the stored form); entries of plain lists and listings are all kept as written.
std::map<int, std::vector<std::pair<std::string, int>>> ChooseEntries(const std::vector<Kept>& kept,
                                                                      const BuildOptions& o) {
  std::map<int, std::vector<std::pair<std::string, int>>> words;
  for (int n = o.minLength; n <= o.maxLength; ++n) words[n];
  std::unordered_map<std::string, const Kept*> best;
  auto better = [](const Kept& a, const Kept& b) {
    if (a.raw != b.raw) return a.raw > b.raw;
    if (a.code != b.code) return a.code < b.code;
    return a.stored < b.stored;
  };
  for (const Kept& k : kept) {
    const int n = k.from->entry.Length();
    if (n < o.minLength || n > o.maxLength) continue;
    if (k.from->source == Source::Plain) {
      words[n].emplace_back(k.stored, k.from->score);
      continue;
    }
    auto [it, fresh] = best.try_emplace(k.from->entry.letters, &k);
    if (!fresh && better(k, *it->second)) it->second = &k;
  }
  for (const auto& [letters, k] : best)
    words[static_cast<int>(letters.size())].emplace_back(k->stored, FinalScore(k->raw));
  return words;
}

}  // namespace

BuildReport Build(const BuildOptions& o) {
  BuildReport report;
  Gathered g;
  g.cleaning.keepOffensive = o.keepOffensive;
  for (const fs::path& p : o.wordFiles) ReadWordFile(p, g.all, report);
  ReadCuratedSources(o, g, report);
  ReadScowlSources(o, g, report);
  ReadWordNetSources(o, g, report);
  IndexSources(g);
  std::vector<Kept> kept = CleanAndCode(g, o, report);
  ScoreKept(kept, g);
  std::vector<std::pair<std::string, std::string>> files;
  for (auto& [n, list] : ChooseEntries(kept, o)) {
    ScoredText t = CompressScored(std::move(list));
    auto& counts = report.written[n];
    counts.fill(0);
    for (const std::string& w : ExpandWords(t.text, n).words) ++counts[StoredCategory(w)];
    files.emplace_back(ScoreFileName(n), MakeScoreFile(t.text, t.scores));
    files.emplace_back(WordListName(n), std::move(t.text));
  }
  WriteAll(o.outDir, files);
  return report;
}

namespace {

// The words of a list file, read strictly.
Expanded ReadList(const fs::path& file, int n, std::string& text) {
  text = ReadFileOrFail(file);
  try {
    return ExpandWords(text, n);
  } catch (const FormatError& f) {
    throw BuildError(file.string() + ":" + std::to_string(f.line) + ": " + f.what());
  }
}

// The scores of a list from the score file beside it (any case of its name), if it fits.
std::optional<ScoreTable> ScoresBeside(const fs::path& list, int n, const std::string& text) {
  std::error_code ec;
  const std::string want = Upper(ScoreFileName(n));
  for (fs::directory_iterator it(list.parent_path().empty() ? "." : list.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    if (Upper(it->path().filename().string()) != want) continue;
    ScoreTable t = ReadScores(text, ReadFileOrFail(it->path()));
    if (!t.stale && !t.missing) return t;
  }
  return std::nullopt;
}

}  // namespace

void Expand(const fs::path& file, std::ostream& out) {
  const int n = LengthOfName(file.filename().string());
  if (n < 3 || n > 15)
    throw BuildError(file.string() + ": not a word-list file name (3LETTER.WLF to 15LETTER.WLF)");
  std::string text;
  const Expanded e = ReadList(file, n, text);
  const std::optional<ScoreTable> scores = ScoresBeside(file, n, text);
  for (size_t i = 0; i < e.words.size(); ++i) {
    const std::string& w = e.words[i];
    out << StoredNotation(w) << '\t' << StoredCategory(w) << '\t' << StoredDisplay(w);
    if (scores) out << '\t' << ScoreOf(*scores, i);
    out << '\n';
  }
}

DirectoryCounts CountDirectory(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw BuildError(dir.string() + ": not a directory");
  std::map<int, fs::path> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    int n = LengthOfName(it->path().filename().string());
    if (n >= 3 && n <= 15 && it->is_regular_file(ec)) files[n] = it->path();
  }
  if (ec) throw BuildError(dir.string() + ": cannot read the directory: " + ec.message());
  if (files.empty()) throw BuildError(dir.string() + ": no word-list files (nLETTER.WLF)");
  DirectoryCounts counts;
  for (const auto& [n, path] : files) {
    std::string text;
    const Expanded e = ReadList(path, n, text);
    auto& c = counts.categories[n];
    c.fill(0);
    for (const std::string& w : e.words) ++c[StoredCategory(w)];
    auto& b = counts.bands[n];
    b.fill(0);
    const std::optional<ScoreTable> scores = ScoresBeside(path, n, text);
    for (size_t i = 0; i < e.words.size(); ++i)
      ++b[scores && i < scores->scores.size() ? std::min(ScoreOf(*scores, i) / 20, 4) : 5];
  }
  return counts;
}

void PrintBands(const std::map<int, std::array<long, 6>>& bands, std::ostream& out) {
  static const char* const kBands[6] = {"0-19", "20-39", "40-59", "60-79", "80-100", "unscored"};
  out << std::left << std::setw(7) << "score" << std::right;
  for (const char* name : kBands) out << std::setw(10) << name;
  out << '\n';
  std::array<long, 6> total{};
  auto row = [&](const std::string& label, const std::array<long, 6>& b) {
    out << std::left << std::setw(7) << label << std::right;
    for (long v : b) out << std::setw(10) << v;
    out << '\n';
  };
  for (const auto& [n, b] : bands) {
    row(std::to_string(n), b);
    for (int i = 0; i < 6; ++i) total[i] += b[i];
  }
  row("all", total);
}

void PrintRemovals(const BuildReport& report, std::ostream& out) {
  out << "left out by the cleaning rules:";
  for (int r = 1; r < kRemovalKinds; ++r)
    out << (r > 1 ? "," : "") << ' ' << report.removed[r] << ' '
        << RemovalName(static_cast<Removal>(r));
  out << '\n';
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
