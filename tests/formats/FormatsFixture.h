#pragma once
// Puzzles saved by the frame program itself (its save operation and clue editor run on
// scripted keys), and the export and import verbs run in-process.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Verbs.h"
#include "formats/PageRequest.h"
#include "frame/FrameFiles.h"
#include "frame/FrameFixture.h"

namespace gridel::test {

struct SavedPuzzle {
  std::string name;
  std::vector<std::string> grid;
  std::vector<std::string> clues;  // in the clue editor's order: across, then down
  std::string grd, puz;            // the bytes the frame program wrote
};

// Block patterns of 6 x 6, 9 x 9, 11 x 11 and (frames of the compact drawing) 13 x 13 and
// 15 x 15, with clue numbers past 9; the letters are made up. The 15 x 15 is a newspaper's
// grid: 78 words, every letter in two of them.
inline std::vector<std::string> Pattern(int side) {
  if (side == 15)
    return {".....+.....+...", ".....+.....+...", "...............", "...+....++.....",
            "+++...+...+....", "....+++...+....", "....+.....+...+", "...++.....++...",
            "+...+.....+....", "....+...+++....", "....+...+...+++", ".....++....+...",
            "...............", "...+.....+.....", "...+.....+....."};
  if (side == 6) return {"...+..", "......", "..+...", "...+..", "......", "..+..."};
  if (side == 9)
    return {"....+....", ".........", "..+...+..", "...+.+...", "+.......+",
            "...+.+...", "..+...+..", ".........", "....+...."};
  if (side == 13)
    return {"....+....+...", "....+....+...", ".............", "...+...+.....", "+++.....+++..",
            "......+......", "..+++...+++..", "......+......", "..+++.....+++", ".....+...+...",
            ".............", "...+....+....", "...+....+...."};
  return {".....+.....", ".....+.....", "...........", "...+...+...", "+++.....+++", "....+.+....",
          "+++.....+++", "...+...+...", "...........", ".....+.....", ".....+....."};
}

inline std::vector<std::string> Lettered(std::vector<std::string> rows) {
  unsigned state = static_cast<unsigned>(rows.size()) * 7919u;
  for (auto& row : rows)
    for (char& ch : row)
      if (ch != '+') {
        state = state * 1103515245u + 12345u;
        ch = static_cast<char>('A' + (state >> 16) % 26);
      }
  return rows;
}

// Clue texts in the clue editor's keys; a few edge cases among plain ones: the longest clue
// the editor holds, an empty one, one that starts with a blank, and characters that HTML and
// JSON escape.
inline std::vector<std::string> ClueTexts(size_t count) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < count; ++i) {
    switch (i) {
      case 0:
        texts.push_back("Fish & chips, \"quoted\" <lt>b> it's");
        break;
      case 2:
        texts.push_back(std::string(44, 'x') + " end");
        break;  // 48 characters
      case 4:
        texts.push_back("");
        break;
      case 6:
        texts.push_back(" leading blank | bar");
        break;
      default:
        texts.push_back("Clue text number " + std::to_string(i + 1) + " (a, b; c)");
    }
  }
  return texts;
}

// Clue texts of the lengths a newspaper's have, 11 to 48 characters (the clue editor's most),
// with no brackets, so no enumeration of their own.
inline std::vector<std::string> NewspaperClues(size_t count) {
  const std::vector<std::string> kinds = {
      "Capital on the Danube",
      "Kind of jacket worn at sea",
      "Opposite of west",
      "Bird that cannot fly, found only in New Zealand",
      "Actress Garbo",
      "Jazz singer Fitzgerald, to her fans",
      "Put away for a rainy day",
      "Like many a diner that never closes its doors",
      "Prefix with -logy",
      "It may be cast, spun or told",
      "Shade of blue",
      "Garden tool with teeth",
      "Word in a weather forecast for the coast",
      "Give up, as a fight one cannot win",
      "Twelve months",
      "Physicist who gave his name to a model atom",
      "Thin pancake",
      "Cry of surprise at a party",
  };
  std::vector<std::string> texts;
  for (size_t i = 0; i < count; ++i) texts.push_back(kinds[(i * 7) % kinds.size()]);
  return texts;
}

// The texts as the clue list holds them (the key names undone).
inline std::string Typed(std::string keys) {
  for (size_t at; (at = keys.find("<lt>")) != std::string::npos;) keys.replace(at, 4, "<");
  return keys;
}

// Saves the frame with clues in a World's working directory through the frame program; the
// clue texts are ClueTexts' unless given (in the clue editor's keys).
inline SavedPuzzle SaveWithClues(World& w, const std::string& name, int side,
                                 const std::vector<std::string>& given = {}) {
  SavedPuzzle s;
  s.name = name;
  s.grid = Lettered(Pattern(side));
  SetGrid(w.g, s.grid);
  // The numbered words: the clue editor asks for one clue each.
  size_t words = 0;
  for (int r = 1; r <= side; ++r)
    for (int c = 1; c <= side; ++c)
      for (int d : {Across, Down})
        if (WordStart(w.g, r, c, d)) ++words;
  std::string keys = name + "<Enter>";
  for (const std::string& t : given.empty() ? ClueTexts(words) : given) {
    keys += t + "<Enter>";
    s.clues.push_back(Typed(t));
  }
  w.Keys(keys + "<F7>");
  const bool ranOut = w.Run([&] {
    int mode = SaveMode;
    SaveOrPrintFrame(w.g, mode);
  });
  EXPECT_FALSE(ranOut);
  s.grd = ReadFile(w.work() / (name + ".GRD"));
  s.puz = ReadFile(w.work() / (name + ".PUZ"));
  return s;
}

struct VerbRun {
  int status = -1;
  std::string out, err;
};

inline VerbRun Verb(const std::vector<std::string>& args) {
  if (formats::PageDrawer().empty()) formats::PageDrawer() = GRIDEL_PAGE_DRAWER;
  std::ostringstream out, err;
  VerbRun r;
  r.status = RunCommandVerb(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char ch : s) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return q + "'";
}

// What a shell command prints on its standard output.
inline std::string ShellOutput(const std::string& command) {
  std::string output;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return output;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
  pclose(p);
  return output;
}

inline std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace gridel::test
