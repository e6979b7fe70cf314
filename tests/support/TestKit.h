#pragma once
// Shared test fixtures: a fresh Globals on a temporary working directory and vocabulary
// directory, keys from a script, a printer file, and screen readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/DosError.h"
#include "console/Frontend.h"
#include "shell/Globals.h"

namespace gridel::test {

namespace fs = std::filesystem;

// A directory removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

std::string ReadFile(const fs::path& p);
void WriteFile(const fs::path& p, const std::string& bytes);
// A full disk for the files of the test: while the object lives, a write that would make any
// file of the process larger than `bytes` fails with "file too large" (code 61).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  void Lift();

 private:
  unsigned long long old_ = 0;
  bool lifted_ = false;
};
// A file of that many bytes made of CR LF lines, so that a full-disk test can start at the limit.
void WriteFilledFile(const fs::path& p, long bytes);

// Word-list text from lines: each line ended by CR LF.
std::string Lines(const std::vector<std::string>& lines);
// Prefix-compressed lines of a sorted list of whole words (each line keeps at least one
// character).
std::vector<std::string> Compress(const std::vector<std::string>& words);

// A test world: root/work is the current drive, root/words the vocabulary directory, the
// printer appends to root/printer.out. Keys come from a script in the replay syntax.
class World {
 public:
  explicit World(const std::string& keys = "");
  Globals g;
  // Screens seen at each <snap> of the keys, and when the keys ran out.
  std::vector<Screen> snaps;
  // Run at each snapshot after it is taken: a test changes the world while a window waits.
  std::function<void()> onSnap;
  ScriptFrontend frontend{{}, [this](const Screen& s) {
                            snaps.push_back(s);
                            if (onSnap) onSnap();
                          }};
  TempDir root;
  fs::path work() const { return root.path() / "work"; }
  fs::path words() const { return root.path() / "words"; }
  fs::path printerFile() const { return root.path() / "printer.out"; }
  std::string Printed() const;

  // Replaces the remaining keys.
  void Keys(const std::string& script);
  // Runs fn; returns true if it ran out of keys (KeysExhausted), false if it returned.
  bool Run(const std::function<void()>& fn);
  // Writes a word-list file nLETTER.WLF into the vocabulary directory.
  void WordList(int n, const std::vector<std::string>& lines);

  // Screen text (code page 437 bytes) of a row, of a span, and as UTF-8 for messages.
  std::string Row(int row) const { return g.screen.RowBytes(row); }
  std::string Text(int row, int col, int count) const { return g.screen.Text(row, col, count); }
  std::string RowUtf8(int row) const;
  std::string ScreenDump() const;
};

// The code of the DosError that op throws; 0 when it throws none.
int CodeOf(const std::function<void()>& op);
// GetKey in the world: the key it returns, 0 when the keys ran out.
KeyCode Get(World& w);

// The built binary run under --replay in dir (its working directory), with dir/words as the
// vocabulary and dir/printer.out as the printer; extra options are appended.
struct ReplayRun {
  int status = -1;
  std::vector<std::string> lines;  // standard output, line by line
  // Snapshot k (0-based): its 25 rows as UTF-8.
  std::vector<std::string> Snap(int k) const;
};
ReplayRun Replay(const TempDir& dir, const std::string& keys, const std::string& extra = "");

}  // namespace gridel::test
