#pragma once
// State of the frame program that outlives one visit to it: the grid, its size, and the
// tables created on entering the frame program and released on leaving it.
#include <array>
#include <memory>

#include "puzzle/Puzzle.h"
#include "shell/TextTable.h"

namespace gridel {

// What the side file keeps of the clue on one ClueList line: the whole text (code page 437,
// up to 250 characters, of which the line holds the first 48), the answer it was written for,
// and the first cell of its word. An empty text or a row of 0: nothing beyond the line.
struct ClueNote {
  std::string text;
  std::string answer;
  int row = 0;
  int col = 0;
};

// Created on entering the frame program, released on leaving it (or on a return to the main
// menu after an error).
struct FrameTables {
  // Frames up to 15 x 15 use the first 128 lines and entries 1 to 99, as the frame program always
  // did; the rest is for the larger frames (up to 21 x 21: numbers past 99, more words).
  TextTable<52, 512> ClueList;
  TextTable<20, 512> ProofList;
  TextTable<21, 448> AcrossWords;
  TextTable<21, 448> DownWords;
  // The search window's entries on a frame over 11 x 11, whose words are longer than ShortList
  // holds.
  TextTable<16, 1024> WideWindowList;
  // Beside ClueList line for line (entry 0 unused); set from the side file, the clue editor.
  std::array<ClueNote, 513> ClueNotes;
};

struct FrameGlobals {
  FrameGlobals() {
    for (auto& row : Grid) row.fill(' ');
  }
  // Cells (row, column) from 1; only the top-left FrameSize square is the frame.
  std::array<std::array<char, 29>, 29> Grid;
  char& Cell(int r, int c) {
    return Grid.at(static_cast<size_t>(r - 1)).at(static_cast<size_t>(c - 1));
  }
  char Cell(int r, int c) const {
    return Grid.at(static_cast<size_t>(r - 1)).at(static_cast<size_t>(c - 1));
  }
  int FrameSize = 0;
  std::unique_ptr<FrameTables> Tables;
  // The lowest score a word needs for F9, F2, F12 and the slot search, set by Shift+F9 and kept
  // for the run; -1: the vocabulary's default (the slot search then takes every word).
  int FillMinScore = -1;
  // Kept in the side file: the frame's credits and its circled cells (row, column from 1).
  puzzle::Credits Credits;
  std::array<std::array<bool, 29>, 29> Circled{};
  bool CircledAt(int r, int c) const {
    return Circled.at(static_cast<size_t>(r - 1)).at(static_cast<size_t>(c - 1));
  }
  // Cells whose letter the fill (F9) placed, as against the setter's own (typed, from the search
  // window, read from a file). Set by F9, cleared by PutCell and ClearCell, carried by undo and
  // redo; kept in the side file NAME.GRX beside the frame file.
  std::array<std::array<bool, 29>, 29> FillPlaced{};
  bool& PlacedByFill(int r, int c) {
    return FillPlaced.at(static_cast<size_t>(r - 1)).at(static_cast<size_t>(c - 1));
  }
  bool PlacedByFill(int r, int c) const {
    return FillPlaced.at(static_cast<size_t>(r - 1)).at(static_cast<size_t>(c - 1));
  }
  // Search window position: kept between visits to the frame program.
  int WindowTop = 0;
  int WindowRow = 0;
};

}  // namespace gridel
