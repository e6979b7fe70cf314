// The filler against an independent checker and an exhaustive reference search on small grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "fill/Filler.h"
#include "fill/GridText.h"
#include "fill/Stems.h"

namespace gridel::fill {
namespace {

struct Word {
  std::string letters;
  int score;
};

// The runs of three or more non-block cells, found afresh: (cells) per run.
std::vector<std::vector<int>> Runs(const Grid& g) {
  std::vector<std::vector<int>> runs;
  for (int across = 1; across >= 0; --across) {
    const int outer = across ? g.rows : g.cols, inner = across ? g.cols : g.rows;
    for (int o = 0; o < outer; ++o) {
      std::vector<int> run;
      for (int i = 0; i <= inner; ++i) {
        const int r = across ? o : i, c = across ? i : o;
        if (i < inner && !g.IsBlock(r, c)) {
          run.push_back(r * g.cols + c);
          continue;
        }
        if (run.size() >= 3) runs.push_back(run);
        run.clear();
      }
    }
  }
  return runs;
}

std::string Letters(const Grid& g, const std::vector<int>& run) {
  std::string s;
  for (int c : run) s += g.cells[static_cast<size_t>(c)];
  return s;
}

// The setter's rules besides the minimum: words never placed, words placed whatever their
// score, and whether entries of one stem may stand together.
struct Rules {
  std::set<std::string> banned, preferred;
  bool allowStems = false;

  bool Usable(const Word& w, int minScore) const {
    return !banned.count(w.letters) && (w.score >= minScore || preferred.count(w.letters));
  }
  void Into(FillOptions& opt) const {
    opt.banned.insert(banned.begin(), banned.end());
    opt.preferred.insert(preferred.begin(), preferred.end());
    opt.allowStems = allowStems;
  }
};

// Every rule of a fill; "" when it keeps them all, else what it breaks.
std::string Check(const Grid& before, const Grid& after, const std::vector<Word>& words,
                  int minScore, const Rules& rules = {}) {
  if (after.rows != before.rows || after.cols != before.cols) return "size changed";
  std::map<std::string, int> best;
  for (const Word& w : words) best[w.letters] = std::max(best[w.letters], w.score);
  std::set<int> inRun;
  std::vector<std::string> entries;
  for (const auto& run : Runs(before)) {
    const std::string was = Letters(before, run), now = Letters(after, run);
    for (int c : run) inRun.insert(c);
    if (now.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
      return "open cell left in " + now;
    const bool given = was.find('.') == std::string::npos;
    if (!given) {
      auto it = best.find(now);
      if (it == best.end()) return now + " is not in the list";
      if (it->second < minScore && !rules.preferred.count(now))
        return now + " scores below the minimum";
      if (rules.banned.count(now)) return now + " is banned";
    }
    entries.push_back(now);
  }
  for (size_t i = 0; i < before.cells.size(); ++i) {
    const char b = before.cells[i], a = after.cells[i];
    if (b != kOpen && a != b) return "cell " + std::to_string(i) + " changed from " + b;
    if (b == kOpen && !inRun.count(static_cast<int>(i)) && a != kOpen)
      return "a cell in no slot was filled";
  }
  // No entry twice, unless the setter wrote both.
  std::map<std::string, int> seen;
  for (const auto& run : Runs(before)) {
    const std::string now = Letters(after, run);
    const bool given = Letters(before, run).find('.') == std::string::npos;
    if (!given && seen.count(now)) return now + " used twice";
    seen[now]++;
  }
  for (const auto& run : Runs(before)) {
    const std::string now = Letters(after, run);
    const bool given = Letters(before, run).find('.') == std::string::npos;
    if (!given && seen[now] > 1) return now + " used twice";
  }
  // No two entries of one stem, nor a long one inside another, unless the setter wrote both.
  const auto runs = Runs(before);
  for (size_t i = 0; i < runs.size() && !rules.allowStems; ++i)
    for (size_t j = 0; j < runs.size(); ++j) {
      const bool bothGiven = Letters(before, runs[i]).find('.') == std::string::npos &&
                             Letters(before, runs[j]).find('.') == std::string::npos;
      const std::string a = Letters(after, runs[i]), b = Letters(after, runs[j]);
      if (i != j && !bothGiven && Kindred(a, b)) return a + " and " + b + " are of one stem";
    }
  return "";
}

// Every fill, by plain backtracking over the runs in order (grids as text), up to limit.
struct Reference {
  const Grid& before;
  const std::vector<Word>& words;
  int minScore;
  const Rules& rules;
  size_t limit;
  std::vector<std::vector<int>> runs;
  std::set<std::string> found;
  std::multiset<std::string> used;

  // Prunes nothing but dead ends: some word (or the given letters) still fits every run.
  bool EveryRunCanStillFit(const Grid& g) const {
    for (const auto& run : runs) {
      const std::string pattern = Letters(g, run);
      if (pattern.find(kOpen) == std::string::npos) continue;
      bool any = false;
      for (const Word& w : words) {
        if (w.letters.size() != run.size() || !rules.Usable(w, minScore)) continue;
        bool fits = true;
        for (size_t i = 0; i < run.size() && fits; ++i)
          fits = pattern[i] == kOpen || pattern[i] == w.letters[i];
        if ((any = fits)) break;
      }
      if (!any) return false;
    }
    return true;
  }

  void Search(Grid& g, size_t k) {
    if (found.size() >= limit) return;
    if (k == runs.size()) {
      if (Check(before, g, words, minScore, rules).empty()) found.insert(WritePlainGrid(g));
      return;
    }
    const auto& run = runs[k];
    const std::string pattern = Letters(g, run);
    if (Letters(before, run).find('.') == std::string::npos) {
      used.insert(pattern);
      Search(g, k + 1);
      used.erase(used.find(pattern));
      return;
    }
    std::set<std::string> tried;
    for (const Word& w : words) {
      if (w.letters.size() != run.size() || !rules.Usable(w, minScore) || used.count(w.letters) ||
          !tried.insert(w.letters).second)
        continue;
      bool fits = true;
      for (size_t i = 0; i < run.size() && fits; ++i)
        fits = pattern[i] == kOpen || pattern[i] == w.letters[i];
      if (!fits) continue;
      for (size_t i = 0; i < run.size(); ++i) g.cells[static_cast<size_t>(run[i])] = w.letters[i];
      used.insert(w.letters);
      if (EveryRunCanStillFit(g)) Search(g, k + 1);
      used.erase(used.find(w.letters));
      for (size_t i = 0; i < run.size(); ++i) g.cells[static_cast<size_t>(run[i])] = pattern[i];
    }
  }
};

std::set<std::string> AllFills(const Grid& grid, const std::vector<Word>& words, int minScore,
                               size_t limit, const Rules& rules = {}) {
  Reference ref{grid, words, minScore, rules, limit, Runs(grid), {}, {}};
  Grid g = grid;
  ref.Search(g, 0);
  return ref.found;
}

WordIndex IndexOf(const std::vector<Word>& words) {
  WordIndex index;
  for (const Word& w : words) index.Add(w.letters, w.score);
  index.Finish();
  return index;
}

// Words over a few letters, so that crossings often agree.
std::vector<Word> RandomWords(std::mt19937& rng, int count, int maxLength,
                              const std::string& alphabet) {
  std::vector<Word> words;
  for (int i = 0; i < count; ++i) {
    const int n = std::uniform_int_distribution<int>(3, maxLength)(rng);
    std::string w;
    for (int k = 0; k < n; ++k)
      w += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
    words.push_back({w, std::uniform_int_distribution<int>(0, 100)(rng)});
  }
  return words;
}

Grid RandomGrid(std::mt19937& rng, int rows, int cols, double blocks, double fixed,
                const std::string& alphabet) {
  Grid g(rows, cols);
  for (char& c : g.cells) {
    const double x = std::uniform_real_distribution<double>(0, 1)(rng);
    if (x < blocks)
      c = kBlock;
    else if (x < blocks + fixed)
      c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
  }
  return g;
}

// Words added in any order, repeats included: each is found once, at its highest score, and the
// list runs from the highest score down; letter order holds across the score groups.
TEST(FillEngine, TheIndexFindsEveryWordOnceAtItsHighestScore) {
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    std::vector<Word> words = RandomWords(rng, 300, 6, "ABCDE");
    std::shuffle(words.begin(), words.end(), rng);
    std::map<std::string, int> best;
    for (const Word& w : words) best[w.letters] = std::max(best[w.letters], w.score);
    const WordIndex index = IndexOf(words);
    ASSERT_EQ(index.WordCount(), best.size());
    for (const auto& [letters, score] : best) {
      const LengthList& L = index.List(static_cast<int>(letters.size()));
      const int i = L.Find(letters);
      ASSERT_GE(i, 0) << letters;
      EXPECT_EQ(L.Word(i), letters);
      EXPECT_EQ(index.ScoreOf(letters), score) << letters;
    }
    for (int n = 3; n <= 6; ++n) {
      const LengthList& L = index.List(n);
      EXPECT_TRUE(std::is_sorted(L.scores.rbegin(), L.scores.rend()));
      for (size_t j = 1; j < L.alphabetical.size(); ++j)
        EXPECT_LT(L.Word(L.alphabetical[j - 1]), L.Word(L.alphabetical[j]));
      EXPECT_EQ(L.Find(std::string(static_cast<size_t>(n), 'Z')), -1);
    }
  }
}

TEST(FillEngine, RandomGridsKeepEveryRuleAndAgreeWithExhaustiveSearch) {
  std::mt19937 rng(20261222);
  int filled = 0, impossible = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string alphabet = round % 2 ? "ABCDE" : "ABC";
    const auto words = RandomWords(rng, 20 + round % 60, 5, alphabet);
    const WordIndex index = IndexOf(words);
    const int rows = 3 + round % 3, cols = 3 + (round / 3) % 3;
    const Grid grid = RandomGrid(rng, rows, cols, 0.15, round % 4 == 0 ? 0.15 : 0.0, alphabet);
    FillOptions opt;
    opt.minScore = round % 5 == 0 ? 40 : 0;
    opt.seed = static_cast<uint64_t>(round);
    const FillResult r = Fill(grid, index, opt);
    const bool exists = !AllFills(grid, words, opt.minScore, 1).empty();
    SCOPED_TRACE(WritePlainGrid(grid));
    if (!exists) {
      ++impossible;
      EXPECT_EQ(r.status, FillStatus::Impossible);
      EXPECT_FALSE(r.reason.empty());
    } else {
      ++filled;
      ASSERT_EQ(r.status, FillStatus::Filled) << r.reason;
      ASSERT_EQ(r.fills.size(), 1u);
      EXPECT_EQ(Check(grid, r.fills[0], words, opt.minScore), "");
    }
  }
  // The rounds exercise both outcomes.
  EXPECT_GT(filled, 60);
  EXPECT_GT(impossible, 30);
}

// The setter's rules on the same footing: a ban, preferred words below the minimum, and words
// over letters that make inflections (S, ED, ING endings) with the stem rule on or off.
TEST(FillEngine, BansPreferredWordsAndStemsAgreeWithExhaustiveSearch) {
  std::mt19937 rng(20261225);
  int filled = 0, impossible = 0, ruled = 0;
  for (int round = 0; round < 240; ++round) {
    const std::string alphabet = round % 2 ? "ADEINGS" : "ADES";
    auto words = RandomWords(rng, 30 + round % 50, 6, alphabet);
    // Inflections of words already there, so that the stem rule has pairs to keep apart.
    for (size_t i = 0, n = words.size(); i < n; i += 3)
      words.push_back({words[i].letters + (i % 2 ? "S" : "ED"), words[i].score});
    Rules rules;
    for (const Word& w : words) {
      const int dice = std::uniform_int_distribution<int>(0, 9)(rng);
      if (round % 3 == 1 && dice == 0) rules.banned.insert(w.letters);
      if (round % 3 == 2 && dice <= 1) rules.preferred.insert(w.letters);
    }
    rules.allowStems = round % 4 == 3;
    const WordIndex index = IndexOf(words);
    const int rows = 3 + round % 3, cols = 3 + (round / 3) % 4;
    const Grid grid = RandomGrid(rng, rows, cols, 0.15, round % 5 == 0 ? 0.12 : 0.0, alphabet);
    FillOptions opt;
    opt.minScore = round % 3 == 2 ? 60 : round % 5 == 0 ? 30 : 0;
    opt.seed = static_cast<uint64_t>(round);
    rules.Into(opt);
    const FillResult r = Fill(grid, index, opt);
    const bool exists = !AllFills(grid, words, opt.minScore, 1, rules).empty();
    // How often the rules decide: the plain search fills where these rules do not.
    if (!exists && !AllFills(grid, words, 0, 1, {{}, {}, true}).empty()) ++ruled;
    SCOPED_TRACE(WritePlainGrid(grid) + " round " + std::to_string(round));
    if (!exists) {
      ++impossible;
      EXPECT_EQ(r.status, FillStatus::Impossible);
    } else {
      ++filled;
      ASSERT_EQ(r.status, FillStatus::Filled) << r.reason;
      EXPECT_EQ(Check(grid, r.fills[0], words, opt.minScore, rules), "");
    }
  }
  EXPECT_GT(filled, 40);
  EXPECT_GT(impossible, 20);
  EXPECT_GT(ruled, 10);
}

TEST(FillEngine, StemsOfInflectionsMeetAndOthersDoNot) {
  const std::vector<std::tuple<std::string, std::string, bool>> pairs = {
      {"COIN", "COINS", true},
      {"EAT", "EATS", true},
      {"IRRITATE", "IRRITATES", true},
      {"IRRITATE", "IRRITATED", true},
      {"IRRITATED", "IRRITATING", true},
      {"STOP", "STOPPED", true},
      {"STOPS", "STOPPING", true},
      {"BUS", "BUSES", true},
      {"PARTY", "PARTIES", true},
      {"CARRY", "CARRIED", true},
      {"HORSE", "HORSES", true},
      {"SENSE", "NONSENSE", true},  // five letters inside
      {"CAT", "SCATTER", false},
      {"GLASS", "GLAS", false},
      {"COIN", "CORN", false},
      {"BASE", "BASS", false},
      {"CARE", "CARS", false},
      {"TEN", "TENT", false},
      {"EAT", "EAT", false},  // a repeat is a rule of its own
  };
  for (const auto& [a, b, kin] : pairs) {
    EXPECT_EQ(Kindred(a, b), kin) << a << " " << b;
    EXPECT_EQ(Kindred(b, a), kin) << b << " " << a;
  }
  // The vocabulary's plural mark takes the S off where the plain rule would not.
  EXPECT_EQ(StemsOf("CACTUS", false).size(), 1u);
  EXPECT_EQ(StemsOf("FUNGUS", true).back(), "FUNGU");
}

TEST(FillEngine, AWordKinToAGivenEntryAsTheFillKeepsThemApart) {
  const struct {
    const char* word;
    bool plural;
    const char* given;
    bool kin;
  } cases[] = {
      {"COINS", false, "COIN", true},    {"COIN", false, "COINS", true},
      {"EAT", false, "EAT", true},        // the same word
      {"ALTER", false, "HALTER", true},   // five letters inside
      {"HALTERS", false, "ALTER", true},  // the given entry inside
      {"TEN", false, "TENT", false},     {"CORN", false, "COIN", false},
      {"LOTUS", true, "LOTU", true},  // the vocabulary's plural mark
      {"LOTUS", false, "LOTU", false},
  };
  for (const auto& k : cases)
    EXPECT_EQ(KinToGiven(k.word, k.plural, k.given), k.kin) << k.word << " " << k.given;
}

// Larger grids with a fill planted among many other words.
TEST(FillEngine, PlantedFillsOnLargerGridsKeepEveryRule) {
  std::mt19937 rng(99);
  const std::string alphabet = "ABCDEFGH";
  for (int round = 0; round < 60; ++round) {
    const int side = 5 + round % 5;
    Grid planted = RandomGrid(rng, side, side, 0.18, 1.0, alphabet);
    auto words = RandomWords(rng, 600, side, alphabet);
    std::set<std::string> entries;
    bool distinct = true;
    for (const auto& run : Runs(planted)) {
      const std::string w = Letters(planted, run);
      distinct = entries.insert(w).second && distinct;
      words.push_back({w, 50 + round % 50});
    }
    if (!distinct) continue;
    Grid grid = planted;
    for (char& c : grid.cells)
      if (c != kBlock && std::uniform_int_distribution<int>(0, 9)(rng) > 0) c = kOpen;
    FillOptions opt;
    opt.minScore = 50;
    opt.seed = static_cast<uint64_t>(round);
    const FillResult r = Fill(grid, IndexOf(words), opt);
    SCOPED_TRACE(WritePlainGrid(grid));
    ASSERT_EQ(r.status, FillStatus::Filled) << r.reason;
    EXPECT_EQ(Check(grid, r.fills[0], words, opt.minScore), "");
  }
}

TEST(FillEngine, CountEnumeratesExactlyTheFillsThatExist) {
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    const auto words = RandomWords(rng, 25, 4, "ABC");
    const WordIndex index = IndexOf(words);
    const Grid grid = RandomGrid(rng, 3, 3 + round % 2, 0.1, 0.0, "ABC");
    const std::set<std::string> all = AllFills(grid, words, 0, 100000);
    FillOptions opt;
    opt.count = 100000;
    opt.seed = static_cast<uint64_t>(round) + 1;
    const FillResult r = Fill(grid, index, opt);
    std::set<std::string> found;
    for (const Grid& f : r.fills) {
      EXPECT_EQ(Check(grid, f, words, 0), "");
      found.insert(WritePlainGrid(f));
    }
    EXPECT_EQ(found.size(), r.fills.size()) << "a fill came twice";
    EXPECT_EQ(found, all) << WritePlainGrid(grid);
  }
}

Grid Text(const std::string& text) {
  std::string error;
  auto g = ReadPlainGrid(text, error);
  EXPECT_TRUE(g) << error;
  return g ? *g : Grid();
}

TEST(FillEngine, NamesTheSlotThatHasNoWord) {
  const std::vector<Word> words = {{"CAT", 50}, {"COT", 50}, {"ACT", 50}, {"TOE", 50}};
  const WordIndex index = IndexOf(words);
  // 1 across must be Z.. : nothing fits.
  FillResult r = Fill(Text("Z..\n...\n...\n"), index, {});
  EXPECT_EQ(r.status, FillStatus::Impossible);
  EXPECT_EQ(r.reason, "1 across has no word");
  EXPECT_EQ(r.slot, 0);
  // Only the 3-letter list exists: a 4-letter slot is longer than any.
  r = Fill(Text("#...\n....\n"), index, {});
  EXPECT_EQ(r.status, FillStatus::Impossible);
  EXPECT_EQ(r.reason, "4 across has 4 letters, more than any word list");
  // Below the minimum score nothing is left.
  FillOptions high;
  high.minScore = 60;
  r = Fill(Text("...\n"), index, high);
  EXPECT_EQ(r.reason, "1 across has no word");
}

TEST(FillEngine, SaysWhichCrossingRulesTheWordsOutAndWhichMinimumFills) {
  const std::vector<Word> words = {
      {"ABC", 50}, {"ABD", 50}, {"XQQQ", 50}, {"XRRR", 50}, {"AQQQ", 10}};
  const WordIndex index = IndexOf(words);
  FillOptions opt;
  opt.minScore = 30;
  opt.lowerMinimumSeconds = 5;
  // Lower minimums are tried going down, until one fills.
  std::vector<int> tried;
  opt.tryingMinimum = [&](int m) { tried.push_back(m); };
  const FillResult r = Fill(Text("...\n.##\n.##\n.##\n"), index, opt);
  EXPECT_EQ(tried, (std::vector<int>{25, 20, 15, 10}));
  EXPECT_EQ(r.status, FillStatus::Impossible);
  EXPECT_EQ(r.reason, "1 down: 2 words fit ...., none agrees with 1 across");
  EXPECT_EQ(r.brief, "1 down: no word agrees with 1 across");
  EXPECT_EQ(r.fillsAtMinimum, 10);
  EXPECT_EQ(NoFillMessage(r), r.reason + "; fills at minimum 10");
  // Nothing fills even with every word: no lower minimum is named.
  const FillResult none = Fill(Text("Z..\n.##\n.##\n.##\n"), index, opt);
  EXPECT_EQ(none.reason, "1 across has no word");
  EXPECT_EQ(none.fillsAtMinimum, -1);
}

TEST(FillEngine, GivenEntriesAreKeptAndCountedWhateverTheirScore) {
  const std::vector<Word> words = {{"CAT", 90}, {"COT", 5}, {"ACE", 90}, {"TEA", 90}};
  const WordIndex index = IndexOf(words);
  FillOptions opt;
  opt.minScore = 50;
  // COT scores under the minimum and ZZZ is in no list: both are the setter's.
  const FillResult r = Fill(Text("COT\n###\nZZZ\n###\n...\n"), index, opt);
  ASSERT_EQ(r.status, FillStatus::Filled) << r.reason;
  EXPECT_EQ(r.givenEntries, 2);
}

// The viable words of a slot: none that a full fill uses is left out, each fits, and a word
// that leaves a crossing without a word is not listed.
TEST(FillEngine, SuggestKeepsEveryWordOfAFillAndDropsWordsThatKillACrossing) {
  std::mt19937 rng(11);
  for (int round = 0; round < 40; ++round) {
    const auto words = RandomWords(rng, 20 + round % 20, 4, "ABCD");
    const WordIndex index = IndexOf(words);
    const Grid grid = RandomGrid(rng, 3, 3 + round % 2, 0.1, 0.0, "ABCD");
    const auto slots = FindSlots(grid);
    if (slots.empty()) continue;
    const int slot = round % static_cast<int>(slots.size());
    FillOptions opt;
    const SuggestResult sr = Suggest(grid, index, opt, slot);
    std::set<std::string> listed;
    for (const Suggestion& sg : sr.words) {
      EXPECT_EQ(sg.word.size(), static_cast<size_t>(slots[static_cast<size_t>(slot)].length));
      listed.insert(sg.word);
    }
    for (size_t i = 1; i < sr.words.size(); ++i)
      EXPECT_GE(sr.words[i - 1].score, sr.words[i].score);
    for (const std::string& text : AllFills(grid, words, 0, 100000)) {
      std::string error;
      const Grid fill = *ReadPlainGrid(text, error);
      EXPECT_TRUE(listed.count(SlotText(fill, slots[static_cast<size_t>(slot)])))
          << WritePlainGrid(grid) << SlotName(slots[static_cast<size_t>(slot)]);
    }
  }
  // 1 across: ABC and ABD fit; only C starts a 3 down word.
  const WordIndex index =
      IndexOf({{"ABC", 90}, {"ABD", 80}, {"AXX", 50}, {"BYY", 50}, {"CZZ", 50}});
  const SuggestResult sr = Suggest(Text("...\n.#.\n.#.\n"), index, {}, 0);
  ASSERT_EQ(sr.words.size(), 1u);
  EXPECT_EQ(sr.words[0].word, "ABC");
  EXPECT_EQ(sr.fitting, 5);
}

// Stacks of long entries, where the filler keeps each two side by side consistent through all
// their crossings at once: the same fills as the exhaustive search, and a viable-words list
// that holds each word of a fill (of the first few hundred).
TEST(FillEngine, StacksOfLongEntriesAgreeWithExhaustiveSearch) {
  std::mt19937 rng(20261226);
  int filled = 0, impossible = 0;
  for (int round = 0; round < 80; ++round) {
    const int rows = 2 + round % 3, cols = 9 + round % 2;
    const std::string alphabet = round % 4 == 3 ? "ABC" : "AB";
    std::vector<Word> words;
    auto add = [&](int n, int count) {
      for (int i = 0; i < count; ++i) {
        std::string w;
        for (int k = 0; k < n; ++k)
          w += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
        words.push_back({w, std::uniform_int_distribution<int>(0, 100)(rng)});
      }
    };
    add(rows, 3 + round % 6);
    add(cols, 12 + round % 24);
    const Grid grid = RandomGrid(rng, rows, cols, round % 5 == 4 ? 0.04 : 0.0, 0.0, alphabet);
    FillOptions opt;
    opt.minScore = round % 6 == 5 ? 30 : 0;
    opt.seed = static_cast<uint64_t>(round);
    opt.pairFailures = 0;
    const FillResult r = Fill(grid, IndexOf(words), opt);
    const std::set<std::string> all = AllFills(grid, words, opt.minScore, 300);
    SCOPED_TRACE(WritePlainGrid(grid) + " round " + std::to_string(round));
    if (all.empty()) {
      ++impossible;
      EXPECT_EQ(r.status, FillStatus::Impossible);
      continue;
    }
    ++filled;
    ASSERT_EQ(r.status, FillStatus::Filled) << r.reason;
    EXPECT_EQ(Check(grid, r.fills[0], words, opt.minScore), "");
    const auto slots = FindSlots(grid);
    const int slot = round % static_cast<int>(slots.size());
    std::set<std::string> listed;
    for (const Suggestion& sg : Suggest(grid, IndexOf(words), opt, slot).words)
      listed.insert(sg.word);
    for (const std::string& text : all) {
      std::string error;
      const Grid fill = *ReadPlainGrid(text, error);
      EXPECT_TRUE(listed.count(SlotText(fill, slots[static_cast<size_t>(slot)])));
    }
  }
  EXPECT_GT(filled, 15);
  EXPECT_GT(impossible, 15);
}

// Rows 2 and 3 must be each other's complement (the downs end AB or BA), which no crossing
// alone shows: each row has both letters in every column. With no complement in the list there
// is no fill; with one, the viable words of 1 across are exactly those of the fills, and
// JCDEFGHIK, whose J and K downs (JAB only, KBA only) leave rows 2 and 3 no complementary pair,
// is not one of them.
TEST(FillEngine, TwoLongEntriesSideBySideAgreeThroughAllTheirCrossings) {
  std::vector<Word> words = {{"JAB", 50}, {"KBA", 50}};
  for (char x : std::string("CDEFGHILM"))
    for (const char* end : {"AB", "BA"}) words.push_back({std::string(1, x) + end, 50});
  for (const char* w : {"CDEFGHILM", "DEFGHILMJ", "JCDEFGHIK", "AAAAAAAAA", "ABBBBBBBB",
                        "BAAAAAAAB", "ABABABABB", "BABAAAAAA", "BAAABABAA"})
    words.push_back({w, 50});
  const Grid grid = Text(".........\n.........\n.........\n");
  ASSERT_TRUE(AllFills(grid, words, 0, 1).empty());
  const SuggestResult none = Suggest(grid, IndexOf(words), {}, 0);
  EXPECT_TRUE(none.words.empty());
  EXPECT_FALSE(none.reason.empty());
  FillOptions fromStart;
  fromStart.pairFailures = 0;
  for (const FillOptions& opt : {FillOptions{}, fromStart})
    EXPECT_EQ(Fill(grid, IndexOf(words), opt).status, FillStatus::Impossible);

  words.push_back({"BBBBBBBBB", 50});
  std::set<std::string> expected;
  for (const std::string& text : AllFills(grid, words, 0, 100000)) {
    std::string error;
    expected.insert(SlotText(*ReadPlainGrid(text, error), FindSlots(grid)[0]));
  }
  ASSERT_EQ(expected, (std::set<std::string>{"CDEFGHILM", "DEFGHILMJ"}));
  std::set<std::string> listed;
  for (const Suggestion& sg : Suggest(grid, IndexOf(words), {}, 0).words) listed.insert(sg.word);
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(Fill(grid, IndexOf(words), {}).status, FillStatus::Filled);
}

TEST(FillEngine, KeepsLettersTakesGivenWordsAndLeavesShortRunsAlone) {
  const std::vector<Word> words = {{"CAT", 90}, {"ACE", 10}, {"TEA", 10}, {"ATE", 10}, {"EAT", 10}};
  const WordIndex index = IndexOf(words);
  // Row 1 is given in full and is no word of the list; 2-cell runs are left open.
  const Grid grid = Text("XYZ#..\n......\n");
  FillResult r = Fill(grid, index, {});
  // "......" is a 6-letter slot: no such list.
  EXPECT_EQ(r.status, FillStatus::Impossible);
  const Grid g2 = Text("XYZ#..\n");
  r = Fill(g2, index, {});
  ASSERT_EQ(r.status, FillStatus::Filled) << r.reason;
  EXPECT_EQ(WritePlainGrid(r.fills[0]), "XYZ#..\n");
  // A given word is not used again.
  r = Fill(Text("CAT\n###\n...\n"), index, {});
  ASSERT_EQ(r.status, FillStatus::Filled);
  EXPECT_NE(WritePlainGrid(r.fills[0]).substr(8, 3), "CAT");
}

TEST(FillEngine, SameSeedSameFill) {
  std::mt19937 rng(3);
  const auto words = RandomWords(rng, 400, 5, "ABCDE");
  const WordIndex index = IndexOf(words);
  const Grid grid = Text(".....\n.#.#.\n.....\n.#.#.\n.....\n");
  FillOptions opt;
  opt.seed = 42;
  const FillResult a = Fill(grid, index, opt), b = Fill(grid, index, opt);
  ASSERT_EQ(a.status, FillStatus::Filled);
  EXPECT_EQ(a.fills, b.fills);
}

// Searches side by side: the outcome is that of the search (each run alone from its own seed)
// that ended after the fewest failures, the lowest numbered of those that tie, every time.
TEST(FillEngine, SideBySideSearchesEndAsTheSearchThatFailedLeast) {
  std::mt19937 rng(11);
  int wonByAnother = 0, impossible = 0;
  for (int round = 0; round < 30; ++round) {
    const auto words = RandomWords(rng, 260, 6, "ABCDE");
    const WordIndex index = IndexOf(words);
    const Grid grid = RandomGrid(rng, 6, 6, 0.12, 0.02, "ABCDE");
    FillOptions opt;
    opt.seed = static_cast<uint64_t>(round) + 1;
    opt.searches = 4;
    opt.aloneFailures = 0;
    FillResult expected;
    long fewest = -1;
    for (int k = 0; k < opt.searches; ++k) {
      FillOptions alone = opt;
      alone.searches = 1;
      alone.seed = SearchSeed(opt.seed, k);
      FillResult r = Fill(grid, index, alone);
      ASSERT_NE(r.status, FillStatus::TimedOut);
      if (fewest < 0 || r.failures < fewest) {
        fewest = r.failures;
        expected = r;
        wonByAnother += k > 0;
      }
    }
    impossible += expected.status == FillStatus::Impossible;
    SCOPED_TRACE(WritePlainGrid(grid));
    for (int again = 0; again < 3; ++again) {
      const FillResult r = Fill(grid, index, opt);
      ASSERT_EQ(r.status, expected.status) << r.reason;
      EXPECT_EQ(r.failures, expected.failures);
      EXPECT_EQ(r.fills, expected.fills);
      if (!r.fills.empty()) {
        EXPECT_EQ(Check(grid, r.fills[0], words, 0), "");
      }
    }
  }
  // The grids above are hard enough that other seeds win, and some have no fill.
  EXPECT_GT(wonByAnother, 0);
  EXPECT_GT(impossible, 0);
}

// A callback's exception reaches the caller as with one search, the other searches stopped and
// their threads joined first.
TEST(FillEngine, ACallbacksErrorStopsEverySearchAndReachesTheCaller) {
  std::mt19937 rng(5);
  const WordIndex index = IndexOf(RandomWords(rng, 300, 5, "ABCDE"));
  FillOptions opt;
  opt.searches = 4;
  opt.aloneFailures = 0;
  opt.progressEverySeconds = 0;
  opt.progress = [](const Progress&) { throw std::runtime_error("the screen went away"); };
  EXPECT_THROW(Fill(Text(".....\n.....\n.....\n"), index, opt), std::runtime_error);
}

TEST(FillEngine, StopsWhenAskedOrOutOfTime) {
  std::mt19937 rng(5);
  const auto words = RandomWords(rng, 300, 5, "ABCDE");
  const WordIndex index = IndexOf(words);
  const Grid grid = Text(".....\n.....\n.....\n");
  for (int searches : {1, 4}) {
    FillOptions opt;
    opt.searches = searches;
    opt.aloneFailures = 0;
    int polls = 0;
    opt.cancel = [&] { return ++polls >= 1; };
    FillResult r = Fill(grid, index, opt);
    EXPECT_EQ(r.status, FillStatus::Cancelled);
    EXPECT_TRUE(r.fills.empty());
    FillOptions timed;
    timed.searches = searches;
    timed.aloneFailures = 0;
    timed.timeoutSeconds = 1e-9;
    r = Fill(grid, index, timed);
    EXPECT_EQ(r.status, FillStatus::TimedOut);
    EXPECT_EQ(r.reason, "time limit reached");
  }
}

}  // namespace
}  // namespace gridel::fill
