// gridel-wordlists: builds word-list files from plain word lists and WordNet, and reads them.
#include <iostream>
#include <string>
#include <vector>

#include "builder/Builder.h"

using namespace gridel::builder;

namespace {

const char* const kUsage =
    "Usage:\n"
    "  gridel-wordlists build --words FILE... [--wordnet DIR] [--lengths 4-7] --out DIR\n"
    "      codes the entries of plain word lists (UTF-8, one a line) and, with --wordnet, the\n"
    "      lemmas of a WordNet 3 database, and writes DIR/nLETTER.WLF for each length asked\n"
    "      (4 to 15; default 4-7)\n"
    "  gridel-wordlists expand FILE\n"
    "      prints every word of a word-list file: stored form (_ before a part's first\n"
    "      letter), category code and display form, separated by tabs\n"
    "  gridel-wordlists stats DIR\n"
    "      prints the number of words per length and per category\n";

int Usage(const std::string& problem) {
  std::cerr << "gridel-wordlists: " << problem << "\n" << kUsage;
  return 2;
}

int RunBuild(const std::vector<std::string>& args) {
  BuildOptions o;
  bool haveOut = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--words") {
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
        o.wordFiles.push_back(args[++i]);
      if (o.wordFiles.empty()) return Usage("--words needs at least one file");
    } else if (a == "--wordnet") {
      if (!value(v)) return Usage("--wordnet needs a directory");
      o.wordNetDir = v;
    } else if (a == "--lengths") {
      if (!value(v) || !ParseLengths(v, o.minLength, o.maxLength))
        return Usage("--lengths takes N or N-M, each from 4 to 15");
    } else if (a == "--out") {
      if (!value(v)) return Usage("--out needs a directory");
      o.outDir = v;
      haveOut = true;
    } else {
      return Usage("unknown argument " + a);
    }
  }
  if (o.wordFiles.empty()) return Usage("build needs --words FILE...");
  if (!haveOut) return Usage("build needs --out DIR");
  BuildReport r = Build(o);
  std::cout << "read " << r.entriesRead << " entries; left out " << r.leftOut
            << " with other characters and " << r.possessives << " possessives\n";
  PrintCounts(r.written, std::cout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command");
  const std::string cmd = args[0];
  args.erase(args.begin());
  try {
    if (cmd == "build") return RunBuild(args);
    if (cmd == "expand") {
      if (args.size() != 1) return Usage("expand takes one file");
      Expand(args[0], std::cout);
      return 0;
    }
    if (cmd == "stats") {
      if (args.size() != 1) return Usage("stats takes one directory");
      PrintCounts(CountDirectory(args[0]), std::cout);
      return 0;
    }
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
      std::cout << kUsage;
      return 0;
    }
    return Usage("unknown command " + cmd);
  } catch (const BuildError& e) {
    std::cerr << "gridel-wordlists: " << e.what() << "\n";
    return 1;
  }
}
