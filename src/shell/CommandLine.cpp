#include "shell/CommandLine.h"

#include <cstdlib>
#include <filesystem>

#include "console/Printable.h"
#include "wordlists/WordClasses.h"

namespace gridel {

namespace fs = std::filesystem;

Options ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::optional<std::string>& slot) {
      if (i + 1 >= args.size()) {
        o.error = Printable(a) + " needs a value";
        return;
      }
      slot = args[++i];
    };
    if (a == "--replay") {
      value(o.replayFile);
    } else if (a == "--dir") {
      value(o.dir);
    } else if (a == "--wordlists") {
      value(o.wordlists);
    } else if (a == "--classes") {
      value(o.classes);
    } else if (a == "--snap-attrs") {
      o.snapAttrs = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a.rfind("--", 0) == 0) {
      o.error = "unknown option " + Printable(a);
    } else if (a.find_first_of("sS") != std::string::npos) {
      o.plainLineSet = true;
    }
    if (!o.error.empty()) break;
  }
  return o;
}

std::optional<unsigned> OptInClasses(const Options& opts) {
  if (!opts.classes) return 0u;
  return ParseWordClasses(*opts.classes);
}

std::string UsageText() {
  return "Usage: gridel [options] [S]\n"
         "       gridel VERB ...   (a job for the shell prompt; verbs listed below)\n"
         "Crossword compiler's assistant: pattern, crossing-pair and anagram searches and\n"
         "a crossword frame editor, in an 80 x 25 terminal.\n"
         "\n"
         "Options:\n"
         "  --dir DIR         working directory for frames, puzzles, results and memos\n"
         "  --wordlists DIR   directory of the word lists 3LETTER.WLF to 15LETTER.WLF\n"
         "                    (default: $GRIDEL_WORDLISTS, else\n"
         "                    $XDG_DATA_HOME/gridel/wordlists)\n"
         "  --classes LIST    the searches, F2 and F9 also take in the opt-in classes\n"
         "                    named: contractions (isnt, dont), acronyms (tnt, nasa)\n"
         "  --replay FILE     run without a terminal, reading keys from FILE and printing\n"
         "                    screen snapshots (for tests and automation)\n"
         "  --snap-attrs      with --replay, add the colours to every snapshot\n"
         "  --help            this text\n"
         "  --version         the version\n"
         "  S                 plain characters instead of box characters when a frame is\n"
         "                    saved or printed\n"
         "\n"
         "Environment: GRIDEL_DRIVE_A .. GRIDEL_DRIVE_Z map drive letters to directories;\n"
         "GRIDEL_PRINTER is a file to append printer output to, or |command to pipe it to.\n";
}

Places PlacesFor(const Options& opts, bool& isDefault) {
  Places p;
  p.drive = DriveFromEnvironment;
  std::error_code ec;
  p.workDir = opts.dir ? fs::path(*opts.dir) : fs::current_path(ec);
  isDefault = false;
  if (opts.wordlists) {
    p.wordListDir = *opts.wordlists;
  } else if (const char* env = std::getenv("GRIDEL_WORDLISTS"); env && *env) {
    p.wordListDir = env;
  } else {
    isDefault = true;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg     ? fs::path(xdg)
                    : home && *home ? fs::path(home) / ".local" / "share"
                                    : p.workDir;
    p.wordListDir = base / "gridel" / "wordlists";
  }
  return p;
}

std::string PrinterDestination(const Places& places) {
  if (const char* env = std::getenv("GRIDEL_PRINTER"); env && *env) return env;
  return (places.workDir / "LPT1.PRN").string();
}

}  // namespace gridel
