// gridel-wordlists: builds word-list files from plain word lists and WordNet, and reads them.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "builder/Builder.h"

using namespace gridel::builder;

namespace {

// Goes to stderr behind the problem when the arguments are wrong, and alone to stdout when help is
// asked for. The limits and option names here are plain text, so a change in RunBuild or main has
// to be repeated here by hand.
const char* const kUsage =
    "Usage:\n"
    "  gridel-wordlists build [--scowl DIR [--scowl-size N]] [--words FILE...]\n"
    "                         [--wordnet DIR] [--thesaurus FILE] [--curated DIR]\n"
    "                         [--classes LIST] [--lengths 3-15] [--keep-offensive]\n"
    "                         [--removed FILE] --out DIR\n"
    "      codes and cleans the entries of SCOWL's lists (the directory of Debian's\n"
    "      scowl package, sizes up to N, default 80), of plain word lists (UTF-8, one\n"
    "      a line) and, with --wordnet, the lemmas of a WordNet 3 database, and\n"
    "      writes DIR/nLETTER.WLF and its scores DIR/nLETTER.SCO for each length\n"
    "      asked (3 to 15; default 3-15); --thesaurus reads the headwords of a MyThes\n"
    "      thesaurus (th_en_US_v2.dat) as evidence for the scores; --curated reads\n"
    "      DIR/phrases.txt, clipped.txt and offensive.txt; --classes\n"
    "      contractions,acronyms takes those opt-in classes in (code 3);\n"
    "      --keep-offensive keeps the entries marked as offensive; --removed writes\n"
    "      the entries the cleaning rules left out to FILE, each with its rule after\n"
    "      a tab\n"
    "  gridel-wordlists expand FILE\n"
    "      prints every word of a word-list file: stored form (_ before a part's\n"
    "      first letter), category code and display form, separated by tabs\n"
    "  gridel-wordlists stats DIR\n"
    "      prints the number of words per length and per category, and per score\n"
    "      band\n";

// Returns the exit code 2 so that callers can write return Usage(...); main gives 1 for a
// BuildError and 0 for success or help.
int Usage(const std::string& problem) {
  std::cerr << "gridel-wordlists: " << problem << "\n" << kUsage;
  return 2;
}

// "contractions,acronyms": the opt-in classes to take in.
bool ParseClasses(const std::string& list, BuildOptions& o) {
  // With <= rather than <, an empty name is still looked at and refused, both for an empty list
  // and after a trailing comma. For "contractions,acronyms" (21 characters) the first pass takes 0
  // to 12 and sets from to 13; the second finds no comma, takes the rest and sets from to 22,
  // which ends the loop.
  for (size_t from = 0; from <= list.size();) {
    const size_t comma = std::min(list.find(',', from), list.size());
    const std::string name = list.substr(from, comma - from);
    if (name == "contractions") {
      o.contractions = true;
    } else if (name == "acronyms") {
      o.acronyms = true;
    } else {
      return false;
    }
    from = comma + 1;
  }
  return true;
}

// Reads all arguments into o before Build runs, so a usage error returns without building
// anything. Files of repeated --words options add up, as do classes; for options with a single
// value the last one wins.
int RunBuild(const std::vector<std::string>& args) {
  BuildOptions o;
  bool haveOut = false;
  std::string removedFile;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i onto it, so the loop doesn't read it again
    // as an option. An argument that starts with "--" counts as the next option, not as a value,
    // and leaves i and v unchanged.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--words") {
      // Takes files up to the next "--" argument: "--words a.txt b.txt --out d" gives two files.
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
        o.wordFiles.push_back(args[++i]);
      if (o.wordFiles.empty()) return Usage("--words needs at least one file");
    } else if (a == "--scowl") {
      if (!value(v)) return Usage("--scowl needs a directory");
      o.scowlDir = v;
    } else if (a == "--scowl-size") {
      // Exactly two characters, both digits, get past this test, so std::stoi below can neither
      // fail nor overflow.
      if (!value(v) || v.size() != 2 || v.find_first_not_of("0123456789") != std::string::npos)
        return Usage("--scowl-size takes a SCOWL size, 10 to 95");
      o.scowlMaxSize = std::stoi(v);
    } else if (a == "--removed") {
      if (!value(v)) return Usage("--removed needs a file");
      removedFile = v;
    } else if (a == "--thesaurus") {
      if (!value(v)) return Usage("--thesaurus needs a file");
      o.thesaurus = v;
    } else if (a == "--curated") {
      if (!value(v)) return Usage("--curated needs a directory");
      o.curatedDir = v;
    } else if (a == "--classes") {
      if (!value(v) || !ParseClasses(v, o))
        return Usage("--classes takes contractions, acronyms or both");
    } else if (a == "--keep-offensive") {
      o.keepOffensive = true;
    } else if (a == "--wordnet") {
      if (!value(v)) return Usage("--wordnet needs a directory");
      o.wordNetDir = v;
    } else if (a == "--lengths") {
      if (!value(v) || !ParseLengths(v, o.minLength, o.maxLength))
        return Usage("--lengths takes N or N-M, each from 3 to 15");
    } else if (a == "--out") {
      if (!value(v)) return Usage("--out needs a directory");
      o.outDir = v;
      haveOut = true;
    } else {
      return Usage("unknown argument " + a);
    }
  }
  // WordNet, thesaurus and curated directories don't count as input on their own.
  if (o.wordFiles.empty() && !o.scowlDir)
    return Usage("build needs --scowl DIR or --words FILE...");
  if (!haveOut) return Usage("build needs --out DIR");
  BuildReport r = Build(o);
  std::cout << "read " << r.entriesRead << " entries; left out " << r.leftOut
            << " with other characters and " << r.possessives << " possessives\n";
  PrintRemovals(r, std::cout);
  if (!removedFile.empty()) {
    std::ofstream list(removedFile, std::ios::binary | std::ios::trunc);
    for (const auto& [text, why] : r.removedEntries)
      list << text << '\t' << RemovalName(why) << '\n';
    // Closing flushes what is still buffered, so the test after it catches a failed open, write or
    // flush alike. The word lists are already built by then; only the counts go unprinted.
    list.close();
    if (!list) throw BuildError(removedFile + ": cannot write");
  }
  PrintCounts(r.written, std::cout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command");
  const std::string cmd = args[0];
  args.erase(args.begin());
  // "expand --help" asks for the help, not for a word-list file of that name.
  const bool help = std::any_of(args.begin(), args.end(),
                                [](const std::string& a) { return a == "--help" || a == "-h"; });
  // The command is already removed from args, so this covers help asked for after it, at any
  // position; help in place of the command is handled further down.
  if (help && (cmd == "build" || cmd == "expand" || cmd == "stats")) {
    std::cout << kUsage;
    return 0;
  }
  try {
    if (cmd == "build") return RunBuild(args);
    if (cmd == "expand") {
      if (args.size() != 1) return Usage("expand takes one file");
      Expand(args[0], std::cout);
      return 0;
    }
    if (cmd == "stats") {
      if (args.size() != 1) return Usage("stats takes one directory");
      // One pass over the directory supplies both tables, which are printed with an empty line
      // between them.
      const DirectoryCounts counts = CountDirectory(args[0]);
      PrintCounts(counts.categories, std::cout);
      std::cout << '\n';
      PrintBands(counts.bands, std::cout);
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
