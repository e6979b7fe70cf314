#pragma once
// The Across Lite binary crossword format (.puz): a header with checksums, the solution and the
// solver's grid, then NUL-ended ISO-8859-1 strings.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Puzzle.h"

namespace gridel::formats {

// The format's running checksum over a region, carried on from sum.
uint16_t PuzChecksum(std::string_view bytes, uint16_t sum = 0);

// The puzzle with an empty solver's grid and every checksum set. Text that ISO-8859-1 cannot
// hold becomes "?", with a line in warnings naming the field.
std::string WritePuz(const Puzzle& p, std::vector<std::string>& warnings);

// Reads a file with every checksum checked by the rules of its version (the notes count from
// 1.3 on) and its strings in its character set (ISO-8859-1, UTF-8 from 2.0 on): a mismatch throws,
// or with ignoreChecksums adds a line to warnings. A short preamble before the header is passed
// over. Scrambled solutions, diagramless puzzles, rebus cells and circled cells are refused.
Puzzle ReadPuz(std::string_view bytes, bool ignoreChecksums, std::vector<std::string>& warnings);

// Whether the bytes look like an Across Lite file: its magic string at its place, the header
// at the start or after a preamble of a few hundred bytes at most.
bool IsPuzFile(std::string_view bytes);

}  // namespace gridel::formats
