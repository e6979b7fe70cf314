#include "fill/GridText.h"

#include <vector>

#include "console/Ascii.h"
#include "console/TextLines.h"

namespace gridel::fill {

namespace {

std::string Shown(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 32 && u < 127) return std::string("\"") + c + "\"";
  return "character code " + std::to_string(u);
}

}  // namespace

std::optional<Grid> ReadPlainGrid(std::string_view text, std::string& error) {
  std::vector<std::string_view> lines = SplitLines(text);
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos)
    lines.pop_back();
  if (lines.empty()) {
    error = "no grid in it";
    return std::nullopt;
  }
  const size_t cols = lines[0].size();
  if (lines.size() > static_cast<size_t>(kMaxSide) || cols > static_cast<size_t>(kMaxSide)) {
    error = std::to_string(lines.size()) + " x " + std::to_string(cols) +
            " cells; a grid has at most " + std::to_string(kMaxSide) + " x " +
            std::to_string(kMaxSide);
    return std::nullopt;
  }
  Grid g(static_cast<int>(lines.size()), static_cast<int>(cols));
  for (size_t r = 0; r < lines.size(); ++r) {
    const std::string_view line = lines[r];
    const std::string where = "line " + std::to_string(r + 1);
    if (line.size() != cols) {
      error = where + ": " + std::to_string(line.size()) + " cells where line 1 has " +
              std::to_string(cols);
      return std::nullopt;
    }
    for (size_t c = 0; c < cols; ++c) {
      const char ch = line[c];
      if (ch == kBlock || ch == kOpen) {
        g.At(static_cast<int>(r), static_cast<int>(c)) = ch;
      } else if (IsAsciiLetter(ch)) {
        g.At(static_cast<int>(r), static_cast<int>(c)) = UpperAscii(ch);
      } else {
        error = where + ", column " + std::to_string(c + 1) + ": " + Shown(ch) +
                " is not # (a block), . (an open cell) or a letter";
        return std::nullopt;
      }
    }
  }
  return g;
}

std::optional<Grid> ReadFrameGrid(std::string_view text, std::string& error) {
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.empty() || lines[0].empty()) {
    error = "no frame in it (the first line is empty)";
    return std::nullopt;
  }
  const size_t n = lines[0].size();
  if (n > static_cast<size_t>(kMaxSide)) {
    error =
        "line 1: " + std::to_string(n) + " cells; a frame has at most " + std::to_string(kMaxSide);
    return std::nullopt;
  }
  if (lines.size() < n) {
    error = std::to_string(lines.size()) + " rows for a frame of " + std::to_string(n) + " x " +
            std::to_string(n);
    return std::nullopt;
  }
  Grid g(static_cast<int>(n), static_cast<int>(n));
  for (size_t r = 0; r < n; ++r) {
    const std::string_view line = lines[r];
    const std::string where = "line " + std::to_string(r + 1);
    if (line.size() > n) {
      error =
          where + ": " + std::to_string(line.size()) + " cells in a frame of " + std::to_string(n);
      return std::nullopt;
    }
    for (size_t c = 0; c < line.size(); ++c) {
      const char ch = line[c];
      char& cell = g.At(static_cast<int>(r), static_cast<int>(c));
      if (ch == '+') {
        cell = kBlock;
      } else if (ch == ' ' || ch == '.') {
        cell = kOpen;
      } else if (IsAsciiLetter(ch)) {
        cell = UpperAscii(ch);
      } else {
        error = where + ", column " + std::to_string(c + 1) + ": " + Shown(ch) +
                " is not + (a block), a blank (an open cell) or a letter";
        return std::nullopt;
      }
    }
  }
  return g;
}

std::string WritePlainGrid(const Grid& g) {
  std::string out;
  for (int r = 0; r < g.rows; ++r) {
    for (int c = 0; c < g.cols; ++c) out += g.At(r, c);
    out += '\n';
  }
  return out;
}

std::string WriteFrameGrid(const Grid& g) {
  std::string out;
  for (int r = 0; r < g.rows; ++r) {
    for (int c = 0; c < g.cols; ++c) {
      const char ch = g.At(r, c);
      out += ch == kBlock ? '+' : ch == kOpen ? ' ' : ch;
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace gridel::fill
