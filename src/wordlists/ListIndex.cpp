#include "wordlists/ListIndex.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// xxHash from its header alone (Debian's libxxhash-dev): nothing to link, static or not.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace gridel {

// The file starts with this, in the byte order of the machine that wrote it (a cache, read
// back where it was made; another order fails the check of the magic and version).
struct IndexHeader {
  char magic[4];
  uint32_t version;
  uint32_t n;
  uint32_t blockLines;
  uint64_t size;
  int64_t mtimeNs;
  uint64_t inode;
  int64_t ctimeNs;
  uint64_t end;
  uint64_t blocks;
  uint64_t pathLength;
  uint64_t keptWords;   // words kept whole for the rare letters
  uint64_t hashed;      // words with the hash of their letters (every word, or none)
  uint64_t listHash;    // of the list's bytes before end
  uint64_t pagesHash;   // of the table of the pages' hashes
  uint64_t headerHash;  // of this header with headerHash 0
};

namespace {

constexpr char kMagic[4] = {'G', 'L', 'I', 'X'};
constexpr uint32_t kVersion = 5;
// The index checks itself in pages of this many bytes, from the end of its header.
constexpr size_t kPage = 4096;
// A letter at a position has its words kept when fewer than one word in this many has it.
constexpr uint64_t kRareShare = 256;
constexpr uint32_t kNotKept = UINT32_MAX;
// Ranges this close are read as one: a read call costs more than passing over the lines.
constexpr uint64_t kJoinGap = 512;

constexpr size_t Pad8(size_t n) {
  return (n + 7) & ~size_t{7};
}

size_t RowWords(uint64_t blocks) {
  return static_cast<size_t>((blocks + 63) / 64);
}

// Where the parts of a file with this header start: offsets, words, rows, the kept words' table
// and the kept words.
size_t OffsetsAt(const IndexHeader& h) {
  return sizeof(IndexHeader) + Pad8(h.pathLength);
}
size_t WordsAt(const IndexHeader& h) {
  return OffsetsAt(h) + Pad8(4 * h.blocks);
}
size_t RowsAt(const IndexHeader& h) {
  return WordsAt(h) + Pad8(h.blocks * h.n);
}

size_t BlockHashesAt(const IndexHeader& h) {
  return RowsAt(h) + 8 * RowWords(h.blocks) * h.n * ListIndex::kSlots;
}
size_t HashesAt(const IndexHeader& h) {
  return BlockHashesAt(h) + 8 * h.blocks;
}
size_t KeptAt(const IndexHeader& h) {
  return HashesAt(h) + Pad8(2 * h.hashed);
}
size_t KeptWordsAt(const IndexHeader& h) {
  return KeptAt(h) + 8 * static_cast<size_t>(h.n) * ListIndex::kSlots;
}

// Where the pages end (and the table of their hashes starts), and how many there are.
size_t BodyEnd(const IndexHeader& h) {
  return KeptWordsAt(h) + Pad8(h.keptWords * h.n);
}
size_t Pages(const IndexHeader& h) {
  return (BodyEnd(h) - sizeof(IndexHeader) + kPage - 1) / kPage;
}

// Byte size of a file with this header; 0 if it makes no sense.
size_t FileSize(const IndexHeader& h) {
  if (h.n < 1 || h.n > 64 || h.blocks > (uint64_t{1} << 40) || h.pathLength > 4096 ||
      h.keptWords >= kNotKept || h.hashed > h.blocks * ListIndex::kBlockLines ||
      (h.hashed != 0 && h.hashed + ListIndex::kBlockLines <= h.blocks * ListIndex::kBlockLines))
    return 0;
  return BodyEnd(h) + 8 * Pages(h);
}

uint64_t HeaderHash(IndexHeader h) {
  h.headerHash = 0;
  return XXH3_64bits(&h, sizeof h);
}

// The hashes of the pages of bytes [sizeof(IndexHeader), end) of a file.
std::vector<uint64_t> PageHashes(std::string_view file, size_t end) {
  std::vector<uint64_t> pages;
  for (size_t at = sizeof(IndexHeader); at < end; at += kPage)
    pages.push_back(XXH3_64bits(file.data() + at, std::min(kPage, end - at)));
  return pages;
}

uint64_t Fnv1a(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Whether a block's 64 hashes hold this one.
bool HasHash(const uint16_t* hashes, uint16_t target) {
  static_assert(ListIndex::kBlockLines == 64);
#if defined(__SSE2__)
  const __m128i t = _mm_set1_epi16(static_cast<short>(target));
  __m128i any = _mm_setzero_si128();
  for (int i = 0; i < 64; i += 8)
    any = _mm_or_si128(
        any, _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(hashes + i)), t));
  return _mm_movemask_epi8(any) != 0;
#else
  bool any = false;
  for (int i = 0; i < 64; ++i) any |= hashes[i] == target;
  return any;
#endif
}

}  // namespace

uint16_t LettersHash(std::string_view letters) {
  // A sum of one random number per letter is the same for every order of the letters.
  static const auto kValues = [] {
    std::array<uint64_t, 256> v{};
    uint64_t x = 0x9E3779B97F4A7C15ull;
    for (auto& e : v) {
      x += 0x9E3779B97F4A7C15ull;
      uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      e = z ^ (z >> 31);
    }
    return v;
  }();
  uint64_t sum = 0;
  for (unsigned char c : letters) sum += kValues[c & 95u];
  return static_cast<uint16_t>(sum >> 48);
}

ListStamp ListStamp::Of(const struct stat& st) {
  ListStamp s;
  s.size = static_cast<uint64_t>(st.st_size);
  s.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.inode = static_cast<uint64_t>(st.st_ino);
  s.ctimeNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return s;
}

// The builder's hash states: the whole list's, the block's being read, and the page of the
// file being written.
struct ListIndex::Builder::Hashing {
  using State = std::unique_ptr<XXH3_state_t, decltype(&::XXH3_freeState)>;
  static State NewState() {
    State s(XXH3_createState(), XXH3_freeState);
    if (!s) throw std::bad_alloc();
    XXH3_64bits_reset(s.get());
    return s;
  }
  State list = NewState(), block = NewState();
  uint64_t nextBlock = 0;  // the block whose start the bytes reach next
  uint64_t listHash = 0;
  uint64_t written = 0;  // bytes put after the header's room
  std::string page;      // the page being written
  std::vector<uint64_t> pages;
};

ListIndex::Builder::Builder(int n)
    : n_(n),
      word_(static_cast<size_t>(n), ' '),
      rows_(static_cast<size_t>(n) * kSlots),
      counts_(static_cast<size_t>(n) * kSlots),
      hashing_(std::make_unique<Hashing>()) {}

ListIndex::Builder::~Builder() = default;

void ListIndex::Builder::AddBytes(std::string_view bytes) {
  Hashing& h = *hashing_;
  XXH3_64bits_update(h.list.get(), bytes.data(), bytes.size());
  for (;;) {
    const uint64_t next = h.nextBlock < offsets_.size() ? offsets_[h.nextBlock] : UINT64_MAX;
    if (next < bytesHashed_) {
      bytesFit_ = false;  // a block started in bytes given before its line
      return;
    }
    const size_t take = static_cast<size_t>(std::min<uint64_t>(bytes.size(), next - bytesHashed_));
    if (h.nextBlock > 0) XXH3_64bits_update(h.block.get(), bytes.data(), take);
    bytes.remove_prefix(take);
    bytesHashed_ += take;
    if (bytesHashed_ != next) return;
    // Block nextBlock starts here: the one before it ends.
    if (h.nextBlock > 0) blockHashes_.push_back(XXH3_64bits_digest(h.block.get()));
    XXH3_64bits_reset(h.block.get());
    ++h.nextBlock;
  }
}

void ListIndex::Builder::Reserve(uint64_t listBytes) {
  // A line is two bytes at least.
  const uint64_t blocks = listBytes / (2 * kBlockLines) + 1;
  offsets_.reserve(blocks);
  words_.reserve(blocks * static_cast<uint64_t>(n_));
  for (auto& row : rows_) row.reserve(RowWords(blocks));
}

int ListIndex::Builder::Overlay(std::string_view line, bool& started) {
  const size_t n = static_cast<size_t>(n_);
  // As the scan engine takes them: a longer line is its last n characters, and lines before
  // the first complete one belong to no word.
  if (line.size() > n) line.remove_prefix(line.size() - n);
  if (line.size() == n) started = true;
  if (!started || line.empty()) return -1;
  const size_t from = n - line.size();
  std::memcpy(word_.data() + from, line.data(), line.size());
  return static_cast<int>(from);
}

bool ListIndex::Builder::Rare(size_t pair) const {
  return counts_[pair] * kRareShare < lines_;
}

void ListIndex::Builder::Add(std::string_view line, uint64_t offset) {
  const size_t n = static_cast<size_t>(n_);
  const int from = Overlay(line, started_);
  if (from < 0) return;
  size_t changed = static_cast<size_t>(from);
  if (lines_++ % kBlockLines == 0) {
    ++blocks_;
    offsets_.push_back(offset);
    words_ += word_;
    changed = 0;  // the first word of a block sets every position
    if (offsets_.size() % 64 == 1)
      for (auto& row : rows_) row.push_back(0);
  }
  const size_t block = offsets_.size() - 1;
  const uint64_t bit = uint64_t{1} << (block % 64);
  for (size_t p = changed; p < n; ++p) {
    const unsigned f = static_cast<unsigned char>(word_[p]) & 95u;
    if (f >= 64) rows_[p * kSlots + (f - 64)][block / 64] |= bit;
  }
  for (size_t p = 0; p < n; ++p) {
    const unsigned f = static_cast<unsigned char>(word_[p]) & 95u;
    if (f >= 64) ++counts_[p * kSlots + (f - 64)];
  }
}

void ListIndex::Builder::AddAgain(std::string_view line) {
  if (Overlay(line, startedAgain_) < 0) return;
  ++linesAgain_;
  hashes_.push_back(LettersHash(word_));
  if (rare_.empty()) {
    rare_.resize(counts_.size());
    for (size_t pair = 0; pair < counts_.size(); ++pair)
      if (Rare(pair)) rare_[pair].reserve(counts_[pair] * word_.size());
  }
  for (size_t p = 0; p < word_.size(); ++p) {
    const unsigned f = static_cast<unsigned char>(word_[p]) & 95u;
    const size_t pair = p * kSlots + (f - 64);
    if (f >= 64 && Rare(pair)) rare_[pair] += word_;
  }
}

bool ListIndex::Builder::Kept() const {
  return !rare_.empty() && linesAgain_ == lines_;
}

std::string ListIndex::Builder::Header(const ListStamp& stamp, const std::string& path,
                                       uint64_t end) const {
  IndexHeader h{};
  std::memcpy(h.magic, kMagic, 4);
  h.version = kVersion;
  h.n = static_cast<uint32_t>(n_);
  h.blockLines = kBlockLines;
  h.size = stamp.size;
  h.mtimeNs = stamp.mtimeNs;
  h.inode = stamp.inode;
  h.ctimeNs = stamp.ctimeNs;
  h.end = end;
  h.blocks = blocks_;
  h.pathLength = path.size();
  if (Kept()) {
    for (const std::string& words : rare_) h.keptWords += words.size() / word_.size();
    h.hashed = linesAgain_;
  }
  // A second pass that saw other lines than the first (the list changed) has written hashes
  // that fit no block; bytes that were not all hashed, or not after their lines, check none.
  if (linesAgain_ != 0 && linesAgain_ != lines_) return {};
  if (!bytesFit_ || bytesHashed_ != end || blocksHashed_ != blocks_) return {};
  // Offsets are 32-bit: a list of 4 GiB or more is not indexed.
  if (end > UINT32_MAX || h.keptWords >= kNotKept || FileSize(h) == 0) return {};
  // Every part must have been put, and the pages' table after them.
  const Hashing& hashing = *hashing_;
  if (sizeof h + hashing.written != BodyEnd(h) || hashing.pages.size() != Pages(h)) return {};
  h.listHash = hashing.listHash;
  h.pagesHash = XXH3_64bits(hashing.pages.data(), 8 * hashing.pages.size());
  h.headerHash = HeaderHash(h);
  return std::string(reinterpret_cast<const char*>(&h), sizeof h);
}

bool ListIndex::Builder::Emit(const IndexSink& put, const void* p, size_t size) {
  Hashing& h = *hashing_;
  std::string_view bytes(static_cast<const char*>(p), size);
  h.written += size;
  while (!bytes.empty()) {
    const size_t take = std::min(bytes.size(), kPage - h.page.size());
    h.page.append(bytes.data(), take);
    bytes.remove_prefix(take);
    if (h.page.size() == kPage) {
      h.pages.push_back(XXH3_64bits(h.page.data(), kPage));
      h.page.clear();
    }
  }
  return put(std::string_view(static_cast<const char*>(p), size));
}

bool ListIndex::Builder::EmitPad(const IndexSink& put, size_t size) {
  static constexpr char kZeros[8] = {};
  return Emit(put, kZeros, Pad8(size) - size);
}

bool ListIndex::Builder::WriteBlocks(const std::string& path, const IndexSink& put) {
  Hashing& hashing = *hashing_;
  // The last block ends with the bytes.
  if (blockHashes_.size() + 1 == blocks_ && hashing.nextBlock == blocks_)
    blockHashes_.push_back(XXH3_64bits_digest(hashing.block.get()));
  hashing.listHash = XXH3_64bits_digest(hashing.list.get());
  blocksHashed_ = blockHashes_.size();
  const IndexHeader placeholder{};
  bool ok =
      put(std::string_view(reinterpret_cast<const char*>(&placeholder), sizeof placeholder)) &&
      Emit(put, path.data(), path.size()) && EmitPad(put, path.size());
  uint32_t offsets[1024];
  for (size_t b = 0; ok && b < offsets_.size(); b += std::size(offsets)) {
    const size_t count = std::min(std::size(offsets), offsets_.size() - b);
    for (size_t i = 0; i < count; ++i) offsets[i] = static_cast<uint32_t>(offsets_[b + i]);
    ok = Emit(put, offsets, 4 * count);
  }
  ok = ok && EmitPad(put, 4 * offsets_.size()) && Emit(put, words_.data(), words_.size()) &&
       EmitPad(put, words_.size());
  for (const auto& row : rows_) ok = ok && Emit(put, row.data(), 8 * row.size());
  // A block without its hash (bytes not all given) gets 0; the header then refuses the index.
  std::vector<uint64_t> hashes(blockHashes_);
  hashes.resize(blocks_);
  return ok && Emit(put, hashes.data(), 8 * hashes.size());
}

void ListIndex::Builder::ReleaseBlocks() {
  std::vector<uint64_t>().swap(offsets_);
  std::string().swap(words_);
  std::vector<std::vector<uint64_t>>().swap(rows_);
  std::vector<uint64_t>().swap(blockHashes_);
}

bool ListIndex::Builder::WriteHashes(const IndexSink& put) {
  const bool ok = Emit(put, hashes_.data(), 2 * hashes_.size());
  hashes_.clear();
  return ok;
}

bool ListIndex::Builder::WriteKept(const IndexSink& put) {
  const bool kept = Kept();
  uint64_t first = 0;
  bool ok = WriteHashes(put) && EmitPad(put, 2 * (kept ? linesAgain_ : 0));
  for (size_t pair = 0; pair < counts_.size(); ++pair) {
    uint32_t entry[2] = {static_cast<uint32_t>(first), kNotKept};
    if (kept && Rare(pair)) {
      entry[1] = static_cast<uint32_t>(rare_[pair].size() / word_.size());
      first += entry[1];
    }
    ok = ok && Emit(put, entry, 8);
  }
  for (size_t pair = 0; kept && pair < counts_.size(); ++pair)
    if (Rare(pair)) ok = ok && Emit(put, rare_[pair].data(), rare_[pair].size());
  return ok && EmitPad(put, first * word_.size());
}

bool ListIndex::Builder::WriteSeal(const IndexSink& put) {
  Hashing& h = *hashing_;
  if (!h.page.empty()) h.pages.push_back(XXH3_64bits(h.page.data(), h.page.size()));
  h.page.clear();
  return put(std::string_view(reinterpret_cast<const char*>(h.pages.data()), 8 * h.pages.size()));
}

std::string ListIndex::Builder::Finish(const ListStamp& stamp, const std::string& path,
                                       uint64_t end) {
  std::string out;
  const IndexSink put = [&](std::string_view part) {
    out += part;
    return true;
  };
  WriteBlocks(path, put);
  WriteKept(put);
  WriteSeal(put);
  const std::string header = Header(stamp, path, end);
  if (header.empty()) return {};
  out.replace(0, header.size(), header);
  return out;
}

bool ListIndex::Attach(uint64_t size, int n, const ListStamp& stamp, const std::string& path) {
  IndexHeader h;
  if (size < sizeof h || !ReadRaw(0, &h, sizeof h)) return false;
  if (std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion ||
      HeaderHash(h) != h.headerHash || h.n != static_cast<uint32_t>(n) ||
      h.blockLines != kBlockLines || FileSize(h) != size || h.size != stamp.size ||
      h.mtimeNs != stamp.mtimeNs || h.inode != stamp.inode || h.ctimeNs != stamp.ctimeNs ||
      h.end > h.size || h.pathLength != path.size())
    return false;
  bodyEnd_ = BodyEnd(h);
  if (!ReadPageTable(bodyEnd_, Pages(h), h.pagesHash)) return false;
  std::string stored(path.size(), '\0');
  if (!ReadAt(sizeof h, stored.data(), stored.size()) || stored != path) return false;
  n_ = n;
  end_ = h.end;
  blocks_ = h.blocks;
  keptCount_ = h.keptWords;
  offsetsAt_ = OffsetsAt(h);
  wordsAt_ = WordsAt(h);
  rowsAt_ = RowsAt(h);
  blockHashesAt_ = BlockHashesAt(h);
  hashed_ = h.hashed;
  hashesAt_ = HashesAt(h);
  keptAt_ = KeptAt(h);
  keptWordsAt_ = KeptWordsAt(h);
  return true;
}

bool ListIndex::ReadPageTable(uint64_t at, uint64_t pages, uint64_t hash) {
  pages_.resize(pages);
  checked_.assign((pages + 63) / 64, 0);
  return ReadRaw(at, pages_.data(), 8 * pages_.size()) &&
         XXH3_64bits(pages_.data(), 8 * pages_.size()) == hash;
}

bool ListIndex::ReadAt(uint64_t at, void* to, size_t size) {
  constexpr uint64_t kBody = sizeof(IndexHeader);
  if (size == 0) return true;
  if (at < kBody || at > bodyEnd_ || size > bodyEnd_ - at) {
    damaged_ = true;
    return false;
  }
  const uint64_t first = (at - kBody) / kPage, last = (at + size - 1 - kBody) / kPage;
  bool checked = true;
  for (uint64_t p = first; p <= last && checked; ++p) checked = (checked_[p / 64] >> (p % 64)) & 1;
  if (checked && ReadRaw(at, to, size)) return true;
  // The whole pages, each checked against its hash.
  const uint64_t from = kBody + first * kPage,
                 until = std::min(kBody + (last + 1) * kPage, bodyEnd_);
  scratch_.resize(static_cast<size_t>(until - from));
  if (checked || !ReadRaw(from, scratch_.data(), scratch_.size())) {
    damaged_ = true;
    return false;
  }
  for (uint64_t p = first; p <= last; ++p) {
    const size_t begin = static_cast<size_t>((p - first) * kPage);
    const size_t length = std::min(kPage, scratch_.size() - begin);
    if (XXH3_64bits(scratch_.data() + begin, length) != pages_[p]) {
      damaged_ = true;
      return false;
    }
    checked_[p / 64] |= uint64_t{1} << (p % 64);
  }
  std::memcpy(to, scratch_.data() + (at - from), size);
  return true;
}

bool ListIndex::ReadRaw(uint64_t at, void* to, size_t size) const {
  if (fd_ < 0) {
    if (at > owned_.size() || size > owned_.size() - at) return false;
    std::memcpy(to, owned_.data() + at, size);
    return true;
  }
  auto* p = static_cast<char*>(to);
  while (size > 0) {
    const ssize_t got = ::pread(fd_, p, size, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // cut short since it was opened, or unreadable
    p += got;
    at += static_cast<uint64_t>(got);
    size -= static_cast<size_t>(got);
  }
  return true;
}

std::unique_ptr<ListIndex> ListIndex::FromBytes(std::string bytes, int n, const ListStamp& stamp,
                                                const std::string& path) {
  std::unique_ptr<ListIndex> index(new ListIndex);
  index->owned_ = std::move(bytes);
  if (!index->Attach(index->owned_.size(), n, stamp, path)) return nullptr;
  return index;
}

std::unique_ptr<ListIndex> ListIndex::Open(const std::filesystem::path& file, int n,
                                           const ListStamp& stamp, const std::string& path) {
  std::unique_ptr<ListIndex> index(new ListIndex);
  index->fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (index->fd_ < 0 || ::fstat(index->fd_, &st) != 0 || !S_ISREG(st.st_mode) ||
      !index->Attach(static_cast<uint64_t>(st.st_size), n, stamp, path))
    return nullptr;
  return index;
}

ListIndex::~ListIndex() {
  if (fd_ >= 0) ::close(fd_);
}

std::vector<ListRange> ListIndex::Ranges(const LetterClauses& clauses) {
  const std::vector<ListRange> whole = {{0, end_, {}}};
  const size_t words = RowWords(blocks_);
  const auto n = static_cast<size_t>(n_);
  // The blocks that can hold a word meeting every clause: per clause the rows of its letters
  // joined, the clauses met together. A letter beyond the folded codes is in no word, so it
  // adds no row.
  std::vector<uint64_t> keep(words, ~uint64_t{0}), any(words), row(words);
  if (words > 0 && blocks_ % 64 != 0) keep.back() = (uint64_t{1} << (blocks_ % 64)) - 1;
  const size_t allRows = 8 * words * n * kSlots;
  std::vector<uint64_t> rows;
  if (allRows <= RowsReadWhole()) {
    rows.resize(allRows / 8);
    if (!ReadAt(rowsAt_, rows.data(), allRows)) return whole;
  }
  for (const auto& clause : clauses) {
    std::fill(any.begin(), any.end(), 0);
    for (const FixedLetter& l : clause) {
      if (l.pos < 1 || l.pos > n_ || l.code < 64 || l.code >= 64 + kSlots) continue;
      const size_t at = words * (static_cast<size_t>(l.pos - 1) * kSlots + (l.code - 64));
      const uint64_t* bits = rows.data() + at;
      if (rows.empty()) {
        if (!ReadAt(rowsAt_ + 8 * at, row.data(), 8 * words)) return whole;
        bits = row.data();
      }
      for (size_t w = 0; w < words; ++w) any[w] |= bits[w];
    }
    for (size_t w = 0; w < words; ++w) keep[w] &= any[w];
  }
  return RangesOf(keep);
}

std::optional<std::vector<ListRange>> ListIndex::AnagramRanges(std::string_view letters) {
  if (hashed_ == 0 || letters.size() != static_cast<size_t>(n_)) return std::nullopt;
  const uint16_t target = LettersHash(letters);
  std::vector<uint64_t> keep(RowWords(blocks_));
  // Read a part at a time into a buffer left as it is between parts (16 KiB: a larger one
  // costs more to fault in than the reads it saves).
  constexpr size_t kChunk = 128 * kBlockLines;
  const auto hashes = std::make_unique_for_overwrite<uint16_t[]>(kChunk);
  for (uint64_t first = 0; first < hashed_; first += kChunk) {
    const size_t count = static_cast<size_t>(std::min<uint64_t>(kChunk, hashed_ - first));
    if (!ReadAt(hashesAt_ + 2 * first, hashes.get(), 2 * count)) return std::nullopt;
    // The last block's missing words match nothing.
    std::fill(hashes.get() + count,
              hashes.get() + (count + kBlockLines - 1) / kBlockLines * kBlockLines,
              static_cast<uint16_t>(~target));
    for (size_t b = 0; b < count; b += kBlockLines) {
      if (!HasHash(hashes.get() + b, target)) continue;
      const uint64_t block = (first + b) / kBlockLines;
      keep[block / 64] |= uint64_t{1} << (block % 64);
    }
  }
  return RangesOf(keep);
}

std::vector<ListRange> ListIndex::RangesOf(const std::vector<uint64_t>& keep) {
  const std::vector<ListRange> whole = {{0, end_, {}}};
  const size_t words = keep.size();
  const auto n = static_cast<size_t>(n_);
  // The offsets and first words of the kept blocks, read for a run of groups of 64 blocks at a
  // time (groups with few between them in one read).
  constexpr size_t kGroupGap = 4;
  std::vector<ListRange> ranges;
  std::vector<size_t> seedAt;  // where in read_ each range's first word lies
  std::vector<uint32_t> offsets;
  std::string firsts;
  read_.clear();
  for (size_t w = 0; w < words;) {
    if (keep[w] == 0) {
      ++w;
      continue;
    }
    size_t e = w + 1;
    for (size_t next = e; next < words && next - e <= kGroupGap; ++next)
      if (keep[next] != 0) e = next + 1;
    const uint64_t from = w * 64, to = std::min<uint64_t>(e * 64, blocks_);
    // The offset of the block after the last one too: where that block ends.
    const uint64_t offsetsTo = std::min<uint64_t>(to + 1, blocks_);
    offsets.resize(offsetsTo - from);
    firsts.resize((to - from) * n);
    if (!ReadAt(offsetsAt_ + 4 * from, offsets.data(), 4 * offsets.size()) ||
        !ReadAt(wordsAt_ + from * n, firsts.data(), firsts.size()))
      return whole;
    auto offsetOf = [&](uint64_t b) -> uint64_t { return offsets[b - from]; };
    auto blockEnd = [&](uint64_t b) { return b + 1 < blocks_ ? offsetOf(b + 1) : end_; };
    for (size_t g = w; g < e; ++g) {
      for (uint64_t bits = keep[g]; bits != 0; bits &= bits - 1) {
        const uint64_t b = g * 64 + static_cast<uint64_t>(__builtin_ctzll(bits));
        // Offsets are checked where they are used: a damaged index reads the whole list.
        if (offsetOf(b) >= end_ || blockEnd(b) > end_ || blockEnd(b) <= offsetOf(b) ||
            (!ranges.empty() && offsetOf(b) < ranges.back().end)) {
          damaged_ = true;
          return whole;
        }
        if (!ranges.empty() && ranges.back().end + kJoinGap >= offsetOf(b)) {
          // The next block, or one close by: one range goes on over the few lines between.
          ranges.back().end = blockEnd(b);
          ranges.back().lastBlock = b;
        } else {
          ranges.push_back({offsetOf(b), blockEnd(b), {}, b, b});
          seedAt.push_back(read_.size());
          read_.append(firsts, (b - from) * n, n);
        }
      }
    }
    w = e;
  }
  for (size_t r = 0; r < ranges.size(); ++r)
    ranges[r].seed = std::string_view(read_).substr(seedAt[r], n);
  return ranges;
}

size_t& ListIndex::RowsReadWhole() {
  static size_t bytes = 64 * 1024;
  return bytes;
}

std::optional<std::string_view> ListIndex::Words(const LetterClauses& clauses) {
  uint32_t fewest[2] = {0, kNotKept};
  const auto n = static_cast<size_t>(n_);
  for (const auto& clause : clauses) {
    if (clause.size() != 1) continue;
    const FixedLetter& l = clause[0];
    if (l.pos < 1 || l.pos > n_ || l.code < 64 || l.code >= 64 + kSlots) continue;
    const size_t pair = static_cast<size_t>(l.pos - 1) * kSlots + (l.code - 64);
    uint32_t entry[2];
    if (!ReadAt(keptAt_ + 8 * pair, entry, 8)) return std::nullopt;
    if (entry[1] == kNotKept) continue;
    // A damaged table leaves the search to the blocks.
    if (uint64_t{entry[0]} + entry[1] > keptCount_) return std::nullopt;
    if (fewest[1] == kNotKept || entry[1] < fewest[1]) std::memcpy(fewest, entry, 8);
  }
  if (fewest[1] == kNotKept) return std::nullopt;
  read_.resize(fewest[1] * n);
  if (!ReadAt(keptWordsAt_ + fewest[0] * n, read_.data(), read_.size())) return std::nullopt;
  return read_;
}

namespace {

// size bytes of the file open at fd from at; false when it has fewer.
bool ReadFile(int fd, uint64_t at, char* to, size_t size) {
  while (size > 0) {
    const ssize_t got = ::pread(fd, to, size, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    to += got;
    at += static_cast<uint64_t>(got);
    size -= static_cast<size_t>(got);
  }
  return true;
}

}  // namespace

bool ListIndex::ListMatches(int fd, const std::vector<ListRange>& ranges) {
  // One read of the list takes up to kRead bytes, on over gaps of up to kGap to the ranges
  // after; one read of the index the hashes and starts of up to kTable blocks. A search with
  // thousands of small ranges makes few calls so.
  constexpr uint64_t kRead = 256 * 1024, kGap = 16 * 1024, kTable = 1024;
  std::vector<uint64_t> hashes(kTable);
  std::vector<uint32_t> starts(kTable + 1);
  uint64_t tableFirst = 0, tableCount = 0;
  auto load = [&](uint64_t b) {
    tableFirst = b;
    tableCount = std::min(kTable, blocks_ - b);
    return ReadAt(blockHashesAt_ + 8 * b, hashes.data(), 8 * tableCount) &&
           ReadAt(offsetsAt_ + 4 * b, starts.data(), 4 * std::min(tableCount + 1, blocks_ - b));
  };
  std::string bytes;
  uint64_t held = 0;  // bytes holds the list from here
  for (size_t i = 0; i < ranges.size(); ++i) {
    const ListRange& r = ranges[i];
    if (r.firstBlock == ListRange::kNoBlock) continue;  // the whole list: nothing to trust
    if (r.lastBlock < r.firstBlock || r.lastBlock >= blocks_) return false;
    for (uint64_t b = r.firstBlock; b <= r.lastBlock; ++b) {
      if ((b < tableFirst || b >= tableFirst + tableCount) && !load(b)) return false;
      const size_t t = static_cast<size_t>(b - tableFirst);
      const uint64_t begin = starts[t], end = b == r.lastBlock ? r.end : starts[t + 1];
      if (end <= begin || (b == r.firstBlock && begin != r.begin)) return false;
      if (begin < held || end > held + bytes.size()) {
        uint64_t to = std::max(end, std::min(r.end, begin + kRead));
        for (size_t j = i + 1; to == r.end && j < ranges.size(); ++j) {
          if (ranges[j].begin < to || ranges[j].begin - to > kGap || ranges[j].end - begin > kRead)
            break;
          to = ranges[j].end;
        }
        held = begin;
        bytes.resize(static_cast<size_t>(to - begin));
        if (!ReadFile(fd, begin, bytes.data(), bytes.size())) return false;
      }
      if (XXH3_64bits(bytes.data() + (begin - held), end - begin) != hashes[t]) return false;
    }
  }
  return true;
}

int& ListIndex::SettleSeconds() {
  static int seconds = 2;
  return seconds;
}

std::string ListIndex::Resealed(std::string bytes) {
  IndexHeader h;
  if (bytes.size() < sizeof h) return bytes;
  std::memcpy(&h, bytes.data(), sizeof h);
  if (FileSize(h) != bytes.size()) return bytes;
  const std::vector<uint64_t> pages = PageHashes(bytes, BodyEnd(h));
  std::memcpy(bytes.data() + BodyEnd(h), pages.data(), 8 * pages.size());
  h.pagesHash = XXH3_64bits(pages.data(), 8 * pages.size());
  h.headerHash = HeaderHash(h);
  std::memcpy(bytes.data(), &h, sizeof h);
  return bytes;
}

std::optional<ListIndex::MadeFor> ListIndex::HeaderOf(std::string_view bytes) {
  IndexHeader h;
  if (bytes.size() < sizeof h) return std::nullopt;
  std::memcpy(&h, bytes.data(), sizeof h);
  if (FileSize(h) == 0 || h.pathLength > bytes.size() - sizeof h) return std::nullopt;
  return MadeFor{static_cast<int>(h.n), ListStamp{h.size, h.mtimeNs, h.inode, h.ctimeNs},
                 std::string(bytes.substr(sizeof h, h.pathLength))};
}

std::filesystem::path IndexCacheDir() {
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x == '/')
    return std::filesystem::path(x) / "gridel";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".cache" / "gridel";
  return {};
}

std::filesystem::path IndexFileFor(const std::filesystem::path& cacheDir,
                                   const std::string& listPath) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(listPath)));
  return cacheDir /
         (std::string(hash) + "-" + std::filesystem::path(listPath).filename().string() + ".idx");
}

IndexFileWriter::IndexFileWriter(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  static std::mt19937_64 rng{std::random_device{}()};
  tmp_ = file_.parent_path() / ("." + file_.filename().string() + std::to_string(rng() % 1000000));
  fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  ok_ = fd_ >= 0;
}

IndexFileWriter::~IndexFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !tmp_.empty()) ::unlink(tmp_.c_str());
}

bool IndexFileWriter::WriteAll(const char* p, size_t size, uint64_t at) {
  while (ok_ && size > 0) {
    const ssize_t w = ::pwrite(fd_, p, size, static_cast<off_t>(at));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      ok_ = false;
      break;
    }
    p += w;
    at += static_cast<uint64_t>(w);
    size -= static_cast<size_t>(w);
  }
  return ok_;
}

bool IndexFileWriter::Put(std::string_view part) {
  // Small parts are gathered into writes of 64 KiB.
  constexpr size_t kChunk = 64 * 1024;
  if (pending_.size() + part.size() > kChunk && !Flush()) return false;
  if (part.size() > kChunk) {
    WriteAll(part.data(), part.size(), size_);
    size_ += part.size();
    return ok_;
  }
  pending_ += part;
  return ok_;
}

bool IndexFileWriter::Flush() {
  WriteAll(pending_.data(), pending_.size(), size_);
  size_ += pending_.size();
  pending_.clear();
  return ok_;
}

bool IndexFileWriter::PutAt(uint64_t at, std::string_view part) {
  return Flush() && WriteAll(part.data(), part.size(), at);
}

bool IndexFileWriter::Commit() {
  if (!Flush()) return false;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || ::rename(tmp_.c_str(), file_.c_str()) != 0) return false;
  committed_ = true;
  return true;
}

bool WriteIndexFile(const std::filesystem::path& file, const std::string& bytes) {
  IndexFileWriter out(file);
  return out.Put(bytes) && out.Commit();
}

}  // namespace gridel
