// The word-list builder on small fixture lists and a small WordNet database: how entries are
// read and coded, the files it writes, and its failures.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>

#include "builder/Builder.h"
#include "builder/Entry.h"
#include "builder/FillScore.h"
#include "builder/WordListFile.h"
#include "results/ScanPattern.h"
#include "support/TestKit.h"
#include "wordlists/Scores.h"

namespace gridel::test {
namespace {

using namespace gridel::builder;

// A WordNet database of a few synsets in the real one's format: offset, lexicographer file
// (03 tops, 05 animal, 06 artifact, 14 group, 15 location, 17 object, 18 person, 20 plant,
// 26 substance, 27 mineral), lemmas, hypernym (@) and instance (@i) pointers, gloss.
void WriteWordNet(const fs::path& dir) {
  fs::create_directories(dir);
  WriteFile(dir / "data.noun",
            "  1 This software and database is being provided to you, the LICENSEE\n"
            "00000001 03 n 01 entity 0 000 | that which exists\n"
            "00000002 03 n 01 location 0 001 @ 00000001 n 0000 | a point or extent in space\n"
            "00000003 15 n 01 city 0 001 @ 00000002 n 0000 | a large town\n"
            "00000004 15 n 02 Paris 0 City_of_Light 0 001 @i 00000003 n 0000 | French capital\n"
            "00000005 15 n 01 New_York 0 001 @i 00000003 n 0000 | the largest city\n"
            "00000006 18 n 01 spiritual_being 0 001 @ 00000001 n 0000 | a supernatural being\n"
            "00000007 18 n 02 deity 0 god 0 001 @ 00000006 n 0000 | a supernatural being\n"
            "00000008 18 n 01 Zeus 0 001 @i 00000007 n 0000 | (Greek mythology) the supreme god\n"
            "00000009 03 n 01 person 0 001 @ 00000001 n 0000 | a human being\n"
            "00000010 18 n 01 Paris 0 001 @i 00000009 n 0000 | (Greek mythology) prince of Troy\n"
            "00000011 03 n 01 group 0 001 @ 00000001 n 0000 | any number of entities\n"
            "00000012 14 n 01 taxonomic_group 0 001 @ 00000011 n 0000 | animal or plant group\n"
            "00000013 14 n 01 genus 0 001 @ 00000012 n 0000 | a taxonomic group\n"
            "00000014 05 n 01 mammal_genus 0 001 @ 00000013 n 0000 | a genus of mammals\n"
            "00000015 05 n 02 Felis 0 genus_Felis 0 001 @ 00000014 n 0000 | true cats\n"
            "00000016 20 n 01 Paris 0 001 @ 00000013 n 0000 | a genus of herbs\n"
            "00000017 05 n 01 cat 0 001 @ 00000001 n 0000 | a feline mammal\n"
            "00000018 05 n 02 house_cat 0 Felis_catus 0 001 @ 00000017 n 0000 | a domestic cat\n"
            "00000019 27 n 01 mineral 0 001 @ 00000001 n 0000 | solid inorganic substance\n"
            "00000020 27 n 01 Gneissite 0 001 @ 00000019 n 0000 | a made-up mineral\n"
            "00000021 18 n 01 saint 0 001 @ 00000007 n 0000 | a person declared a saint\n"
            "00000022 18 n 01 Bede 0 002 @i 00000021 n 0000 @i 00000009 n 0000 | English monk\n"
            "00000023 06 n 01 structure 0 001 @ 00000001 n 0000 | a thing constructed\n"
            "00000024 06 n 01 temple 0 001 @ 00000023 n 0000 | a place of worship\n"
            "00000025 06 n 01 Parthenon 0 001 @i 00000024 n 0000 | temple of Athena\n"
            "00000026 06 n 01 Quonset_hut 0 001 @ 00000023 n 0000 | a prefabricated hut\n"
            "00000027 18 n 01 imaginary_being 0 001 @ 00000001 n 0000 | a being of fiction\n"
            "00000028 18 n 01 fictional_character 0 001 @ 00000027 n 0000 | a character\n"
            "00000029 18 n 01 Hamlet 0 001 @i 00000028 n 0000 | the prince of Denmark\n"
            "00000030 17 n 01 body_of_water 0 001 @ 00000001 n 0000 | a lake or river\n"
            "00000031 17 n 01 river 0 001 @ 00000030 n 0000 | a large stream\n"
            "00000032 17 n 01 Thames 0 001 @i 00000031 n 0000 | the longest river in England\n"
            "00000033 26 n 01 mercury 0 001 @ 00000001 n 0000 | a heavy metal\n"
            "00000034 18 n 01 Mercury 0 001 @i 00000007 n 0000 | (Roman mythology) messenger\n"
            "00000035 17 n 01 Mercury 0 001 @i 00000001 n 0000 | the smallest planet\n"
            "00000036 03 n 01 ice_cap 0 001 @ 00000001 n 0000 | a mass of ice\n"
            "00000037 18 n 01 Noah 0 001 @i 00000009 n 0000 | the patriarch of the ark\n"
            "00000038 18 n 01 Abel 0 001 @i 00000009 n 0000 | (Old Testament) Cain's brother\n"
            // The usage domain of slurs, and a made-up slur in it.
            "00000039 10 n 01 ethnic_slur 0 001 -u 00000040 n 0000 | a slur\n"
            "00000040 18 n 01 grobnik 0 002 @ 00000009 n 0000 ;u 00000039 n 0000 | (ethnic slur) "
            "offensive term\n"
            // Singular lemmas that end in s, and stems of plurals.
            "00000041 06 n 01 press 0 001 @ 00000023 n 0000 | a machine\n"
            "00000042 10 n 01 news 0 001 @ 00000001 n 0000 | information\n"
            "00000043 03 n 01 species 0 001 @ 00000011 n 0000 | a kind\n"
            "00000044 03 n 01 chaos 0 001 @ 00000001 n 0000 | disorder\n"
            "00000045 06 n 01 box 0 001 @ 00000023 n 0000 | a container\n"
            "00000046 05 n 01 mouse 0 001 @ 00000001 n 0000 | a rodent\n"
            "00000047 06 n 02 building 0 bldg 0 001 @ 00000023 n 0000 | a structure\n"
            "00000048 14 n 02 NATO 0 North_Atlantic_Treaty_Organization 0 001 @ 00000011 n 0000 "
            "| an alliance\n"
            "00000049 06 n 01 cafe 0 001 @ 00000023 n 0000 | a coffee shop\n"
            "00000050 10 n 01 pfx 0 001 @ 00000001 n 0000 | a made-up entry without vowels\n"
            "00000051 17 n 01 snow_line 0 001 @ 00000001 n 0000 | a line above which snow lies\n"
            "00000052 05 n 02 Felidae 0 family_Felidae 0 001 @ 00000012 n 0000 | cats\n"
            // Groups that are no fill, and a capitalised common noun (23 quantity, 21 possession).
            "00000053 23 n 01 unit_of_measurement 0 001 @ 00000001 n 0000 | a unit\n"
            "00000054 23 n 01 Mibit 0 001 @ 00000053 n 0000 | a unit of information\n"
            "00000055 18 n 01 Pius_V 0 001 @i 00000009 n 0000 | a pope\n"
            "00000056 20 n 01 rose_family 0 001 @ 00000012 n 0000 | roses\n"
            "00000057 21 n 01 T-bill 0 001 @ 00000001 n 0000 | a bill\n"
            "00000058 06 n 01 Tommy_gun 0 001 @ 00000023 n 0000 | a submachine gun\n"
            "00000059 06 n 01 zorbex 0 001 @ 00000001 n 0000 | trade name for a made-up drug\n"
            "00000060 20 n 02 family_Grobaceae 0 grob_family 0 001 @ 00000001 n 0000 | shrubs\n");
  WriteFile(dir / "index.noun",
            "  1 This software and database is being provided to you, the LICENSEE\n"
            "paris n 3 1 @ 3 0 00000004 00000010 00000016  \n"
            "zeus n 1 1 @ 1 0 00000008  \n"
            "new_york n 1 1 @ 1 0 00000005  \n"
            "felis n 1 1 @ 1 0 00000015  \n"
            "felis_catus n 1 1 @ 1 0 00000018  \n"
            "gneissite n 1 1 @ 1 0 00000020  \n"
            "bede n 1 2 @ @i 1 0 00000022  \n"
            "parthenon n 1 1 @ 1 0 00000025  \n"
            "quonset_hut n 1 1 @ 1 0 00000026  \n"
            "hamlet n 1 1 @ 1 0 00000029  \n"
            "thames n 1 1 @ 1 0 00000032  \n"
            "mercury n 3 1 @ 3 0 00000033 00000034 00000035  \n"
            "ice_cap n 1 1 @ 1 0 00000036  \n"
            "noah n 1 1 @ 1 0 00000037  \n"
            "abel n 1 1 @ 1 0 00000038  \n"
            "grobnik n 1 1 @ 1 0 00000040  \n"
            "press n 1 1 @ 1 0 00000041  \n"
            "news n 1 1 @ 1 0 00000042  \n"
            "species n 1 1 @ 1 0 00000043  \n"
            "chaos n 1 1 @ 1 0 00000044  \n"
            "box n 1 1 @ 1 0 00000045  \n"
            "mouse n 1 1 @ 1 0 00000046  \n"
            "cat n 1 1 @ 1 0 00000017  \n"
            "cafe n 1 1 @ 1 0 00000049  \n"
            "mibit n 1 1 @ 1 0 00000054  \n"
            "pius_v n 1 1 @ 1 0 00000055  \n"
            "rose_family n 1 1 @ 1 0 00000056  \n"
            "t-bill n 1 1 @ 1 0 00000057  \n"
            "tommy_gun n 1 1 @ 1 0 00000058  \n"
            "zorbex n 1 1 @ 1 0 00000059  \n"
            "grob_family n 1 1 @ 1 0 00000060  \n");
  WriteFile(dir / "data.verb",
            "00000100 30 v 01 find_out 0 000 00 | learn\n"
            "00000101 30 v 01 grobble 0 000 00 | a made-up verb\n");
  WriteFile(dir / "data.adj",
            "00000200 00 s 01 galore(ip) 0 000 | in great numbers\n"
            "00000201 00 s 01 xxxv 0 000 | being five more than thirty\n"
            "00000202 00 s 01 ilx 0 000 | being nine more than fifty\n");
  WriteFile(dir / "data.adv", "00000300 02 r 01 alas 0 000 | by bad luck\n");
  WriteFile(dir / "index.verb", "find_out v 1 0 1 0 00000100  \ngrobble v 1 0 1 0 00000101  \n");
  WriteFile(dir / "index.adj",
            "galore a 1 0 1 0 00000200  \nxxxv a 1 0 1 0 00000201  \nilx a 1 0 1 0 00000202  \n");
  WriteFile(dir / "index.adv", "alas r 1 0 1 0 00000300  \n");
  WriteFile(dir / "noun.exc", "mice mouse\n");
  WriteFile(dir / "verb.exc", "found_out find_out\n");
  WriteFile(dir / "adj.exc", "");
  // ice_cap met three times in the tagged corpus, snow_line never.
  WriteFile(dir / "cntlist.rev", "ice_cap%1:17:00:: 1 3\ncat%1:05:00:: 1 40\n");
}

std::set<std::string> Words(const fs::path& file, int n) {
  auto e = ExpandWords(ReadFile(file), n);
  return {e.words.begin(), e.words.end()};
}

// The stored words of all lengths 4 to 15 in dir.
std::set<std::string> AllWords(const fs::path& dir) {
  std::set<std::string> all;
  for (int n = 4; n <= 15; ++n)
    if (fs::exists(dir / WordListName(n))) all.merge(Words(dir / WordListName(n), n));
  return all;
}

std::string Folded(const std::string& w) {
  std::string f;
  for (char c : w) f += static_cast<char>(static_cast<unsigned char>(c) & 95);
  return f;
}

std::string Marked(char c) {
  return std::string(1, static_cast<char>(c | 0x80));
}

TEST(Entry, SeparatorsAccentsAndWhatIsLeftOut) {
  const struct {
    const char* text;
    Skip skip;
    const char* letters;
    const char* key;
    bool capitalised, accented;
  } cases[] = {
      {"ice-cap", Skip::None, "icecap", "ice_cap", false, false},
      {"ice cap", Skip::None, "icecap", "ice_cap", false, false},
      {"ice_cap", Skip::None, "icecap", "ice_cap", false, false},
      {"Hallowe'en", Skip::None, "halloween", "halloween", true, false},  // apostrophes join
      {"o\xE2\x80\x99"
       "clock",
       Skip::None, "oclock", "oclock", false, false},  // a typographic apostrophe
      {"Baha'i", Skip::None, "bahai", "bahai", true, false},
      {"jack-in-the-box", Skip::None, "jackinthebox", "jack_in_the_box", false, false},
      {"  New  York ", Skip::None, "newyork", "new_york", true, false},
      {"-up-", Skip::None, "up", "up", false, false},  // no part before the first letter
      {"caf\xC3\xA9", Skip::None, "cafe", "cafe", false, true},
      {"cafe\xCC\x81", Skip::None, "cafe", "cafe", false, true},  // a combining accent
      {"Troms\xC3\xB8", Skip::None, "tromso", "tromso", true, true},
      {"\xC3\x9C"
       "bermensch",
       Skip::None, "ubermensch", "ubermensch", true, true},
      {"cat's", Skip::Possessive, "", "", false, false},
      {"Paris\xE2\x80\x99s", Skip::Possessive, "", "", false, false},
      {"4th", Skip::OtherCharacters, "", "", false, false},
      {"St._Louis", Skip::OtherCharacters, "", "", false, false},
      {"\xC3\x86sir", Skip::OtherCharacters, "", "", false, false},  // a ligature, not an accent
      {"na\xC3\xAF"
       "ve!",
       Skip::OtherCharacters, "", "", false, false},
      {"' - _", Skip::Empty, "", "", false, false},
  };
  for (const auto& c : cases) {
    Entry e;
    EXPECT_EQ(ParseEntry(c.text, e), c.skip) << c.text;
    if (c.skip != Skip::None) continue;
    EXPECT_EQ(e.letters, c.letters) << c.text;
    EXPECT_EQ(e.key, c.key) << c.text;
    EXPECT_EQ(e.capitalised, c.capitalised) << c.text;
    EXPECT_EQ(e.accented, c.accented) << c.text;
  }
}

TEST(Entry, WhatTheCleaningRulesSeeOfTheWriting) {
  const struct {
    const char* text;
    bool allCapitals, innerCapital, apostrophe;
  } cases[] = {
      {"NATO", true, false, false},        {"Nato", false, false, false},
      {"A", false, false, false},          {"eBay", false, true, false},
      {"PlayStation", false, true, false}, {"McDonald", false, false, false},
      {"MacArthur", false, false, false},  {"New York", false, false, false},
      {"don't", false, false, true},       {"'tis", false, false, false},
      {"CD-ROM", true, false, false},
  };
  for (const auto& c : cases) {
    Entry e;
    ASSERT_EQ(ParseEntry(c.text, e), Skip::None) << c.text;
    EXPECT_EQ(e.allCapitals, c.allCapitals) << c.text;
    EXPECT_EQ(e.innerCapital, c.innerCapital) << c.text;
    EXPECT_EQ(e.apostrophe, c.apostrophe) << c.text;
  }
}

TEST(Entry, StoredFormCarriesCategoryAndPartMarks) {
  Entry e;
  ASSERT_EQ(ParseEntry("New York", e), Skip::None);
  // Code 6: third-to-last and second-to-last in capitals; y the first letter of a part.
  EXPECT_EQ(StoredForm(e, 6), "new" + Marked('y') + "ORk");
  EXPECT_EQ(StoredCategory(StoredForm(e, 6)), 6);
  EXPECT_EQ(StoredDisplay(StoredForm(e, 6)), "New York");
  EXPECT_EQ(StoredNotation(StoredForm(e, 6)), "new_yORk");
  ASSERT_EQ(ParseEntry("ice-cap", e), Skip::None);
  EXPECT_EQ(StoredForm(e, 0), "ice" + Marked('c') + "ap");
  EXPECT_EQ(StoredCategory(StoredForm(e, 0)), 8);
  EXPECT_EQ(StoredDisplay(StoredForm(e, 0)), "ice-cap");
  ASSERT_EQ(ParseEntry("Paris", e), Skip::None);
  for (int code = 0; code <= 7; ++code) EXPECT_EQ(StoredCategory(StoredForm(e, code)), code);
  EXPECT_EQ(StoredForm(e, 7), "paRIS");
}

// Builds a fixture list (and the fixture WordNet) into a fresh output directory.
struct Built {
  TempDir dir;
  BuildReport report;
  std::set<std::string> words;
  Built(const std::string& list, bool withWordNet, int lo = 4, int hi = 15) {
    WriteFile(dir / "words.txt", list);
    if (withWordNet) WriteWordNet(dir / "wordnet");
    BuildOptions o;
    o.wordFiles = {dir / "words.txt"};
    if (withWordNet) o.wordNetDir = dir / "wordnet";
    o.minLength = lo;
    o.maxLength = hi;
    o.outDir = dir / "out";
    report = Build(o);
    words = AllWords(dir / "out");
  }
  bool Has(const std::string& w) const { return words.count(w) > 0; }
  // The stored forms of the given letters.
  std::set<std::string> FormsOf(const std::string& upper) const {
    std::set<std::string> out;
    for (const std::string& w : words)
      if (Folded(w) == upper) out.insert(w);
    return out;
  }
};

TEST(BuildRules, EachRuleOnItsOwnEntry) {
  Built b(
      "cat\ncats\nbox\nboxes\nglass\ngoes\ngo\nice-cap\nice-caps\nable\n"
      "caf\xC3\xA9\ncaf\xC3\xA9s\nna\xC3\xAFve\n"
      "Paris\nparis\nZeus\nNew York\nFelis\nFelis catus\nGneissite\nBede\nParthenon\n"
      "Quonset hut\nHamlet\nThames\nMercury\nNoah\nAbel\nBill\nBills\nBesan\xC3\xA7on\n"
      "cat's\nB52s\nR2-D2\n",
      true);
  const struct {
    std::string stored;
    const char* why;
  } expected[] = {
      {"catS", "plural: the stem cat is a noun of WordNet"},
      {"boxeS", "plural: es after the noun box"},
      {"goes", "a verb form, not the plural of a noun: ordinary"},
      {"glass", "ends in s but glas is no noun: ordinary"},
      {"ice" + Marked('c') + "apS", "plural of a multi-part word"},
      {"ice" + Marked('c') + "ap", "multi-part: code 8 by its mark alone"},
      {"able", "ordinary"},
      {"caFe", "accented: foreign"},
      {"cafeS", "accented, but the plural of a noun: plural"},
      {"naiVe", "accented: foreign"},
      {"paRIs", "WordNet: a city, its first sense, before the prince and the genus"},
      {"paris", "the same letters in lower case: a second, ordinary entry"},
      {"zEuS", "WordNet: a deity"},
      {"new" + Marked('y') + "ORk", "WordNet: a city, in two parts"},
      {"feLIS", "WordNet: a genus"},
      {"felis" + Marked('c') + "aTUS", "genus and epithet of an animal: scientific"},
      {"gneissITE", "WordNet: a mineral"},
      {"bEde", "a saint but also a real person: a name"},
      {"partheNOn", "WordNet: a named building counts as a place"},
      {"quonset" + Marked('H') + "ut", "a kind of building, not a named one: a name"},
      {"hamLeT", "WordNet: a fictional character"},
      {"thaMEs", "WordNet: a river"},
      {"mercUrY", "the first sense in which Mercury is a name is the god"},
      {"mercury", "the metal: an ordinary word"},
      {"nOah", "a person without a mark of scripture or myth in the gloss: a name"},
      {"aBeL", "(Old Testament) in the gloss: myth"},
      {"bIll", "capitalised: a proper name"},
      {"biLls", "the plural of a name stays a name"},
      {"besanCon", "an accented name: a name, not foreign"},
      {"find" + Marked('o') + "ut", "a WordNet verb lemma"},
      {"galore", "an adjective lemma without its marker"},
  };
  for (const auto& e : expected)
    EXPECT_TRUE(b.Has(e.stored)) << StoredNotation(e.stored) << ": " << e.why;
  // Exact duplicates are one entry: Paris comes from the list and three WordNet synsets.
  EXPECT_EQ(b.FormsOf("PARIS"), (std::set<std::string>{"paRIs", "paris"}));
  EXPECT_EQ(b.FormsOf("CATS"), (std::set<std::string>{"catS"}));
  // Left out: the possessive and the two entries with digits.
  EXPECT_EQ(b.report.possessives, 1);
  EXPECT_EQ(b.report.leftOut, 2);
}

// A SCOWL directory as Debian installs it: spelling-class.size, one entry a line.
void WriteScowl(const fs::path& dir) {
  fs::create_directories(dir);
  WriteFile(dir / "english-words.10",
            "cat\ncats\npress\nnews\nspecies\nchaos\nalways\nbox\nboxes\nmouse\nmice\n");
  WriteFile(dir / "english-words.35", "glass\nglasses\ncwm\ngrobniker\n");
  WriteFile(dir / "english-words.80", "crwth\ngrobnik\ngrobniks\ngrobnikdom\n");
  WriteFile(dir / "english-words.95", "zyzzyva\n");  // rarer than the size asked for
  WriteFile(dir / "british-words.35", "colour\n");
  WriteFile(dir / "american-words.35", "color\n");  // another spelling: not read
  WriteFile(dir / "english-upper.50", "Zeus\nHamlet\n");
  WriteFile(dir / "english-proper-names.50", "Paris\nMcDonald\nFred\n");
  WriteFile(dir / "english-proper-names.80", "Nato\neBay\nArrhenius's\n");
  WriteFile(dir / "english-abbreviations.40", "NATO\nbldg\nFRED\n");
  WriteFile(dir / "english-contractions.10", "don't\nthey're\n");
  WriteFile(dir / "special-roman-numerals.35", "xxxv\nxiv\n");
  WriteFile(dir / "README", "not a list\n");
}

struct ScowlBuilt {
  TempDir dir;
  BuildReport report;
  std::set<std::string> words;
  std::map<std::string, int> scores;  // stored word -> score
  explicit ScowlBuilt(bool keepOffensive = false,
                      const std::function<void(const fs::path&, BuildOptions&)>& more = {}) {
    WriteScowl(dir / "scowl");
    WriteWordNet(dir / "wordnet");
    BuildOptions o;
    o.scowlDir = dir / "scowl";
    o.wordNetDir = dir / "wordnet";
    o.keepOffensive = keepOffensive;
    o.outDir = dir / "out";
    if (more) more(dir.path(), o);
    report = Build(o);
    for (int n = 3; n <= 15; ++n) {
      const std::string text = ReadFile(dir / "out" / WordListName(n));
      const ScoreTable t = ReadScores(text, ReadFile(dir / "out" / ScoreFileName(n)));
      EXPECT_FALSE(t.stale || t.missing) << n;
      const auto list = ExpandWords(text, n).words;
      for (size_t i = 0; i < list.size(); ++i) scores[list[i]] = ScoreOf(t, i);
      words.insert(list.begin(), list.end());
    }
  }
  // The stored forms of the letters.
  std::set<std::string> FormsOf(const std::string& letters) const {
    std::set<std::string> out;
    for (const std::string& w : words)
      if (Folded(w) == Folded(letters)) out.insert(w);
    return out;
  }
};

TEST(CleaningRules, EachClassOnItsOwnEntry) {
  ScowlBuilt b;
  const struct {
    std::string stored;
    int score;
    const char* why;
  } kept[] = {
      {"catS", 86, "a true plural: WordNet's noun cat (SCOWL 10, below cat's 94)"},
      {"micE", 82, "an irregular plural, by WordNet's exception list: below mouse"},
      {"boxeS", 82, "-es after the noun box: below box"},
      {"press", 86, "a singular lemma ending in s: SCOWL size 10"},
      {"news", 86, "a singular lemma ending in s"},
      {"species", 86, "a singular lemma, though specie would be a noun"},
      {"always", 86, "ends in s but is no plural"},
      {"glasses", 71, "glass is no noun of this small WordNet: ordinary, size 35"},
      {"cwm", 71, "without a vowel, but a word of SCOWL's"},
      {"crwth", 26, "the same, from size 80"},
      {"colour", 71, "British spelling"},
      {"zEuS", 56, "a deity: myth, size 50 less the names' 4"},
      {"hamLeT", 56, "a fictional character: myth and fiction"},
      {"paRIs", 58, "a city: size 50, its senses, less 4"},
      {"mcdonAld", 52, "a capital inside a name after Mc is no brand: size 50 less 8"},
      {"fRed", 52, "a common name, though FRED is an acronym too"},
      {"ice" + Marked('c') + "ap", 6, "a WordNet collocation of words SCOWL lacks, met 3 times"},
      {"snow" + Marked('l') + "ine", 0, "a WordNet collocation never met in the corpus"},
      {"galore", 12, "a WordNet-only word"},
      {"grobniker", 71, "a look-alike of a derivative, but common in SCOWL: kept"},
  };
  for (const auto& k : kept) {
    EXPECT_TRUE(b.words.count(k.stored)) << StoredNotation(k.stored) << ": " << k.why;
    EXPECT_EQ(b.scores[k.stored], k.score) << StoredNotation(k.stored) << ": " << k.why;
  }
  const struct {
    const char* letters;
    const char* why;
  } gone[] = {
      {"bldg", "an abbreviation (and WordNet's lemma of it)"},
      {"nato", "an acronym (NATO), and the rare name Nato spelt as one"},
      {"north_atlantic_treaty_organization", "too long: 31 letters"},
      {"dont", "a contraction"},
      {"theyre", "a contraction"},
      {"xxxv", "a Roman numeral (SCOWL's list and WordNet's adjective)"},
      {"xiv", "a Roman numeral"},
      {"ilx", "a Roman numeral as WordNet writes 59"},
      {"ebay", "brand-style capitals"},
      {"pfx", "no vowel, and no word of SCOWL's"},
      {"grobnik", "an ethnic slur by WordNet's usage domain"},
      {"grobniks", "the plural of one"},
      {"grobnikdom", "a rare derivative of one that WordNet lacks"},
      {"zyzzyva", "SCOWL size 95, beyond the size asked for"},
      {"color", "American spelling"},
      {"arrhenius", "a possessive"},
      {"genusfelis", "WordNet's label of a genus (Felis itself stays)"},
      {"familyfelidae", "WordNet's label of a family (Felidae itself stays)"},
  };
  for (const auto& g : gone)
    EXPECT_TRUE(b.FormsOf(g.letters).empty()) << g.letters << ": " << g.why;
  EXPECT_EQ(b.FormsOf("chaos"), (std::set<std::string>{"chaos"}));  // singular, not chaoS
  const auto removed = [&](Removal r) { return b.report.removed[static_cast<int>(r)]; };
  EXPECT_EQ(removed(Removal::Abbreviation), 2);  // NATO, bldg; not FRED, whose letters Fred keeps
  EXPECT_EQ(removed(Removal::Contraction), 2);
  EXPECT_EQ(removed(Removal::RomanNumeral), 3);
  EXPECT_EQ(removed(Removal::Brand), 2);  // eBay, and the trade name zorbex
  EXPECT_EQ(removed(Removal::NoVowel), 1);
  EXPECT_EQ(removed(Removal::Offensive), 3);
  EXPECT_EQ(removed(Removal::Taxonomic), 3);  // genus Felis, family Felidae, family Grobaceae
  EXPECT_FALSE(b.FormsOf("felidae").empty());
  EXPECT_FALSE(b.FormsOf("felis").empty());
  // The letters of NATO are counted once for each rule that left them out.
  EXPECT_EQ(removed(Removal::Acronym), 1);
}

TEST(CleaningRules, KeepOffensiveKeepsTheMarkedEntries) {
  ScowlBuilt b(true);
  EXPECT_TRUE(b.words.count("grobnik"));
  EXPECT_TRUE(b.words.count("grobnikS"));
  EXPECT_EQ(b.report.removed[static_cast<int>(Removal::Offensive)], 0);
}

// The sources of the fill scores beyond SCOWL's words and WordNet's lemmas: SCOWL's apostrophe
// words, clipped words, variant spellings and opt-in classes, the thesaurus and the curated
// lists (all made up here but in the packages' formats).
void WriteExtras(const fs::path& dir, BuildOptions& o) {
  WriteFile(dir / "scowl" / "english-contractions.35", "o'clock\nisn't\n");
  WriteFile(dir / "scowl" / "english-abbreviations.35", "maths\nTNT\nacct\n");
  WriteFile(dir / "scowl" / "british_variant_2-words.35", "bureaux\n");
  WriteFile(dir / "scowl" / "english-words.20", "grobnak\ngrobnaks\nhims\nhers\n");
  WriteFile(dir / "scowl" / "english-words.70",
            "gladnesses\nlovabilities\ngrobblings\nsaiblings\n");
  fs::create_directories(dir / "curated");
  WriteFile(dir / "curated" / "phrases.txt", "# idioms\npiece of cake\n\n");
  WriteFile(dir / "curated" / "clipped.txt", "# clipped words\nmaths\n");
  WriteFile(dir / "curated" / "offensive.txt", "# obscenities (made up)\ngrobnak\n");
  WriteFile(dir / "th.dat", "UTF-8\nsnow line|1\n(noun)|snowline\nice|1\n(noun)|water\n");
  o.curatedDir = dir / "curated";
  o.thesaurus = dir / "th.dat";
}

TEST(FillScores, EachRuleOnItsOwnEntry) {
  ScowlBuilt plain;
  ScowlBuilt b(false, WriteExtras);
  const std::string snowLine = "snow" + Marked('l') + "ine";
  // A phrase gets its thesaurus bonus; a curated phrase is good fill.
  EXPECT_GT(b.scores[snowLine], plain.scores[snowLine]);
  EXPECT_GE(b.scores["piece" + Marked('o') + "f" + Marked('c') + "ake"], 64);
  // An inflection scores below its base.
  for (const auto& [inflected, base] :
       {std::pair<std::string, std::string>{"catS", "cat"}, {"micE", "mouse"}, {"boxeS", "box"}})
    EXPECT_LT(b.scores.at(inflected), b.scores.at(base)) << inflected;
  // Ties broken: of the words of SCOWL's commonest size, the one met in the corpus is ahead.
  EXPECT_GT(b.scores.at("cat"), b.scores.at("press"));
  // A capitalised common noun of WordNet is no Proper Name; a named individual is.
  EXPECT_EQ(b.FormsOf("tommygun"), (std::set<std::string>{"tommy" + Marked('g') + "un"}));
  EXPECT_EQ(b.FormsOf("bede"), (std::set<std::string>{"bEde"}));
  // One entry per set of letters: the metal (WordNet, lower case) before the god.
  EXPECT_EQ(b.FormsOf("mercury"), (std::set<std::string>{"mercury"}));
  EXPECT_FALSE(b.FormsOf("hers").empty());
  EXPECT_FALSE(b.FormsOf("saiblings").empty());  // no -ing of a verb
  // Real words back: an apostrophe word, a clipped word, a variant below the preferred size.
  EXPECT_GE(b.scores.at("oclock"), 50);
  EXPECT_GE(b.scores.at("maths"), 50);
  EXPECT_TRUE(b.FormsOf("acct").empty());
  EXPECT_EQ(b.FormsOf("bureaux"), (std::set<std::string>{"bureaux"}));
  EXPECT_LT(b.scores.at("bureaux"), b.scores.at("colour"));  // both SCOWL size 35
  // Groups that are no fill leave.
  for (const char* gone :
       {"mibit", "piusv", "rosefamily", "tbill", "feliscatus", "hims", "gladnesses"})
    EXPECT_TRUE(b.FormsOf(gone).empty()) << gone;
  const auto removed = [&](Removal r) { return b.report.removed[static_cast<int>(r)]; };
  for (Removal r :
       {Removal::UnitSymbol, Removal::Regnal, Removal::LetterInitial, Removal::Binomial})
    EXPECT_EQ(removed(r), 1) << RemovalName(r);
  EXPECT_EQ(removed(Removal::FamilyGroup), 2);  // rose family, grob family
  // The curated list of offensive words holds for every source, plurals too.
  EXPECT_TRUE(b.FormsOf("grobnak").empty());
  EXPECT_TRUE(b.FormsOf("grobnaks").empty());
  EXPECT_TRUE(plain.FormsOf("grobnak").empty());  // not in that SCOWL at all
  ScowlBuilt kept(true, WriteExtras);
  EXPECT_TRUE(kept.words.count("grobnak"));
  EXPECT_FALSE(kept.FormsOf("grobnaks").empty());
  // Opt-in classes: out by default, in with their own code 3 when asked for.
  EXPECT_TRUE(b.FormsOf("isnt").empty());
  EXPECT_TRUE(b.FormsOf("tnt").empty());
  ScowlBuilt classes(false, [](const fs::path& dir, BuildOptions& o) {
    WriteExtras(dir, o);
    o.contractions = o.acronyms = true;
  });
  EXPECT_TRUE(classes.words.count("isNT"));
  EXPECT_TRUE(classes.words.count("tNT"));
  EXPECT_TRUE(classes.FormsOf("dont") == (std::set<std::string>{"doNT"}));
}

TEST(FillScores, TheScaleAndItsTop) {
  // Unchanged up to 88, then pressed below 100 (reached only far beyond), always rising.
  EXPECT_EQ(FinalScore(-5), 0);
  EXPECT_EQ(FinalScore(30.4), 30);
  EXPECT_EQ(FinalScore(88), 88);
  int last = 88;
  for (double raw = 90; raw <= 122; raw += 4) {
    EXPECT_GE(FinalScore(raw), last) << raw;
    EXPECT_LT(FinalScore(raw), 100) << raw;
    last = FinalScore(raw);
  }
  EXPECT_GT(FinalScore(122), FinalScore(100));
  EXPECT_EQ(FinalScore(150), 100);
  // A SCOWL size alone: common words good, size 80 below the default minimum.
  EXPECT_GE(SizeBase(60), 50);
  EXPECT_LT(SizeBase(80), 30);
}

TEST(BuildRules, WithoutWordNetEveryCapitalisedEntryIsAName) {
  Built b("Paris\nZeus\nNew York\nFelis\nThames\n", false);
  EXPECT_EQ(b.words, (std::set<std::string>{"paRis", "zEus", "new" + Marked('y') + "Ork", "feLis",
                                            "thaMes"}));
}

TEST(BuildRules, CaseOnlyInTheLastThreeLetters) {
  // Capitalised means a capital first letter; every letter but the marks is written small.
  Built b("aBLE\nSCREAM\nPARIS\n", false);
  EXPECT_EQ(b.words, (std::set<std::string>{"able", "scrEam", "paRis"}));
}

TEST(WordListFile, SortedAndCompressed) {
  Built b("paris\nPARIS\nable\nably\nabut\nacre\nzeal\nzebra\nZebras\nice-cap\nicecap\n", false, 4,
          7);
  EXPECT_EQ(ReadFile(b.dir / "out" / "4LETTER.WLF"), Lines({"able", "y", "ut", "cre", "zeal"}));
  // paRis before paris (R before r); each line from the first character that differs.
  EXPECT_EQ(ReadFile(b.dir / "out" / "5LETTER.WLF"), Lines({"paRis", "ris", "zebra"}));
  // icecap and ice-cap differ in their fourth letter, which one of them marks.
  EXPECT_EQ(ReadFile(b.dir / "out" / "6LETTER.WLF"),
            Lines({"icecap", Marked('c') + "ap", "zebRas"}));
  EXPECT_EQ(ReadFile(b.dir / "out" / "7LETTER.WLF"), "");
  EXPECT_FALSE(fs::exists(b.dir / "out" / "8LETTER.WLF"));
}

TEST(WordListFile, TheProgramsScanReadsWhatTheBuilderWrote) {
  std::string list;
  for (const char* w : {"able",     "ably",   "abut",    "acre",   "acres", "Acre",   "Paris",
                        "paris",    "parish", "ice-cap", "icecap", "zebra", "zebras", "Zebras",
                        "New York", "newsy",  "tapas",   "tapa",   "taupe", "tau-pe"})
    list += std::string(w) + "\n";
  Built b(list, false, 4, 7);
  for (int n = 4; n <= 7; ++n) {
    const std::string text = ReadFile(b.dir / "out" / WordListName(n));
    const std::vector<std::string> expanded = ExpandWords(text, n).words;
    EXPECT_TRUE(std::is_sorted(
        expanded.begin(), expanded.end(),
        [](const std::string& x, const std::string& y) { return StoredLess(x, y); }));
    EXPECT_EQ(std::adjacent_find(expanded.begin(), expanded.end()), expanded.end());
    EXPECT_EQ(CompressWords(expanded), text);

    // The scan engine, run on the file with a pattern for every first letter, finds them all.
    World w;
    WriteFile(w.words() / WordListName(n), text);
    std::vector<std::string> scanned;
    for (char first = 'A'; first <= 'Z'; ++first) {
      std::string pattern = first + std::string(n - 1, '.');
      int L = 0, count = 0;
      ASSERT_FALSE(w.Run([&] { ScanPattern(w.g, L, pattern, false, count); }));
      for (int i = 1; i <= count; ++i) scanned.push_back(RTrim(w.g.ResultList[i]));
    }
    EXPECT_EQ(scanned, expanded) << n;
  }
}

TEST(WordListFile, ReaderFaults) {
  EXPECT_THROW(ExpandWords(Lines({"able", "ablest"}), 4), FormatError);
  try {
    ExpandWords(Lines({"able", "y", "abcdef"}), 4);
    FAIL();
  } catch (const FormatError& e) {
    EXPECT_EQ(e.line, 3);
  }
  EXPECT_THROW(ExpandWords(Lines({"ble"}), 4), FormatError);
  // An empty line ends the list; LF alone ends a line too.
  Expanded e = ExpandWords("able\r\ny\r\n\r\nzeal\r\n", 4);
  EXPECT_EQ(e.words, (std::vector<std::string>{"able", "ably"}));
  EXPECT_TRUE(e.endedEarly);
  EXPECT_EQ(ExpandWords("able\ny\n", 4).words, (std::vector<std::string>{"able", "ably"}));
  EXPECT_FALSE(ExpandWords("able\ny\n", 4).endedEarly);
}

TEST(Expand, RoundTripsThroughBuild) {
  Built b("cat\ncats\nice-cap\nParis\nparis\nZeus\nNew York\ncaf\xC3\xA9\nHamlet\nFelis\n", true, 4,
          7);
  for (int n = 4; n <= 7; ++n) {
    const fs::path file = b.dir / "out" / WordListName(n);
    std::ostringstream listing;
    Expand(file, listing);
    WriteFile(b.dir / "listing.txt", listing.str());
    BuildOptions o;
    o.wordFiles = {b.dir / "listing.txt"};  // no WordNet: the codes come from the listing
    o.minLength = o.maxLength = n;
    o.outDir = b.dir / "again";
    Build(o);
    EXPECT_EQ(ReadFile(b.dir / "again" / WordListName(n)), ReadFile(file)) << n;
  }
  std::ostringstream five, seven;
  Expand(b.dir / "out" / "5LETTER.WLF", five);
  Expand(b.dir / "out" / "7LETTER.WLF", seven);
  EXPECT_NE(five.str().find("paRIs\t6\tParis\t50\nparis\t0\tparis\t50\n"), std::string::npos);
  EXPECT_NE(seven.str().find("new_yORk\t6\tNew York\t50\n"), std::string::npos);
}

TEST(Build, ListsAndCodesAreCheckedLineByLine) {
  TempDir dir;
  BuildOptions o;
  o.outDir = dir / "out";
  auto message = [&](const std::string& text) {
    WriteFile(dir / "list.txt", text);
    o.wordFiles = {dir / "list.txt"};
    try {
      Build(o);
    } catch (const BuildError& e) {
      return std::string(e.what());
    }
    return std::string("built");
  };
  const std::string list = (dir / "list.txt").string();
  EXPECT_EQ(message("able\nzeal\nca\xFF"
                    "e\n"),
            list + ":3: invalid UTF-8");
  EXPECT_EQ(message("able\n\xC3\n"), list + ":2: invalid UTF-8");
  EXPECT_EQ(message("\xED\xA0\x80zz\n"), list + ":1: invalid UTF-8");  // a surrogate
  EXPECT_EQ(message("\xC0\xAF\n"), list + ":1: invalid UTF-8");        // an overlong form
  EXPECT_EQ(message("able\t9\n"), list + ":1: the category code after the tab must be 0 to 8");
  EXPECT_EQ(message("able\t8\n"), list + ":1: code 8 needs an entry of more than one part");
  EXPECT_FALSE(fs::exists(dir / "out"));
  EXPECT_EQ(message("\xEF\xBB\xBF"
                    "able\r\nzeal\r\n"),
            "built");  // a byte-order mark and CR LF line ends are fine
  EXPECT_EQ(Words(dir / "out" / "4LETTER.WLF", 4), (std::set<std::string>{"able", "zeal"}));

  o.wordFiles = {dir / "missing.txt"};
  try {
    Build(o);
    FAIL();
  } catch (const BuildError& e) {
    EXPECT_EQ(std::string(e.what()).rfind((dir / "missing.txt").string() + ": cannot read", 0), 0u)
        << e.what();
  }
  o.wordFiles = {dir / "list.txt"};
  o.wordNetDir = dir / "nowordnet";
  try {
    Build(o);
    FAIL();
  } catch (const BuildError& e) {
    EXPECT_EQ(std::string(e.what()),
              (dir / "nowordnet" / "data.noun").string() + ": cannot read the WordNet file");
  }
  WriteWordNet(dir / "badwn");
  WriteFile(dir / "badwn" / "data.noun", "00000001 03 n 02 entity 0\n");
  o.wordNetDir = dir / "badwn";
  try {
    Build(o);
    FAIL();
  } catch (const BuildError& e) {
    EXPECT_EQ(std::string(e.what()),
              (dir / "badwn" / "data.noun").string() + ":1: not a WordNet synset line");
  }
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& f : fs::directory_iterator(dir)) names.push_back(f.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Build, AnOutputThatCannotBeWrittenLeavesNothingBehind) {
  TempDir dir;
  WriteFile(dir / "list.txt", "able\nzebra\nzebras\nsevenly\n");
  WriteFile(dir / "plain", "a file, not a directory");
  BuildOptions o;
  o.wordFiles = {dir / "list.txt"};
  o.outDir = dir / "plain" / "out";
  EXPECT_THROW(Build(o), BuildError);
  o.outDir = dir / "plain";
  EXPECT_THROW(Build(o), BuildError);
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"list.txt", "plain"}));

  // A directory where one list should go: the error comes before any list is replaced.
  fs::create_directories(dir / "out" / "6LETTER.WLF");
  WriteFile(dir / "out" / "4LETTER.WLF", "old\r\n");
  o.outDir = dir / "out";
  try {
    Build(o);
    FAIL();
  } catch (const BuildError& e) {
    EXPECT_EQ(std::string(e.what()),
              (dir / "out" / "6LETTER.WLF").string() + ": cannot write: not a regular file");
  }
  EXPECT_EQ(ReadFile(dir / "out" / "4LETTER.WLF"), "old\r\n");
  EXPECT_EQ(Names(dir / "out"), (std::vector<std::string>{"4LETTER.WLF", "6LETTER.WLF"}));
}

TEST(Build, ReplacesAListWhateverTheCaseOfItsName) {
  TempDir dir;
  WriteFile(dir / "list.txt", "able\n");
  fs::create_directories(dir / "out");
  WriteFile(dir / "out" / "4letter.wlf", "old\r\n");
  BuildOptions o;
  o.wordFiles = {dir / "list.txt"};
  o.minLength = o.maxLength = 4;
  o.outDir = dir / "out";
  Build(o);
  EXPECT_EQ(Names(dir / "out"), (std::vector<std::string>{"4LETTER.SCO", "4letter.wlf"}));
  EXPECT_EQ(ReadFile(dir / "out" / "4letter.wlf"), "able\r\n");
}

TEST(Build, Lengths) {
  int lo = 0, hi = 0;
  EXPECT_TRUE(ParseLengths("4-7", lo, hi));
  EXPECT_EQ(lo, 4);
  EXPECT_EQ(hi, 7);
  EXPECT_TRUE(ParseLengths("15", lo, hi));
  EXPECT_EQ(lo, 15);
  EXPECT_EQ(hi, 15);
  EXPECT_TRUE(ParseLengths("3-15", lo, hi));
  EXPECT_EQ(lo, 3);
  for (const char* bad : {"2-7", "4-16", "7-4", "", "4-", "x", "4 -7", "004-7"})
    EXPECT_FALSE(ParseLengths(bad, lo, hi)) << bad;

  Built b("able\nzebra\nextraordinarily\n", false, 5, 15);
  EXPECT_FALSE(fs::exists(b.dir / "out" / "4LETTER.WLF"));
  EXPECT_EQ(ReadFile(b.dir / "out" / "15LETTER.WLF"), "extraordinarily\r\n");
  EXPECT_EQ(ReadFile(b.dir / "out" / "10LETTER.WLF"), "");  // asked for, and empty
  EXPECT_EQ(b.report.written.at(5)[0], 1);
}

// The program as users run it.
struct ToolRun {
  int status;
  std::string out, err;
};
ToolRun Tool(const TempDir& dir, const std::string& args) {
  const std::string tool =
      (fs::path(GRIDEL_BINARY).parent_path() / "tools" / "gridel-wordlists").string();
  const std::string cmd = "'" + tool + "' " + args + " >'" + (dir / "o.txt").string() + "' 2>'" +
                          (dir / "e.txt").string() + "'";
  int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(dir / "o.txt"), ReadFile(dir / "e.txt")};
}

// A row of the stats table: its label and numbers (all words, then codes 0 to 8).
std::pair<std::string, std::vector<long>> Row(const std::string& row) {
  std::istringstream s(row);
  std::string label;
  s >> label;
  std::vector<long> v;
  for (long x; s >> x;) v.push_back(x);
  return {label, v};
}

TEST(Tool, BuildExpandStats) {
  TempDir dir;
  WriteFile(dir / "a.txt", "cat\ncats\nable\n");
  WriteFile(dir / "b.txt", "Paris\nice-cap\n");
  const std::string d = dir.path().string();
  ToolRun r =
      Tool(dir, "build --words " + d + "/a.txt " + d + "/b.txt --lengths 4-6 --out " + d + "/out");
  ASSERT_EQ(r.status, 0) << r.err;
  r = Tool(dir, "expand " + d + "/out/4LETTER.WLF");
  EXPECT_EQ(r.status, 0);
  // The score follows where a fitting score file lies beside the list.
  EXPECT_EQ(r.out, "able\t0\table\t50\ncatS\t1\tcats\t50\n");
  // A word added at the end of the list has no score of its own: it counts as unscored.
  WriteFile(dir / "out" / "4LETTER.WLF", ReadFile(dir / "out" / "4LETTER.WLF") + "zeal\r\n");
  r = Tool(dir, "stats " + d + "/out");
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::vector<std::string> rows;
  for (std::string l; std::getline(lines, l);) rows.push_back(l);
  ASSERT_EQ(rows.size(), 11u) << r.out;
  EXPECT_EQ(Row(rows[0]).first, "length");
  for (const char* name : {"words", "ordinary", "plural", "foreign", "proper", "myth", "place",
                           "science", "multipart"})
    EXPECT_NE(rows[0].find(name), std::string::npos) << name;
  using V = std::vector<long>;
  EXPECT_EQ(Row(rows[1]), std::make_pair(std::string("4"), V{3, 2, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Row(rows[2]), std::make_pair(std::string("5"), V{1, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Row(rows[3]), std::make_pair(std::string("6"), V{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(Row(rows[4]), std::make_pair(std::string("all"), V{5, 2, 1, 0, 0, 1, 0, 0, 0, 1}));
  // Per score band: 0-19, 20-39, 40-59, 60-79, 80-100, unscored. Plain lists score 50.
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(Row(rows[6]).first, "score");
  EXPECT_NE(rows[6].find("unscored"), std::string::npos);
  EXPECT_EQ(Row(rows[7]), std::make_pair(std::string("4"), V{0, 0, 2, 0, 0, 1}));
  EXPECT_EQ(Row(rows[10]), std::make_pair(std::string("all"), V{0, 0, 4, 0, 0, 1}));

  // With WordNet, Paris becomes a place.
  WriteWordNet(dir / "wn");
  r = Tool(dir, "build --words " + d + "/b.txt --wordnet " + d + "/wn --out " + d + "/out2");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("all "), std::string::npos);  // the build prints its counts
  r = Tool(dir, "expand " + d + "/out2/5LETTER.WLF");
  EXPECT_NE(r.out.find("paRIs\t6\tParis\t50\n"), std::string::npos) << r.out;
}

TEST(Tool, Failures) {
  TempDir dir;
  const std::string d = dir.path().string();
  ToolRun r = Tool(dir, "");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Usage:"), std::string::npos);
  EXPECT_EQ(Tool(dir, "build --out " + d + "/x").status, 2);
  EXPECT_EQ(Tool(dir, "build --words " + d + "/a.txt").status, 2);
  EXPECT_EQ(Tool(dir, "build --words " + d + "/a.txt --lengths 2-7 --out " + d + "/x").status, 2);
  EXPECT_EQ(Tool(dir, "build --scowl " + d + " --scowl-size 8 --out " + d + "/x").status, 2);
  EXPECT_EQ(Tool(dir, "frobnicate").status, 2);
  r = Tool(dir, "build --words " + d + "/none.txt --out " + d + "/x");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("gridel-wordlists: " + d + "/none.txt: cannot read", 0), 0u) << r.err;
  EXPECT_FALSE(fs::exists(dir / "x"));

  WriteFile(dir / "5LETTER.WLF", Lines({"abler", "toolong"}));
  r = Tool(dir, "expand " + d + "/5LETTER.WLF");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "gridel-wordlists: " + d +
                       "/5LETTER.WLF:2: line of 7 characters in a list of 5-letter words\n");
  r = Tool(dir, "stats " + d);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "gridel-wordlists: " + d +
                       "/5LETTER.WLF:2: line of 7 characters in a list of 5-letter words\n");
  r = Tool(dir, "stats " + d + "/empty");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "gridel-wordlists: " + d + "/empty: not a directory\n");
  r = Tool(dir, "expand " + d + "/words.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("not a word-list file name"), std::string::npos);
}

}  // namespace
}  // namespace gridel::test
