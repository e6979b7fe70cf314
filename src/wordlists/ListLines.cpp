#include "wordlists/ListLines.h"

namespace gridel {

namespace {

// Reads of a large list from the command line: fewer calls than the screen's 16384 bytes.
constexpr size_t kBatchReadSize = 128 * 1024;
// Bytes between ranges that one read takes rather than making two.
constexpr uint64_t kReadGap = 4 * 1024;

}  // namespace

uint64_t& ListLines::IndexThreshold() {
  static uint64_t bytes = 64 * 1024;
  return bytes;
}

ListLines::ListLines(const ListSource& src, int n) : src_(src), n_(n) {}

ListLines::~ListLines() = default;

std::unique_ptr<ListIndex> BuildListIndex(Files& files, int n) {
  constexpr int ch = kListChannel;
  std::filesystem::path path;
  struct stat st {};
  const std::filesystem::path cache = IndexCacheDir();
  if (cache.empty() || !files.DiskInput(ch, path, st)) return nullptr;
  std::error_code ec;
  const std::string name = std::filesystem::absolute(path, ec).lexically_normal().string();
  ListIndex::Builder builder(n);
  builder.Reserve(static_cast<uint64_t>(st.st_size));
  // Where the list ends (its empty line, else the end of the file); false for a line far too
  // long for a word list.
  uint64_t end = static_cast<uint64_t>(st.st_size);
  const bool read = [&] {
    for (auto batch = files.ReadLines(ch); !batch.empty(); batch = files.ReadLines(ch)) {
      for (std::string_view line : batch) {
        const uint64_t at = files.OffsetOf(ch, line);
        if (at == UINT64_MAX) return false;
        if (line.empty()) {
          end = at;
          return true;
        }
        builder.Add(line, at);
      }
    }
    return true;
  }();
  if (!read) return nullptr;
  // The blocks' tables go to the file before the second pass, which needs only the counts.
  const auto file = IndexFileFor(cache, name);
  IndexFileWriter out(file);
  if (!builder.WriteBlocks(name, out.Sink())) return nullptr;
  builder.ReleaseBlocks();
  // Once more for the words of the rare letters, now that their counts are known.
  files.ReadRange(ch, 0, end);
  for (auto batch = files.ReadLines(ch); !batch.empty(); batch = files.ReadLines(ch)) {
    for (std::string_view line : batch) builder.AddAgain(line);
    if (!builder.WriteHashes(out.Sink())) return nullptr;
  }
  const std::string header = builder.Header(ListStamp::Of(st), name, end);
  if (header.empty() || !builder.WriteKept(out.Sink()) || !out.PutAt(0, header) || !out.Commit())
    return nullptr;
  return ListIndex::Open(file, n, ListStamp::Of(st), name);
}

void ListLines::Narrow(const LetterClauses& clauses, std::string_view anagramOf) {
  std::filesystem::path path;
  struct stat st {};
  Files& files = src_.files;
  if (!src_.narrow || !files.DiskInput(kListChannel, path, st)) return;
  files.SetReadSize(kListChannel, kBatchReadSize);
  // The list is mapped only once it is to be read: the index may leave nothing to read in it.
  const std::filesystem::path cache = IndexCacheDir();
  if (clauses.empty() || static_cast<uint64_t>(st.st_size) < IndexThreshold() || cache.empty()) {
    files.MapReads(kListChannel);
    return;
  }
  std::error_code ec;
  const std::string name = std::filesystem::absolute(path, ec).lexically_normal().string();
  index_ = ListIndex::Open(IndexFileFor(cache, name), n_, ListStamp::Of(st), name);
  if (!index_) {
    files.MapReads(kListChannel);
    index_ = BuildListIndex(files, n_);
    if (!index_) {
      files.ReadRange(kListChannel, 0, UINT64_MAX);  // read whole after all
      return;
    }
  }
  auto anagrams = anagramOf.empty() ? std::nullopt : index_->AnagramRanges(anagramOf);
  if (anagrams) {
    ranges_ = std::move(*anagrams);
  } else if (const auto words = index_->Words(clauses)) {
    fromKept_ = true;
    kept_ = *words;
    keptAt_ = 0;
    keptLines_.resize(kKeptBatch);
    return;
  } else {
    ranges_ = index_->Ranges(clauses);
  }
  range_ = 0;
  if (ranges_.empty()) {
    done_ = true;
    return;
  }
  files.MapReads(kListChannel);
  StartRange();
}

// A read for a range also takes the ranges after it while the bytes between them cost less
// than a read call of their own.
void ListLines::StartRange() {
  const ListRange& r = ranges_[range_];
  uint64_t readTo = r.end;
  for (size_t next = range_ + 1; next < ranges_.size(); ++next) {
    if (ranges_[next].begin - readTo > kReadGap || ranges_[next].end - r.begin > kBatchReadSize)
      break;
    readTo = ranges_[next].end;
  }
  src_.files.ReadRange(kListChannel, r.begin, r.end, readTo);
  rangeStart_ = true;
}

bool ListLines::NextRange() {
  if (!index_ || ++range_ >= ranges_.size()) return false;
  StartRange();
  return true;
}

// A first try with no call through the policy for the reads that go well, then the policy, and
// the retries under it when it says so.
std::span<std::string_view> ListLines::Read() {
  try {
    return src_.files.ReadLines(kListChannel);
  } catch (const DosError& e) {
    if (src_.errors.Failed(e, src_.Name(n_)) == ListRecovery::Skip) {
      done_ = true;
      return {};
    }
  }
  std::span<std::string_view> batch;
  if (!RunUnder(src_, n_, [&] { batch = src_.files.ReadLines(kListChannel); })) done_ = true;
  return batch;
}

// The kept words as lines of the list would give them: the first whole, each next one the part
// that differs from the word before (the whole word where the first letter changes).
std::span<std::string_view> ListLines::NextKept() {
  const auto n = static_cast<size_t>(n_);
  size_t count = 0;
  for (; count < kKeptBatch && keptAt_ + n <= kept_.size(); ++count, keptAt_ += n) {
    const char* word = kept_.data() + keptAt_;
    size_t shared = 0;
    if (keptAt_ > 0)
      for (const char* before = word - n; shared + 1 < n && word[shared] == before[shared];)
        ++shared;
    keptLines_[count] = std::string_view(word + shared, n - shared);
  }
  if (count == 0) done_ = true;
  return {keptLines_.data(), count};
}

std::span<std::string_view> ListLines::Next() {
  if (fromKept_) return done_ ? std::span<std::string_view>() : NextKept();
  while (!done_) {
    std::span<std::string_view> batch = Read();
    if (!batch.empty()) {
      if (rangeStart_ && !ranges_[range_].seed.empty())
        batch[0] = ranges_[range_].seed;  // the block's first word, whole
      rangeStart_ = false;
      return batch;
    }
    if (done_ || !NextRange()) break;
  }
  done_ = true;
  return {};
}

}  // namespace gridel
