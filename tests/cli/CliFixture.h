#pragma once
// Small vocabularies for the command-line searches, and running the built binary on them.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TestKit.h"

namespace gridel::test {

using Strings = std::vector<std::string>;

// Every word of n letters over the letters from a to last, in order.
inline Strings AllWords(int n, char last) {
  Strings words{std::string(static_cast<size_t>(n), 'a')};
  for (;;) {
    std::string w = words.back();
    int i = n - 1;
    while (i >= 0 && w[static_cast<size_t>(i)] == last) w[static_cast<size_t>(i--)] = 'a';
    if (i < 0) return words;
    ++w[static_cast<size_t>(i)];
    words.push_back(w);
  }
}

// The fixture vocabulary: the words of each length, as stored (marks and all).
inline const Strings& FixtureWords(int n) {
  static const Strings four = {"able", "ably", "abut", "area", "arts", "arty", "bard", "bird",
                               "bOrd", "burd", "cant", "cart", "cast", "cOlt", "hymn", "rare",
                               "rate", "rats", "rear", "tare", "tart", "tear", "teat", "tree"};
  static const Strings five = {"abide", "aster", "drive", "inure", "irate", "opine",
                               "ozone", "paRIs", "paris", "pubis", "rates", "stare",
                               "tears", "treat", "trees", "usage"};
  // ice-cap and New York: the first letter of a later part has its high bit set.
  static const std::string iceCap = std::string("ice") + static_cast<char>(0xe3) + "ap";
  static const std::string newYork = std::string("new") + static_cast<char>(0xf9) + "ORk";
  static const Strings six = {"abcdiz", "arrest", iceCap,   "icecap", "izizab", "izzard", "prized",
                              "raster", "sizing", "starts", "stater", "taster", "treats"};
  static const Strings seven = {"gypsyfy", "matters", newYork,  "rattest",
                                "rhythms", "smatter", "sylphid"};
  return n == 4 ? four : n == 5 ? five : n == 6 ? six : seven;
}

// Writes the fixture's four lists into dir.
inline void WriteFixture(const fs::path& dir) {
  fs::create_directories(dir);
  for (int n = 4; n <= 7; ++n)
    WriteFile(dir / (std::to_string(n) + "LETTER.WLF"), Lines(Compress(FixtureWords(n))));
}

// A six-letter list of far more words than the full-screen program keeps: all 15625 words
// over a to e.
inline void WriteLargeSixLetterList(const fs::path& dir) {
  WriteFile(dir / "6LETTER.WLF", Lines(Compress(AllWords(6, 'e'))));
}

inline std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct CliRun {
  int status = -1;
  Strings out;      // standard output, line by line
  Strings err;      // standard error, line by line
  std::string raw;  // standard output as it came
};

inline Strings SplitLines(const std::string& text) {
  Strings lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t e = text.find('\n', pos);
    if (e == std::string::npos) e = text.size();
    lines.push_back(text.substr(pos, e - pos));
    pos = e + 1;
  }
  return lines;
}

// A shell command line run with no input, its standard error going to dir/stderr.txt.
inline CliRun RunCommandLine(const TempDir& dir, std::string cmd) {
  cmd += " </dev/null 2>" + Quoted((dir / "stderr.txt").string());
  CliRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.raw.append(buf, n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.out = SplitLines(r.raw);
  r.err = SplitLines(ReadFile(dir / "stderr.txt"));
  return r;
}

// The built gridel run in dir with args, no terminal and no input; env is put in front (for
// example "GRIDEL_WORDLISTS=..."). GRIDEL_WORDLISTS from outside never leaks in.
inline CliRun RunGridel(const TempDir& dir, const Strings& args, const std::string& env = "") {
  std::string cmd = "cd " + Quoted(dir.path().string()) + " && env -u GRIDEL_WORDLISTS " + env +
                    " " + Quoted(GRIDEL_BINARY);
  for (const std::string& a : args) cmd += " " + Quoted(a);
  return RunCommandLine(dir, cmd);
}

// The same with --wordlists DIR added.
inline CliRun RunOn(const TempDir& dir, const fs::path& words, Strings args) {
  args.push_back("--wordlists");
  args.push_back(words.string());
  return RunGridel(dir, args);
}

// A folder with the fixture vocabulary, and one subcommand run on it.
struct CliWorld {
  TempDir dir;
  fs::path words = dir / "words";
  explicit CliWorld(std::string subcommand) : command(std::move(subcommand)) {
    WriteFixture(words);
  }
  CliRun Run(Strings args) const {
    args.insert(args.begin(), command);
    return RunOn(dir, words, args);
  }
  std::string command;
};

}  // namespace gridel::test
