#include "fill/Filler.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "fill/Stems.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace gridel::fill {

namespace {

using Clock = std::chrono::steady_clock;

// Restarts: the first run may fail this often, each next one this much more.
constexpr double kFirstRunFailures = 64;
constexpr double kRunGrowth = 1.5;
// Random weight added to each candidate's merit, so that restarts try other words.
constexpr double kValueNoise = 0.6;
// A slot's length counts to this power in the choice of the next slot: long entries go first.
// They are the hard part of an open grid (stacks of them, and the words they leave the short
// crossings), and a short slot is fitted in afterwards far more often than the other way round.
constexpr double kLengthPower = 12;
// Candidates weighed per choice at most (the best scored come first).
constexpr int kMaxCandidates = 4000;
// A domain of at most this many words per 64-bit block is walked word by word for the letters
// it holds, and for the words ChooseWord counts; a denser one is read through the letters' rows.
constexpr int kSparseFactor = 1;
// Restrict reads the rows of the letters kept (or removed) unless the domain has fewer words
// than an eighth of its blocks times those letters: a row's blocks go eight to a cache line.
constexpr int kRowsPerWord = 8;
// Two long entries side by side must agree through all their shared crossings at once, which
// arc consistency, one crossing at a time, does not see: a stack of long entries fails for want
// of a third long after the second was chosen. Pairs that share this many crossings are kept
// consistent (with fewer, the check costs more than it saves).
constexpr int kPairJoins = 9;
// A pair is looked at only when its words times its joins times the other's 64-word blocks, plus
// the other's words times the joins (to number them), are at most this: early on, with thousands
// of words each, a pass costs more than it saves.
constexpr long kPairWork = 100000;
// Crossings a reason names at most.
constexpr int kReasonCrossings = 3;

// The loops over a domain's 64-bit blocks, where most of the search's time goes, are built for
// the baseline processor and for newer ones (a popcount instruction, wider registers); the
// loader picks one when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__)
#define GRIDEL_BLOCKS __attribute__((target_clones("arch=x86-64-v3", "popcnt", "default")))
#else
#define GRIDEL_BLOCKS
#endif

GRIDEL_BLOCKS int CountBits(const uint64_t* d, int lo, int hi) {
  int n = 0;
  for (int b = lo; b <= hi; ++b) n += std::popcount(d[b]);
  return n;
}

GRIDEL_BLOCKS int CountCommon(const uint64_t* d, const uint64_t* bits, int lo, int hi) {
  int n = 0;
  for (int b = lo; b <= hi; ++b) n += std::popcount(d[b] & bits[b]);
  return n;
}

// The letters of within whose rows (the first at rows, one every stride) share a bit with d in
// blocks lo..hi: eight blocks at a time, which the compiler can do in wide registers, stopping
// at the first eight that share one.
GRIDEL_BLOCKS uint32_t LettersIn(const uint64_t* d, const uint64_t* rows, size_t stride,
                                 uint32_t within, int lo, int hi) {
  uint32_t found = 0;
  for (uint32_t m = within; m; m &= m - 1) {
    const int letter = std::countr_zero(m);
    const uint64_t* bits = rows + static_cast<size_t>(letter) * stride;
    uint64_t acc = 0;
    int b = lo;
    for (; b + 8 <= hi + 1 && !acc; b += 8)
      for (int i = 0; i < 8; ++i) acc |= d[b + i] & bits[b + i];
    for (; b <= hi && !acc; ++b) acc = d[b] & bits[b];
    if (acc) found |= 1u << letter;
  }
  return found;
}

// Keeps in d (blocks lo..hi) the words in any of the k rows, or with drop those in none of
// them; returns the words left.
GRIDEL_BLOCKS int KeepRows(uint64_t* d, const uint64_t* const* rows, int k, bool drop, int lo,
                           int hi) {
  const uint64_t flip = drop ? ~uint64_t{0} : 0;
  int n = 0, b = lo;
  // Eight blocks at a time, row after row, so that the compiler can use wide registers.
  for (; b + 8 <= hi + 1; b += 8) {
    uint64_t acc[8] = {};
    for (int i = 0; i < k; ++i)
      for (int j = 0; j < 8; ++j) acc[j] |= rows[i][b + j];
    for (int j = 0; j < 8; ++j) {
      d[b + j] &= acc[j] ^ flip;
      n += std::popcount(d[b + j]);
    }
  }
  for (; b <= hi; ++b) {
    uint64_t acc = 0;
    for (int i = 0; i < k; ++i) acc |= rows[i][b];
    d[b] &= acc ^ flip;
    n += std::popcount(d[b]);
  }
  return n;
}

struct Crossing {
  int cell = -1;   // index into the masks
  int other = -1;  // crossing slot, or -1 when the cell is in no other slot being filled
  int otherPos = -1;
};

struct SlotState {
  const LengthList* list = nullptr;
  int n = 0;
  bool given = false;  // every cell held a letter already
  std::vector<Crossing> at;
  size_t domOffset = 0;
  int size = 0;
  int lo = 0, hi = -1;  // blocks outside lo..hi are zero
  bool decided = false;
  int stamp = 0;        // the level that saved the domain last
  double failures = 0;  // times the slot's candidates ran out
  double reach = 1;     // its length to kLengthPower
};

// Two parallel slots side by side (the next row or column), joined by crossings that hold a
// cell of each: a's word and b's must agree through every such crossing at once.
struct StackPair {
  int a = -1, b = -1;
  struct Join {
    int pa, pb;  // positions in a and b
    int d;       // the crossing slot
    int da, db;  // positions in it of a's cell and b's
  };
  std::vector<Join> joins;
  uint64_t seen = 0;  // the change count when last revised
  // Per word of a (then of b): the word of the other slot that last agreed with it, or -1.
  std::vector<int> residue[2];
};

// How a pair's crossings bind a's words to b's, read from a's side.
struct Binding {
  // allowed[j][x]: the letters b may hold at crossing j when a holds x.
  uint32_t allowed[kMaxWordLength][kLetters];
  int pa[kMaxWordLength], pb[kMaxWordLength];  // the crossing's positions in a and in b
  int k = 0;                                   // crossings that rule something out
};

struct TrailEntry {
  enum Kind : uint8_t { Domain, Mask, Decided } kind;
  int id;
  int a, b, c, d;
  size_t off;
};

struct Level {
  int slot;
  int word;
  size_t mark;
  int id;
};

class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  uint64_t s_;
};

// Searches side by side, each from its own seed. One is beaten once another has ended (found a
// fill, or shown there is none) after fewer failures, or as many and with a lower number; so
// the winner is the same however the threads are scheduled.
class Race {
 public:
  bool Beaten(long failures, int k) const {
    return stopped_.load(std::memory_order_relaxed) ||
           Key(failures, k) > best_.load(std::memory_order_acquire);
  }
  void Offer(FillResult r, int k) {
    const std::lock_guard<std::mutex> lock(m_);
    const uint64_t key = Key(r.failures, k);
    if (key >= best_.load(std::memory_order_relaxed)) return;
    result_ = std::move(r);
    best_.store(key, std::memory_order_release);
  }
  void StopAll() { stopped_.store(true, std::memory_order_relaxed); }
  std::optional<FillResult> Take() {
    const std::lock_guard<std::mutex> lock(m_);
    return std::move(result_);
  }

 private:
  // The search's number in the low 8 bits.
  static_assert(kMaxSearches <= 256);
  static uint64_t Key(long failures, int k) {
    return static_cast<uint64_t>(failures) << 8 | static_cast<uint64_t>(k);
  }
  std::atomic<uint64_t> best_{~uint64_t{0}};
  std::atomic<bool> stopped_{false};
  std::mutex m_;
  std::optional<FillResult> result_;
};

class Search {
 public:
  Search(const Grid& grid, const WordIndex& index, const FillOptions& options)
      : grid_(grid), index_(index), opt_(options), rng_(options.seed) {}

  FillResult Run();
  SuggestResult Suggest(int slot, int limit);
  // Runs as search k of race; alone is called once, after the options' aloneFailures.
  void JoinRace(Race* race, int k, std::function<void(double elapsed)> alone) {
    race_ = race;
    raceIndex_ = k;
    alone_ = std::move(alone);
  }

 private:
  uint64_t* Dom(int s) { return doms_.data() + slots_[static_cast<size_t>(s)].domOffset; }
  SlotState& S(int s) { return slots_[static_cast<size_t>(s)]; }
  int LevelId() const { return levels_.empty() ? 0 : levels_.back().id; }

  bool Prepare(FillResult& r);
  bool BuildSlots(FillResult& r);
  void LinkCrossings(const std::vector<std::array<int, 2>>& slotAt,
                     const std::vector<std::array<int, 2>>& posAt);
  void InitialDomains();
  void MarkPreferred();
  void KeepGivenApart();
  void DropEverywhere(int m, int v);
  bool RemoveWord(int u, int w);
  bool Decide(int s);
  bool KeepKinApart(int s, int w);
  const std::vector<std::pair<int, int>>& KinOf(int n, int w);
  int Fitting(int s) const;
  std::string Explain(int s, bool proved, std::string* brief = nullptr);
  std::vector<std::string> Blamed(int s);
  void SaveDomain(int s);
  void SetMask(int cell, uint32_t m);
  void Trim(int s);
  void Recount(int s);
  uint32_t Support(int s, int p, uint32_t within);
  bool Restrict(int t, int q, uint32_t keep, uint32_t removed);
  void Enqueue(int s);
  void ClearQueue();
  bool Propagate();
  bool PropagateArcs();
  int RevisePairs();
  const uint32_t* Bigrams(int d, int p);
  void Bind(int a, int b, const std::vector<StackPair::Join>& joins, bool flip, Binding& bd);
  void LostResidues(int a, int b, const Binding& bd, std::vector<int>& residue);
  int NumberOther(int b, const Binding& bd);
  int Revise(int a, int b, const std::vector<StackPair::Join>& joins, bool flip,
             std::vector<int>& residue);
  void FindPairs(const std::vector<std::array<int, 2>>& slotAt,
                 const std::vector<std::array<int, 2>>& posAt);
  void Failed(int s, int cell);
  void UndoTo(size_t mark);
  int ChooseSlot();
  int ChooseWord(int s);
  int OnlyWord(int s);
  bool Backtrack();
  Grid Solution();
  bool Stop(FillResult& r);
  void Report();

  const Grid& grid_;
  const WordIndex& index_;
  const FillOptions& opt_;
  Rng rng_;
  std::vector<Slot> geometry_;
  std::vector<SlotState> slots_;
  std::vector<int> fillable_;                 // slots that are not given
  std::vector<std::vector<int>> sameLength_;  // per slot: the other fillable slots of its length
  std::vector<uint64_t> doms_;
  std::vector<uint32_t> masks_;
  std::vector<double> weights_;  // per cell: failures its crossing caused
  std::vector<TrailEntry> trail_;
  std::vector<uint64_t> saved_;
  std::vector<Level> levels_;
  int nextLevelId_ = 0;
  std::vector<int> queue_;
  size_t queueHead_ = 0;
  std::vector<StackPair> pairs_;
  bool pairsOn_ = false;  // in Fill, from the options' pairFailures on
  // Revise's scratch: the rows of b's words by letter, those allowed beside a's letters (and
  // which are made), a's words to look at, b's words by number.
  std::vector<uint64_t> pairRows_, pairBits_;
  std::vector<char> pairMade_;
  std::vector<int> todo_, ids_;
  // Per slot: per position p, the change count it was worked out at and the letters that
  // follow each letter at p in its candidates.
  std::vector<std::pair<std::vector<uint64_t>, std::vector<uint32_t>>> bigrams_;
  std::vector<uint64_t> changed_;  // per slot: the change count when its domain last changed
  uint64_t changes_ = 1;
  std::vector<char> queued_;
  int lastFailed_ = -1;
  long choices_ = 0, failures_ = 0;
  int restarts_ = 0;
  Clock::time_point start_, lastProgress_;
  std::vector<double> counts_;              // per position of the slot being chosen for: 26 counts
  std::vector<std::vector<int>> byLength_;  // per length: the fillable slots
  std::array<std::vector<uint64_t>, kMaxWordLength + 1> preferred_;  // per length, or empty
  std::vector<uint64_t> initial_;  // the domains as the pattern and the minimum left them
  // Per decided word (length << 32 | index): its kin by the stem rule, found once.
  std::unordered_map<uint64_t, std::vector<std::pair<int, int>>> kin_;
  Race* race_ = nullptr;
  int raceIndex_ = 0;
  std::function<void(double)> alone_;
};

// The slots, their lists and crossings; false (and the reason) when a slot has no list.
bool Search::BuildSlots(FillResult& r) {
  geometry_ = FindSlots(grid_);
  const size_t cells = grid_.cells.size();
  masks_.assign(cells, 0);
  weights_.assign(cells, 1.0);
  for (size_t i = 0; i < cells; ++i) {
    const char c = grid_.cells[i];
    masks_[i] = c >= 'A' && c <= 'Z' ? 1u << (c - 'A') : (1u << kLetters) - 1;
  }
  slots_.resize(geometry_.size());
  byLength_.assign(kMaxWordLength + 1, {});
  std::vector<std::array<int, 2>> slotAt(cells, {-1, -1}), posAt(cells, {-1, -1});
  size_t offset = 0;
  for (size_t s = 0; s < geometry_.size(); ++s) {
    const Slot& g = geometry_[s];
    SlotState& st = slots_[s];
    st.n = g.length;
    st.reach = std::pow(static_cast<double>(g.length), kLengthPower);
    st.given = SlotText(grid_, g).find(kOpen) == std::string::npos;
    st.at.resize(static_cast<size_t>(g.length));
    if (st.given) {
      ++r.givenEntries;
      continue;
    }
    if (!index_.Has(g.length)) {
      r.slot = static_cast<int>(s);
      r.reason = g.length > index_.LongestLength()
                     ? SlotName(g) + " has " + std::to_string(g.length) +
                           " letters, more than any word list"
                     : SlotName(g) + " has no word (no list of " + std::to_string(g.length) +
                           "-letter words)";
      return false;
    }
    st.list = &index_.List(g.length);
    st.domOffset = offset;
    offset += static_cast<size_t>(st.list->blocks);
    fillable_.push_back(static_cast<int>(s));
    byLength_[static_cast<size_t>(g.length)].push_back(static_cast<int>(s));
    for (int p = 0; p < g.length; ++p) {
      const int cell = g.cells[static_cast<size_t>(p)];
      st.at[static_cast<size_t>(p)].cell = cell;
      const int dir = g.across ? 0 : 1;
      slotAt[static_cast<size_t>(cell)][dir] = static_cast<int>(s);
      posAt[static_cast<size_t>(cell)][dir] = p;
    }
  }
  doms_.assign(offset, 0);
  LinkCrossings(slotAt, posAt);
  return true;
}

void Search::LinkCrossings(const std::vector<std::array<int, 2>>& slotAt,
                           const std::vector<std::array<int, 2>>& posAt) {
  for (int s : fillable_) {
    const Slot& g = geometry_[static_cast<size_t>(s)];
    const int other = g.across ? 1 : 0;
    for (int p = 0; p < g.length; ++p) {
      Crossing& x = S(s).at[static_cast<size_t>(p)];
      x.other = slotAt[static_cast<size_t>(x.cell)][other];
      x.otherPos = posAt[static_cast<size_t>(x.cell)][other];
    }
  }
  FindPairs(slotAt, posAt);
  sameLength_.resize(slots_.size());
  for (int s : fillable_)
    for (int u : byLength_[static_cast<size_t>(S(s).n)])
      if (u != s) sameLength_[static_cast<size_t>(s)].push_back(u);
}

// The pairs of parallel slots side by side that share kPairJoins crossings or more.
void Search::FindPairs(const std::vector<std::array<int, 2>>& slotAt,
                       const std::vector<std::array<int, 2>>& posAt) {
  for (int a : fillable_) {
    const Slot& g = geometry_[static_cast<size_t>(a)];
    const int dir = g.across ? 0 : 1;
    std::unordered_map<int, StackPair> found;
    for (int p = 0; p < g.length; ++p) {
      const Crossing& x = S(a).at[static_cast<size_t>(p)];
      if (x.other < 0 || S(x.other).given) continue;
      const Slot& dg = geometry_[static_cast<size_t>(x.other)];
      if (x.otherPos + 1 >= dg.length) continue;
      const int c2 = dg.cells[static_cast<size_t>(x.otherPos + 1)];
      const int b = slotAt[static_cast<size_t>(c2)][dir];
      if (b < 0 || S(b).given) continue;
      StackPair& sp = found[b];
      sp.a = a;
      sp.b = b;
      sp.joins.push_back(
          {p, posAt[static_cast<size_t>(c2)][dir], x.other, x.otherPos, x.otherPos + 1});
    }
    for (auto& [b, sp] : found)
      if (static_cast<int>(sp.joins.size()) >= kPairJoins) pairs_.push_back(std::move(sp));
  }
  if (!pairs_.empty()) {
    changed_.assign(slots_.size(), 1);
    bigrams_.resize(slots_.size());
  }
}

// The letter pairs of slot d's candidates at positions p and p + 1: next[x] holds the letters
// that follow x. Worked out again only when its candidates changed.
const uint32_t* Search::Bigrams(int d, int p) {
  const SlotState& sd = S(d);
  auto& cache = bigrams_[static_cast<size_t>(d)];
  if (cache.first.empty()) {
    cache.first.assign(static_cast<size_t>(sd.n), 0);
    cache.second.assign(static_cast<size_t>(sd.n) * kLetters, 0);
  }
  uint32_t* t = cache.second.data() + static_cast<size_t>(p) * kLetters;
  if (cache.first[static_cast<size_t>(p)] == changed_[static_cast<size_t>(d)]) return t;
  cache.first[static_cast<size_t>(p)] = changed_[static_cast<size_t>(d)];
  std::fill(t, t + kLetters, 0);
  const LengthList& D = *sd.list;
  const uint64_t* dd = Dom(d);
  const uint8_t* letters = D.letters.data() + p;
  const size_t n = static_cast<size_t>(sd.n);
  for (int bl = sd.lo; bl <= sd.hi; ++bl)
    for (uint64_t bits = dd[bl]; bits; bits &= bits - 1) {
      const uint8_t* w = letters + static_cast<size_t>(bl * 64 + std::countr_zero(bits)) * n;
      t[w[0]] |= 1u << w[1];
    }
  return t;
}

// The crossings of the pair that rule something out. One that allows b every letter of its cell
// whatever a holds rules nothing out, and so is left out.
void Search::Bind(int a, int b, const std::vector<StackPair::Join>& joins, bool flip, Binding& bd) {
  bd.k = 0;
  for (const auto& J : joins) {
    const int j = bd.k;
    const uint32_t* t = Bigrams(J.d, J.da);
    bd.pa[j] = flip ? J.pb : J.pa;
    bd.pb[j] = flip ? J.pa : J.pb;
    uint32_t* allowed = bd.allowed[j];
    if (!flip) {
      std::copy(t, t + kLetters, allowed);
    } else {
      // The pairs read backwards: b's letter comes first in d.
      std::fill(allowed, allowed + kLetters, 0);
      for (int y = 0; y < kLetters; ++y)
        for (uint32_t m = t[y]; m; m &= m - 1) allowed[std::countr_zero(m)] |= 1u << y;
    }
    const uint32_t ma = masks_[static_cast<size_t>(S(a).at[static_cast<size_t>(bd.pa[j])].cell)];
    const uint32_t mb = masks_[static_cast<size_t>(S(b).at[static_cast<size_t>(bd.pb[j])].cell)];
    bool binds = false;
    for (uint32_t m = ma; m && !binds; m &= m - 1)
      binds = (allowed[std::countr_zero(m)] & mb) != mb;
    if (binds) ++bd.k;
  }
}

// Into todo_, a's words whose residue (the word of b that agreed with them last time) is gone
// or no longer agrees: only those are looked at again.
void Search::LostResidues(int a, int b, const Binding& bd, std::vector<int>& residue) {
  const SlotState& sa = S(a);
  const SlotState& sb = S(b);
  const LengthList& A = *sa.list;
  const LengthList& B = *sb.list;
  if (residue.empty()) residue.assign(static_cast<size_t>(A.count), -1);
  const uint64_t* db = Dom(b);
  const uint64_t* da = Dom(a);
  todo_.clear();
  for (int bl = sa.lo; bl <= sa.hi; ++bl)
    for (uint64_t bits = da[bl]; bits; bits &= bits - 1) {
      const int w = bl * 64 + std::countr_zero(bits);
      const int r = residue[static_cast<size_t>(w)];
      if (r >= 0 && (db[r / 64] >> (r % 64) & 1)) {
        const uint8_t* lw = &A.letters[static_cast<size_t>(w) * sa.n];
        const uint8_t* lr = &B.letters[static_cast<size_t>(r) * sb.n];
        int j = 0;
        while (j < bd.k && (bd.allowed[j][lw[bd.pa[j]]] >> lr[bd.pb[j]] & 1)) ++j;
        if (j == bd.k) continue;
      }
      todo_.push_back(w);
    }
}

// b's candidates numbered from 0 (ids_ maps back), and per crossing j and letter y those with y
// at j, as bits over those numbers (pairRows_); returns the 64-bit blocks of a row.
int Search::NumberOther(int b, const Binding& bd) {
  const SlotState& sb = S(b);
  const LengthList& B = *sb.list;
  const int nb = (sb.size + 63) / 64;
  const size_t stride = static_cast<size_t>(nb);
  pairRows_.assign(static_cast<size_t>(bd.k) * kLetters * stride, 0);
  ids_.clear();
  const uint64_t* db = Dom(b);
  int i = 0;
  for (int bl = sb.lo; bl <= sb.hi; ++bl)
    for (uint64_t bits = db[bl]; bits; bits &= bits - 1, ++i) {
      const int id = bl * 64 + std::countr_zero(bits);
      ids_.push_back(id);
      const uint8_t* w = &B.letters[static_cast<size_t>(id) * sb.n];
      const uint64_t bit = uint64_t{1} << (i & 63);
      for (int j = 0; j < bd.k; ++j)
        pairRows_[(static_cast<size_t>(j) * kLetters + w[bd.pb[j]]) * stride +
                  static_cast<size_t>(i >> 6)] |= bit;
    }
  return nb;
}

// Takes from a the words that no word of b agrees with through the joins (flip: a is the
// pair's second slot). -1: a has none left; 1: a lost some.
int Search::Revise(int a, int b, const std::vector<StackPair::Join>& joins, bool flip,
                   std::vector<int>& residue) {
  SlotState& sa = S(a);
  const SlotState& sb = S(b);
  if (sa.size <= 1 || sb.size <= 1) return 0;
  const long blocks = (sb.size + 63) / 64, nj = static_cast<long>(joins.size());
  if (sa.size * nj * blocks + sb.size * nj > kPairWork) return 0;
  Binding bd;
  Bind(a, b, joins, flip, bd);
  // One crossing alone is arc consistency's own work.
  if (bd.k < 2) return 0;
  LostResidues(a, b, bd, residue);
  if (todo_.empty()) return 0;
  const int nb = NumberOther(b, bd);
  const size_t stride = static_cast<size_t>(nb);
  // Per crossing and letter x of a, the words of b it allows, made when first needed.
  pairBits_.resize(static_cast<size_t>(bd.k) * kLetters * stride);
  pairMade_.assign(static_cast<size_t>(bd.k) * kLetters, 0);
  auto rows = [&](int j, int x) -> const uint64_t* {
    const size_t at = static_cast<size_t>(j) * kLetters + static_cast<size_t>(x);
    uint64_t* out = pairBits_.data() + at * stride;
    if (!pairMade_[at]) {
      pairMade_[at] = 1;
      std::fill(out, out + nb, 0);
      for (uint32_t m = bd.allowed[j][x]; m; m &= m - 1) {
        const uint64_t* r =
            pairRows_.data() + (static_cast<size_t>(j) * kLetters + std::countr_zero(m)) * stride;
        for (int q = 0; q < nb; ++q) out[q] |= r[q];
      }
    }
    return out;
  };
  const LengthList& A = *sa.list;
  uint64_t* da = Dom(a);
  bool saved = false;
  const uint64_t* rowp[kMaxWordLength];
  for (int w : todo_) {
    const uint8_t* letters = &A.letters[static_cast<size_t>(w) * sa.n];
    for (int j = 0; j < bd.k; ++j) rowp[j] = rows(j, letters[bd.pa[j]]);
    int found = -1;
    for (int q = 0; q < nb && found < 0; ++q) {
      uint64_t acc = ~uint64_t{0};
      for (int j = 0; j < bd.k && acc; ++j) acc &= rowp[j][q];
      if (acc) found = q * 64 + std::countr_zero(acc);
    }
    if (found >= 0) {
      residue[static_cast<size_t>(w)] = ids_[static_cast<size_t>(found)];
      continue;
    }
    if (!saved) {
      SaveDomain(a);
      saved = true;
    }
    da[w / 64] &= ~(uint64_t{1} << (w & 63));
  }
  if (!saved) return 0;
  Recount(a);
  if (sa.size == 0) {
    Failed(a, -1);
    return -1;
  }
  Enqueue(a);
  return 1;
}

int Search::RevisePairs() {
  int changed = 0;
  for (StackPair& sp : pairs_) {
    uint64_t last =
        std::max(changed_[static_cast<size_t>(sp.a)], changed_[static_cast<size_t>(sp.b)]);
    for (const auto& J : sp.joins) last = std::max(last, changed_[static_cast<size_t>(J.d)]);
    if (last <= sp.seen) continue;
    sp.seen = changes_;
    for (int side = 0; side < 2; ++side) {
      const int r = side == 0 ? Revise(sp.a, sp.b, sp.joins, false, sp.residue[0])
                              : Revise(sp.b, sp.a, sp.joins, true, sp.residue[1]);
      if (r < 0) return -1;
      changed |= r;
    }
  }
  return changed;
}

// Preferred words, per length, as bitsets over the list.
void Search::MarkPreferred() {
  for (const std::string& w : opt_.preferred) {
    if (w.empty() || w.size() > static_cast<size_t>(kMaxWordLength) || !index_.Has(int(w.size())))
      continue;
    const LengthList& L = index_.List(static_cast<int>(w.size()));
    const int i = L.Find(w);
    if (i < 0) continue;
    auto& bits = preferred_[w.size()];
    if (bits.empty()) bits.assign(static_cast<size_t>(L.blocks), 0);
    bits[static_cast<size_t>(i / 64)] |= uint64_t{1} << (i % 64);
  }
}

// Candidates: the words of the slot's length scored high enough or preferred, with its
// letters, none banned.
void Search::InitialDomains() {
  MarkPreferred();
  for (int s : fillable_) {
    SlotState& st = S(s);
    const LengthList& L = *st.list;
    uint64_t* d = Dom(s);
    const int usable = L.CountAtLeast(opt_.minScore);
    for (int b = 0; b < usable / 64; ++b) d[b] = ~uint64_t{0};
    if (usable % 64) d[usable / 64] = (uint64_t{1} << (usable % 64)) - 1;
    const auto& pref = preferred_[static_cast<size_t>(st.n)];
    for (size_t b = 0; b < pref.size(); ++b) d[b] |= pref[b];
    st.lo = 0;
    st.hi = L.blocks - 1;
    for (int p = 0; p < st.n; ++p) {
      const uint32_t m = masks_[static_cast<size_t>(st.at[static_cast<size_t>(p)].cell)];
      if (std::popcount(m) != 1) continue;
      const uint64_t* bits = L.Bits(p, std::countr_zero(m));
      for (int b = st.lo; b <= st.hi; ++b) d[b] &= bits[b];
    }
    for (const std::string& w : opt_.banned) {
      const int i = static_cast<int>(w.size()) == st.n ? L.Find(w) : -1;
      if (i >= 0) d[i / 64] &= ~(uint64_t{1} << (i % 64));
    }
    Recount(s);
  }
}

// Takes word v from the candidates of every fillable slot of length m, before the search.
void Search::DropEverywhere(int m, int v) {
  const uint64_t bit = uint64_t{1} << (v % 64);
  for (int u : byLength_[static_cast<size_t>(m)]) {
    uint64_t& block = Dom(u)[v / 64];
    if (!(block & bit)) continue;
    block &= ~bit;
    --S(u).size;
  }
}

// A word the setter wrote in full is not used again, nor (by the stem rule) its kin: its
// inflections, the entries of kMinInnerEntry letters or more inside it, those it stands in.
void Search::KeepGivenApart() {
  for (size_t s = 0; s < slots_.size(); ++s) {
    if (!slots_[s].given) continue;
    const std::string word = SlotText(grid_, geometry_[s]);
    const int n = static_cast<int>(word.size());
    const std::vector<std::string> own = StemsOf(word);
    // sameStem: drop it only if its stems meet the given word's.
    auto drop = [&](const std::string& other, bool sameStem) {
      const int m = static_cast<int>(other.size());
      if (m > kMaxWordLength || byLength_[static_cast<size_t>(m)].empty()) return;
      const LengthList& M = index_.List(m);
      const int v = M.Find(other);
      if (v < 0) return;
      if (sameStem) {
        const auto stems = StemsOf(other, M.plural[static_cast<size_t>(v)] != 0);
        if (std::none_of(stems.begin(), stems.end(), [&](const std::string& k) {
              return std::find(own.begin(), own.end(), k) != own.end();
            }))
          return;
      }
      DropEverywhere(m, v);
    };
    drop(word, false);
    if (opt_.allowStems) continue;
    for (const std::string& stem : own)
      for (const std::string& form : FormsOf(stem)) drop(form, true);
    for (int m = kMinInnerEntry; m < n; ++m)
      for (int at = 0; at + m <= n; ++at)
        drop(word.substr(static_cast<size_t>(at), static_cast<size_t>(m)), false);
    if (n < kMinInnerEntry) continue;
    for (int m = n + 1; m <= kMaxWordLength; ++m) {
      const auto& slots = byLength_[static_cast<size_t>(m)];
      if (slots.empty()) continue;
      const LengthList& M = index_.List(m);
      for (int w = 0; w < M.count; ++w) {
        const uint8_t* letters = &M.letters[static_cast<size_t>(w) * m];
        for (int at = 0; at + n <= m; ++at) {
          int p = 0;
          while (p < n && letters[at + p] == word[static_cast<size_t>(p)] - 'A') ++p;
          if (p == n) {
            DropEverywhere(m, w);
            break;
          }
        }
      }
    }
  }
  for (int u : fillable_) Recount(u);
}

bool Search::Prepare(FillResult& r) {
  if (!BuildSlots(r)) return false;
  InitialDomains();
  KeepGivenApart();
  initial_ = doms_;
  queued_.assign(slots_.size(), 0);
  for (int s : fillable_) {
    if (S(s).size == 0) {
      r.slot = s;
      r.reason = Explain(s, false, &r.brief);
      return false;
    }
    Enqueue(s);
  }
  if (!Propagate()) {
    r.slot = lastFailed_;
    r.reason = Explain(lastFailed_, false, &r.brief);
    return false;
  }
  return true;
}

// The words of the slot's pattern at the minimum, before any crossing is looked at.
int Search::Fitting(int s) const {
  const SlotState& st = slots_[static_cast<size_t>(s)];
  return CountBits(initial_.data() + st.domOffset, 0, st.list->blocks - 1);
}

// The open crossings that rule the most of the slot's words out on their own, most first; when
// none does alone, those that failed most.
std::vector<std::string> Search::Blamed(int s) {
  const SlotState& st = S(s);
  const LengthList& L = *st.list;
  std::vector<std::pair<double, int>> ranked;  // (words ruled out or weight, position)
  for (int p = 0; p < st.n; ++p) {
    const Crossing& x = st.at[static_cast<size_t>(p)];
    if (x.other < 0 || S(x.other).given) continue;
    const SlotState& t = S(x.other);
    uint32_t letters = 0;
    for (int b = 0; b < t.list->blocks; ++b)
      for (uint64_t bits = initial_[t.domOffset + b]; bits; bits &= bits - 1)
        letters |= 1u << t.list->Letter(b * 64 + std::countr_zero(bits), x.otherPos);
    int out = 0;
    for (int b = 0; b < L.blocks; ++b)
      for (uint64_t bits = initial_[st.domOffset + b]; bits; bits &= bits - 1)
        out += !(letters >> L.Letter(b * 64 + std::countr_zero(bits), p) & 1);
    ranked.push_back({out > 0 ? 1e9 + out : weights_[static_cast<size_t>(x.cell)], x.other});
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](auto& a, auto& b) { return a.first > b.first; });
  const bool any = !ranked.empty() && ranked.front().first >= 1e9;
  std::vector<std::string> names;
  for (const auto& [key, other] : ranked) {
    if (static_cast<int>(names.size()) == kReasonCrossings || (any && key < 1e9)) break;
    names.push_back(SlotName(geometry_[static_cast<size_t>(other)]));
  }
  return names;
}

std::string Search::Explain(int s, bool proved, std::string* brief) {
  const Slot& g = geometry_[static_cast<size_t>(s)];
  const int fitting = Fitting(s);
  if (fitting == 0) return SlotName(g) + " has no word";
  std::vector<std::string> names = Blamed(s);
  if (proved) names.push_back("the rest of the grid");
  if (names.empty()) names.push_back("the other entries");
  std::string list;
  for (size_t i = 0; i < names.size(); ++i)
    list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  if (brief)
    *brief = SlotName(g) +
             (fitting == 1 ? ": its word agrees with no fill of " : ": no word agrees with ") +
             list;
  return SlotName(g) + ": " + std::to_string(fitting) +
         (fitting == 1 ? " word fits " : " words fit ") + SlotText(grid_, g) +
         (fitting == 1 ? ", it agrees with no fill of " : ", none agrees with ") + list;
}

void Search::SaveDomain(int s) {
  if (!changed_.empty()) changed_[static_cast<size_t>(s)] = ++changes_;
  SlotState& st = S(s);
  const int id = LevelId();
  if (id == 0 || st.stamp == id) return;
  trail_.push_back({TrailEntry::Domain, s, st.lo, st.hi, st.size, st.stamp, saved_.size()});
  const uint64_t* d = Dom(s);
  saved_.insert(saved_.end(), d + st.lo, d + st.hi + 1);
  st.stamp = id;
}

void Search::SetMask(int cell, uint32_t m) {
  if (LevelId() != 0)
    trail_.push_back(
        {TrailEntry::Mask, cell, static_cast<int>(masks_[static_cast<size_t>(cell)]), 0, 0, 0, 0});
  masks_[static_cast<size_t>(cell)] = m;
}

void Search::Trim(int s) {
  SlotState& st = S(s);
  const uint64_t* d = Dom(s);
  while (st.lo <= st.hi && d[st.lo] == 0) ++st.lo;
  while (st.hi >= st.lo && d[st.hi] == 0) --st.hi;
}

void Search::Recount(int s) {
  Trim(s);
  SlotState& st = S(s);
  st.size = CountBits(Dom(s), st.lo, st.hi);
}

// The letters at position p of the slot's candidates (all of them lie within "within").
uint32_t Search::Support(int s, int p, uint32_t within) {
  SlotState& st = S(s);
  const LengthList& L = *st.list;
  const uint64_t* d = Dom(s);
  const int range = st.hi - st.lo + 1;
  uint32_t found = 0;
  if (st.size <= kSparseFactor * range) {
    for (int b = st.lo; b <= st.hi; ++b)
      for (uint64_t bits = d[b]; bits; bits &= bits - 1) {
        found |= 1u << L.Letter(b * 64 + std::countr_zero(bits), p);
        if (found == within) return found;
      }
    return found;
  }
  return LettersIn(d, L.Bits(p, 0), static_cast<size_t>(L.blocks), within, st.lo, st.hi);
}

// Keeps the candidates whose letter at q is in keep (removed: the letters that went). True
// when the candidates changed.
bool Search::Restrict(int t, int q, uint32_t keep, uint32_t removed) {
  SlotState& st = S(t);
  const LengthList& L = *st.list;
  SaveDomain(t);
  uint64_t* d = Dom(t);
  const int before = st.size;
  const int range = st.hi - st.lo + 1;
  // The rows to read are those of the fewer letters, kept or removed.
  const bool byRemoved = std::popcount(removed) <= std::popcount(keep);
  const uint32_t rowLetters = byRemoved ? removed : keep;
  if (st.size * kRowsPerWord <= range * std::popcount(rowLetters)) {
    for (int b = st.lo; b <= st.hi; ++b)
      for (uint64_t bits = d[b]; bits; bits &= bits - 1) {
        const int bit = std::countr_zero(bits);
        if (!(keep >> L.Letter(b * 64 + bit, q) & 1)) d[b] &= ~(uint64_t{1} << bit);
      }
    Recount(t);
  } else {
    const uint64_t* rows[kLetters];
    int k = 0;
    for (uint32_t m = rowLetters; m; m &= m - 1) rows[k++] = L.Bits(q, std::countr_zero(m));
    st.size = KeepRows(d, rows, k, byRemoved, st.lo, st.hi);
    Trim(t);
  }
  return st.size != before;
}

void Search::Enqueue(int s) {
  if (queued_[static_cast<size_t>(s)]) return;
  queued_[static_cast<size_t>(s)] = 1;
  queue_.push_back(s);
}

void Search::ClearQueue() {
  for (size_t i = queueHead_; i < queue_.size(); ++i) queued_[static_cast<size_t>(queue_[i])] = 0;
  queue_.clear();
  queueHead_ = 0;
}

void Search::Failed(int s, int cell) {
  lastFailed_ = s;
  S(s).failures += 1;
  if (cell >= 0) weights_[static_cast<size_t>(cell)] += 1;
  ClearQueue();
}

// The first candidate (the only one, when the slot is decided).
int Search::OnlyWord(int s) {
  const uint64_t* d = Dom(s);
  int b = S(s).lo;
  while (d[b] == 0) ++b;  // a removed word may have left the first block empty
  return b * 64 + std::countr_zero(d[b]);
}

bool Search::Propagate() {
  for (;;) {
    if (!PropagateArcs()) return false;
    if (!pairsOn_ || pairs_.empty()) return true;
    const int r = RevisePairs();
    if (r < 0) return false;
    if (r == 0) return true;
  }
}

bool Search::PropagateArcs() {
  while (queueHead_ < queue_.size()) {
    const int s = queue_[queueHead_++];
    queued_[static_cast<size_t>(s)] = 0;
    SlotState& st = S(s);
    if (st.size == 1 && !st.decided && !Decide(s)) return false;
    for (int p = 0; p < st.n; ++p) {
      const Crossing& x = st.at[static_cast<size_t>(p)];
      if (x.other < 0) continue;
      const uint32_t old = masks_[static_cast<size_t>(x.cell)];
      const uint32_t sup = Support(s, p, old);
      if (sup == old) continue;
      SetMask(x.cell, sup);
      if (!Restrict(x.other, x.otherPos, sup, old & ~sup)) continue;
      if (S(x.other).size == 0) {
        Failed(x.other, x.cell);
        return false;
      }
      Enqueue(x.other);
    }
  }
  ClearQueue();
  return true;
}

// Takes word w from slot u's candidates; false when none is left.
bool Search::RemoveWord(int u, int w) {
  uint64_t* d = Dom(u);
  const uint64_t bit = uint64_t{1} << (w % 64);
  if (!(d[w / 64] & bit)) return true;
  SaveDomain(u);
  d[w / 64] &= ~bit;
  if (--S(u).size == 0) {
    Failed(u, -1);
    return false;
  }
  Enqueue(u);
  return true;
}

// A slot down to one word: no word twice, so the others of its length lose it, and by the
// stem rule its kin go too.
bool Search::Decide(int s) {
  if (LevelId() != 0) trail_.push_back({TrailEntry::Decided, s, 0, 0, 0, 0, 0});
  S(s).decided = true;
  const int w = OnlyWord(s);
  for (int u : sameLength_[static_cast<size_t>(s)])
    if (!RemoveWord(u, w)) return false;
  return opt_.allowStems || KeepKinApart(s, w);
}

// The words of w's stems, and the entries of kMinInnerEntry letters or more inside it, leave
// the other slots.
// The words (length, index) that may not stand beside word w of length n by the stem rule:
// those of its stems (found by their forms, each checked to have that stem) and the entries of
// kMinInnerEntry letters or more inside it. Worked out once per word.
const std::vector<std::pair<int, int>>& Search::KinOf(int n, int w) {
  auto [it, fresh] = kin_.try_emplace(static_cast<uint64_t>(n) << 32 | static_cast<uint32_t>(w));
  if (!fresh) return it->second;
  std::vector<std::pair<int, int>>& kin = it->second;
  const LengthList& L = index_.List(n);
  const std::string word = L.Word(w);
  for (const std::string& stem : StemsOf(word, L.plural[static_cast<size_t>(w)] != 0))
    for (const std::string& form : FormsOf(stem)) {
      const int m = static_cast<int>(form.size());
      if (m > kMaxWordLength || byLength_[static_cast<size_t>(m)].empty() || form == word) continue;
      const LengthList& M = index_.List(m);
      const int v = M.Find(form);
      if (v < 0) continue;
      const auto stems = StemsOf(form, M.plural[static_cast<size_t>(v)] != 0);
      if (std::find(stems.begin(), stems.end(), stem) != stems.end()) kin.emplace_back(m, v);
    }
  for (int m = kMinInnerEntry; m < n; ++m) {
    if (byLength_[static_cast<size_t>(m)].empty()) continue;
    const LengthList& M = index_.List(m);
    for (int at = 0; at + m <= n; ++at) {
      const int v =
          M.Find(std::string_view(word).substr(static_cast<size_t>(at), static_cast<size_t>(m)));
      if (v >= 0) kin.emplace_back(m, v);
    }
  }
  return kin;
}

// The kin of w leave the other slots.
bool Search::KeepKinApart(int s, int w) {
  for (const auto& [m, v] : KinOf(S(s).n, w))
    for (int u : byLength_[static_cast<size_t>(m)])
      if (u != s && !RemoveWord(u, v)) return false;
  return true;
}

void Search::UndoTo(size_t mark) {
  ClearQueue();
  while (trail_.size() > mark) {
    const TrailEntry& e = trail_.back();
    switch (e.kind) {
      case TrailEntry::Domain: {
        SlotState& st = S(e.id);
        uint64_t* d = Dom(e.id);
        std::copy(saved_.begin() + static_cast<std::ptrdiff_t>(e.off), saved_.end(), d + e.a);
        saved_.resize(e.off);
        st.lo = e.a;
        st.hi = e.b;
        st.size = e.c;
        st.stamp = e.d;
        if (!changed_.empty()) changed_[static_cast<size_t>(e.id)] = ++changes_;
        break;
      }
      case TrailEntry::Mask:
        masks_[static_cast<size_t>(e.id)] = static_cast<uint32_t>(e.a);
        break;
      case TrailEntry::Decided:
        S(e.id).decided = false;
        break;
    }
    trail_.pop_back();
  }
}

// Fewest candidates for the weight of the crossings still open, and for its length.
int Search::ChooseSlot() {
  int best = -1;
  double bestKey = 0;
  for (int s : fillable_) {
    const SlotState& st = S(s);
    if (st.size <= 1) continue;
    double w = st.failures * 0.5;
    for (const Crossing& x : st.at)
      if (x.other >= 0 && S(x.other).size > 1) w += weights_[static_cast<size_t>(x.cell)];
    if (w <= 0) w = 0.25;
    const double key = st.size / (w * st.reach) * (1.0 + 0.05 * rng_.Uniform());
    if (best < 0 || key < bestKey) {
      best = s;
      bestKey = key;
    }
  }
  return best;
}

// The candidate with the best score and the most words left in its open crossings.
int Search::ChooseWord(int s) {
  SlotState& st = S(s);
  const LengthList& L = *st.list;
  counts_.assign(static_cast<size_t>(st.n) * kLetters, 0.0);
  std::vector<int> open;
  for (int p = 0; p < st.n; ++p) {
    const Crossing& x = st.at[static_cast<size_t>(p)];
    if (x.other < 0 || S(x.other).size <= 1) continue;
    open.push_back(p);
    const SlotState& t = S(x.other);
    const LengthList& T = *t.list;
    const uint64_t* d = Dom(x.other);
    double* c = &counts_[static_cast<size_t>(p) * kLetters];
    if (t.size <= kSparseFactor * (t.hi - t.lo + 1)) {
      for (int b = t.lo; b <= t.hi; ++b)
        for (uint64_t bits = d[b]; bits; bits &= bits - 1)
          c[T.Letter(b * 64 + std::countr_zero(bits), x.otherPos)] += 1;
    } else {
      for (uint32_t m = masks_[static_cast<size_t>(x.cell)]; m; m &= m - 1) {
        const int letter = std::countr_zero(m);
        c[letter] = CountCommon(d, T.Bits(x.otherPos, letter), t.lo, t.hi);
      }
    }
    for (int l = 0; l < kLetters; ++l) c[l] = c[l] > 0 ? std::log2(c[l]) : -1e9;
  }
  const uint64_t* d = Dom(s);
  int best = -1, seen = 0;
  double bestKey = 0;
  // Preferred words come before any other, whatever their score.
  const auto& pref = preferred_[static_cast<size_t>(st.n)];
  for (int pass = pref.empty() ? 1 : 0; pass < 2 && best < 0; ++pass)
    for (int b = st.lo; b <= st.hi && seen < kMaxCandidates; ++b)
      for (uint64_t bits = pass == 0 ? d[b] & pref[static_cast<size_t>(b)] : d[b];
           bits && seen < kMaxCandidates; bits &= bits - 1, ++seen) {
        const int w = b * 64 + std::countr_zero(bits);
        double key =
            opt_.scoreWeight * L.scores[static_cast<size_t>(w)] + kValueNoise * rng_.Uniform();
        for (int p : open) key += counts_[static_cast<size_t>(p) * kLetters + L.Letter(w, p)];
        if (best < 0 || key > bestKey) {
          best = w;
          bestKey = key;
        }
      }
  return best;
}

// Undoes the last choice and rules its word out, as often as that fails too. False when there
// is no choice left to undo: no (further) fill exists.
bool Search::Backtrack() {
  while (!levels_.empty()) {
    const Level lv = levels_.back();
    levels_.pop_back();
    UndoTo(lv.mark);
    SaveDomain(lv.slot);
    Dom(lv.slot)[lv.word / 64] &= ~(uint64_t{1} << (lv.word % 64));
    if (--S(lv.slot).size == 0) {
      Failed(lv.slot, -1);
      ++failures_;
      continue;
    }
    Enqueue(lv.slot);
    if (Propagate()) return true;
    ++failures_;
  }
  return false;
}

Grid Search::Solution() {
  Grid g = grid_;
  for (int s : fillable_) {
    const int w = OnlyWord(s);
    const Slot& geo = geometry_[static_cast<size_t>(s)];
    for (int p = 0; p < geo.length; ++p)
      g.cells[static_cast<size_t>(geo.cells[static_cast<size_t>(p)])] =
          static_cast<char>('A' + S(s).list->Letter(w, p));
  }
  return g;
}

void Search::Report() {
  if (!opt_.progress) return;
  Progress pr;
  pr.slots = static_cast<int>(fillable_.size());
  for (int s : fillable_) pr.slotsDecided += S(s).size == 1;
  pr.choices = choices_;
  pr.restarts = restarts_;
  pr.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
  opt_.progress(pr);
}

bool Search::Stop(FillResult& r) {
  const auto now = Clock::now();
  const double elapsed = std::chrono::duration<double>(now - start_).count();
  if (opt_.timeoutSeconds > 0 && elapsed >= opt_.timeoutSeconds) {
    r.status = FillStatus::TimedOut;
    r.reason = "time limit reached";
    return true;
  }
  if ((opt_.cancel && opt_.cancel()) || (race_ && race_->Beaten(failures_, raceIndex_))) {
    r.status = FillStatus::Cancelled;
    r.reason = "stopped";
    return true;
  }
  if (alone_ && failures_ >= opt_.aloneFailures) {
    auto alone = std::move(alone_);
    alone_ = nullptr;
    alone(elapsed);
  }
  if (std::chrono::duration<double>(now - lastProgress_).count() >= opt_.progressEverySeconds) {
    lastProgress_ = now;
    Report();
  }
  return false;
}

FillResult Search::Run() {
  FillResult r;
  pairsOn_ = opt_.pairFailures <= 0;
  start_ = lastProgress_ = Clock::now();
  auto finish = [&](FillResult& res) -> FillResult {
    res.choices = choices_;
    res.failures = failures_;
    res.restarts = restarts_;
    res.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    if (!res.fills.empty()) res.status = FillStatus::Filled;
    return std::move(res);
  };
  if (!Prepare(r)) {
    r.status = FillStatus::Impossible;
    return finish(r);
  }
  bool restarting = true;
  double runLimit = kFirstRunFailures;
  long runStart = 0;
  const int wanted = std::max(1, opt_.count);
  for (long step = 0;; ++step) {
    if ((step & 31) == 0 && Stop(r)) return finish(r);
    const int s = ChooseSlot();
    if (s < 0) {
      r.fills.push_back(Solution());
      if (static_cast<int>(r.fills.size()) >= wanted) return finish(r);
      // Further fills come from the same search tree, so none repeats.
      restarting = false;
      if (!Backtrack()) break;
      continue;
    }
    const int w = ChooseWord(s);
    ++choices_;
    levels_.push_back({s, w, trail_.size(), ++nextLevelId_});
    SaveDomain(s);
    uint64_t* d = Dom(s);
    std::fill(d + S(s).lo, d + S(s).hi + 1, 0);
    d[w / 64] = uint64_t{1} << (w % 64);
    S(s).lo = S(s).hi = w / 64;
    S(s).size = 1;
    Enqueue(s);
    if (Propagate()) continue;
    ++failures_;
    if (!pairsOn_ && failures_ >= opt_.pairFailures) pairsOn_ = true;
    if (!Backtrack()) break;
    if (restarting && failures_ - runStart >= static_cast<long>(runLimit)) {
      UndoTo(levels_.empty() ? trail_.size() : levels_.front().mark);
      levels_.clear();
      runStart = failures_;
      runLimit *= kRunGrowth;
      ++restarts_;
    }
  }
  r.status = FillStatus::Impossible;
  if (r.fills.empty()) {
    // Name the slot that failed most.
    int worst = -1;
    for (int s : fillable_)
      if (worst < 0 || S(s).failures > S(worst).failures) worst = s;
    r.slot = worst;
    r.reason = worst >= 0 ? Explain(worst, true, &r.brief) : "no fill exists";
  } else {
    r.reason = r.fills.size() == 1
                   ? "only 1 fill exists"
                   : "only " + std::to_string(r.fills.size()) + " different fills exist";
  }
  return finish(r);
}

SuggestResult Search::Suggest(int slot, int limit) {
  SuggestResult out;
  FillResult r;
  pairsOn_ = true;
  start_ = lastProgress_ = Clock::now();
  if (!Prepare(r)) {
    out.reason = r.reason;
    if (!initial_.empty() && slot >= 0 && slot < static_cast<int>(slots_.size()) &&
        !slots_[static_cast<size_t>(slot)].given)
      out.fitting = Fitting(slot);
    return out;
  }
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) {
    out.reason = "no such slot";
    return out;
  }
  if (S(slot).given) {
    out.reason = SlotName(geometry_[static_cast<size_t>(slot)]) + " is written in full";
    return out;
  }
  out.fitting = Fitting(slot);
  SlotState& st = S(slot);
  const LengthList& L = *st.list;
  std::vector<int> words;
  for (int b = st.lo; b <= st.hi; ++b)
    for (uint64_t bits = Dom(slot)[b]; bits; bits &= bits - 1)
      words.push_back(b * 64 + std::countr_zero(bits));
  // Preferred words first, then by score (the list's own order).
  const auto& pref = preferred_[static_cast<size_t>(st.n)];
  auto preferred = [&](int w) {
    return !pref.empty() && (pref[static_cast<size_t>(w / 64)] >> (w % 64) & 1);
  };
  std::stable_partition(words.begin(), words.end(), preferred);
  int lastScore = -1;
  for (int w : words) {
    const int score = L.scores[static_cast<size_t>(w)];
    if (limit > 0 && static_cast<int>(out.words.size()) >= limit && score != lastScore &&
        !preferred(w)) {
      out.complete = false;
      break;
    }
    levels_.push_back({slot, w, trail_.size(), ++nextLevelId_});
    SaveDomain(slot);
    uint64_t* d = Dom(slot);
    std::fill(d + st.lo, d + st.hi + 1, 0);
    d[w / 64] = uint64_t{1} << (w % 64);
    st.lo = st.hi = w / 64;
    st.size = 1;
    Enqueue(slot);
    if (Propagate()) {
      double choice = 0;
      for (const Crossing& x : st.at)
        if (x.other >= 0) choice += std::log2(static_cast<double>(S(x.other).size));
      out.words.push_back({L.Word(w), score, choice});
      lastScore = score;
    }
    UndoTo(levels_.back().mark);
    levels_.pop_back();
  }
  std::stable_sort(
      out.words.begin(), out.words.end(), [&](const Suggestion& a, const Suggestion& b) {
        const bool pa = opt_.preferred.count(a.word) != 0, pb = opt_.preferred.count(b.word) != 0;
        if (pa != pb) return pa;
        if (a.score != b.score) return a.score > b.score;
        return a.choice > b.choice;
      });
  if (out.words.empty()) out.reason = Explain(slot, false);
  return out;
}

// One fill at the options' minimum, by options.searches searches side by side: the first with
// the caller's seed, callbacks and thread; the others, from other seeds, on threads of their own
// once the first has failed the options' aloneFailures times. That point is the same on any
// machine, so whether the others run at all does not hang on its speed either.
FillResult RaceFill(const Grid& grid, const WordIndex& index, const FillOptions& options) {
  const int searches = std::min(options.searches, kMaxSearches);
  if (searches <= 1 || options.count > 1) return Search(grid, index, options).Run();
  // A search that ended: it found a fill or showed there is none.
  auto ended = [](const FillResult& r) {
    return r.status == FillStatus::Filled || r.status == FillStatus::Impossible;
  };
  Race race;
  std::vector<std::thread> others;
  std::atomic<int> running{0};
  auto start = [&](double elapsed) {
    for (int k = 1; k < searches; ++k) {
      FillOptions o = options;
      o.seed = SearchSeed(options.seed, k);
      o.cancel = nullptr;
      o.progress = nullptr;
      o.tryingMinimum = nullptr;
      if (o.timeoutSeconds > 0) o.timeoutSeconds = std::max(0.001, o.timeoutSeconds - elapsed);
      running.fetch_add(1);
      try {
        others.emplace_back([&grid, &index, &race, &running, ended, o = std::move(o), k] {
          try {
            Search s(grid, index, o);
            s.JoinRace(&race, k, nullptr);
            FillResult r = s.Run();
            if (ended(r)) race.Offer(std::move(r), k);
          } catch (...) {
            // Out of memory, most likely: the other searches go on without this one.
          }
          running.fetch_sub(1);
        });
      } catch (const std::system_error&) {
        running.fetch_sub(1);  // no thread to be had: the searches so far go on
        break;
      }
    }
  };
  const auto begun = Clock::now();
  FillResult first;
  try {
    Search lead(grid, index, options);
    lead.JoinRace(&race, 0, start);
    first = lead.Run();
  } catch (...) {
    // The caller hears of it, as with one search; the others are stopped and waited for first.
    race.StopAll();
    for (std::thread& t : others) t.join();
    throw;
  }
  if (ended(first))
    race.Offer(first, 0);
  else if (first.status == FillStatus::Cancelled && !race.Beaten(first.failures, 0))
    race.StopAll();  // stopped by the caller, not by another search
  // The others end soon: each stops once it has failed more often than the winner.
  while (running.load() > 0) {
    if (options.cancel && options.cancel()) race.StopAll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (std::thread& t : others) t.join();
  std::optional<FillResult> won = race.Take();
  FillResult r = won ? std::move(*won) : std::move(first);
  r.seconds = std::chrono::duration<double>(Clock::now() - begun).count();
  return r;
}

// The highest multiple of 5 below the minimum at which a fill is found in the time given each,
// or -1. Going down from the top: a probe that runs out of time says nothing of the minimums
// below it, where more words make the grid easier.
int LowerMinimum(const Grid& grid, const WordIndex& index, const FillOptions& options) {
  FillOptions probe = options;
  probe.lowerMinimumSeconds = 0;
  probe.count = 1;
  probe.timeoutSeconds = options.lowerMinimumSeconds;
  probe.progress = nullptr;
  for (int minimum = (options.minScore - 1) / 5 * 5; minimum >= 0; minimum -= 5) {
    if (options.cancel && options.cancel()) break;
    if (options.tryingMinimum) options.tryingMinimum(minimum);
    probe.minScore = minimum;
    if (RaceFill(grid, index, probe).status == FillStatus::Filled) return minimum;
  }
  return -1;
}

}  // namespace

int DefaultSearches() {
#ifdef __linux__
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0)
    return std::clamp(CPU_COUNT(&cpus), 1, kMaxDefaultSearches);
#endif
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxDefaultSearches);
}

uint64_t SearchSeed(uint64_t seed, int k) {
  return seed + static_cast<uint64_t>(k) * 0x9E3779B97F4A7C15ull;
}

FillResult Fill(const Grid& grid, const WordIndex& index, const FillOptions& options) {
  FillResult r = RaceFill(grid, index, options);
  // Proved impossible, or out of time: a lower minimum may still fill.
  const bool failed =
      r.fills.empty() && ((r.status == FillStatus::TimedOut && options.lowerMinimumOnTimeout) ||
                          (r.status == FillStatus::Impossible && r.slot >= 0));
  if (failed && options.lowerMinimumSeconds > 0 && options.minScore > 0)
    r.fillsAtMinimum = LowerMinimum(grid, index, options);
  return r;
}

SuggestResult Suggest(const Grid& grid, const WordIndex& index, const FillOptions& options,
                      int slot, int limit) {
  Search search(grid, index, options);
  return search.Suggest(slot, limit);
}

std::string NoFillMessage(const FillResult& r) {
  std::string text = r.reason;
  if (r.fillsAtMinimum >= 0) text += "; fills at minimum " + std::to_string(r.fillsAtMinimum);
  return text;
}

}  // namespace gridel::fill
