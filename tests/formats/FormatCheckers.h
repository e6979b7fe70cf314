#pragma once
// Checkers written from the formats' published descriptions, apart from the writers: the
// Across Lite checksums, and the ipuz crossword rules.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gridel::test {

// Empty when every checksum of an Across Lite file is right, else what is wrong.
inline std::string PuzChecksumProblems(const std::string& file) {
  auto u8 = [&](size_t i) { return static_cast<uint8_t>(file.at(i)); };
  auto u16 = [&](size_t i) { return static_cast<uint16_t>(u8(i) | (u8(i + 1) << 8)); };
  auto cksum = [&](size_t from, size_t len, uint16_t c) {
    for (size_t i = from; i < from + len; ++i) {
      if (c & 1)
        c = static_cast<uint16_t>((c >> 1) + 0x8000);
      else
        c = static_cast<uint16_t>(c >> 1);
      c = static_cast<uint16_t>(c + u8(i));
    }
    return c;
  };
  if (file.size() < 0x34 || file.compare(2, 12, std::string("ACROSS&DOWN\0", 12)) != 0)
    return "no header";
  const size_t w = u8(0x2C), h = u8(0x2D), clues = u16(0x2E);
  const size_t sol = 0x34, grid = sol + w * h;
  size_t at = grid + w * h;
  std::vector<std::pair<size_t, size_t>> strings;  // offset, length without the NUL
  for (size_t i = 0; i < 3 + clues + 1; ++i) {
    const size_t end = file.find('\0', at);
    if (end == std::string::npos) return "string " + std::to_string(i) + " has no NUL";
    strings.emplace_back(at, end - at);
    at = end + 1;
  }
  auto text = [&](uint16_t c) {
    for (size_t i = 0; i < strings.size(); ++i) {
      const bool isClue = i >= 3 && i < 3 + clues;
      if (isClue)
        c = cksum(strings[i].first, strings[i].second, c);
      else if (strings[i].second > 0)
        c = cksum(strings[i].first, strings[i].second + 1, c);
    }
    return c;
  };
  std::string problems;
  const uint16_t cib = cksum(0x2C, 8, 0);
  if (u16(0x0E) != cib) problems += "CIB ";
  const uint16_t overall = text(cksum(grid, w * h, cksum(sol, w * h, cib)));
  if (u16(0x00) != overall) problems += "overall ";
  const uint16_t parts[4] = {cib, cksum(sol, w * h, 0), cksum(grid, w * h, 0), text(0)};
  const char* magic = "ICHEATED";
  for (size_t i = 0; i < 4; ++i) {
    if (u8(0x10 + i) != (static_cast<uint8_t>(magic[i]) ^ (parts[i] & 0xFF)))
      problems += "masked-low-" + std::to_string(i) + " ";
    if (u8(0x14 + i) != (static_cast<uint8_t>(magic[i + 4]) ^ (parts[i] >> 8)))
      problems += "masked-high-" + std::to_string(i) + " ";
  }
  if (at != file.size()) problems += "trailing bytes ";
  return problems;
}

// Empty when the text is an ipuz v2 crossword by the rules, else the first rule broken.
inline std::string IpuzProblems(const std::string& text) {
  using nlohmann::json;
  json d;
  try {
    d = json::parse(text);
  } catch (const json::exception& e) {
    return std::string("not JSON: ") + e.what();
  }
  if (!d.is_object()) return "not an object";
  if (d.value("version", "") != "http://ipuz.org/v2") return "version";
  if (!d.contains("kind") || !d["kind"].is_array() ||
      std::find(d["kind"].begin(), d["kind"].end(), "http://ipuz.org/crossword#1") ==
          d["kind"].end())
    return "kind";
  for (const char* key : {"dimensions", "puzzle", "solution", "clues"})
    if (!d.contains(key)) return std::string("missing ") + key;
  const json& dim = d["dimensions"];
  if (!dim["width"].is_number_integer() || !dim["height"].is_number_integer()) return "dimensions";
  const size_t w = dim["width"], h = dim["height"];
  for (const char* key : {"puzzle", "solution"}) {
    const json& rows = d[key];
    if (!rows.is_array() || rows.size() != h) return std::string(key) + " height";
    for (const json& row : rows)
      if (!row.is_array() || row.size() != w) return std::string(key) + " width";
  }
  auto block = [&](size_t r, size_t c) { return d["puzzle"][r][c] == "#"; };
  // Word starts in reading order get 1, 2, 3...; a word has two cells or more.
  int next = 0;
  std::vector<std::pair<int, size_t>> across, down;  // number, length
  for (size_t r = 0; r < h; ++r)
    for (size_t c = 0; c < w; ++c) {
      const json& cell = d["puzzle"][r][c];
      const json& sol = d["solution"][r][c];
      if (block(r, c)) {
        if (sol != "#") return "solution differs at a block";
        continue;
      }
      if (!sol.is_string() || sol.get<std::string>().size() != 1 ||
          !std::isupper(static_cast<unsigned char>(sol.get<std::string>()[0])))
        return "solution cell not one letter";
      auto len = [&](size_t dr, size_t dc) {
        size_t n = 0;
        for (size_t rr = r, cc = c; rr < h && cc < w && !block(rr, cc); rr += dr, cc += dc) ++n;
        return n;
      };
      const bool a = (c == 0 || block(r, c - 1)) && len(0, 1) >= 2;
      const bool dn = (r == 0 || block(r - 1, c)) && len(1, 0) >= 2;
      const int expected = a || dn ? ++next : 0;
      if (!cell.is_number_integer() || cell.get<int>() != expected)
        return "cell number at row " + std::to_string(r + 1) + " col " + std::to_string(c + 1);
      if (a) across.emplace_back(expected, len(0, 1));
      if (dn) down.emplace_back(expected, len(1, 0));
    }
  for (const auto& [dir, words] : {std::pair{"Across", &across}, {"Down", &down}}) {
    const json& list = d["clues"][dir];
    if (!list.is_array() || list.size() != words->size()) return std::string(dir) + " count";
    for (size_t i = 0; i < list.size(); ++i) {
      const json& clue = list[i];
      if (!clue.is_object() || clue["number"] != (*words)[i].first)
        return std::string(dir) + " number of clue " + std::to_string(i + 1);
      if (!clue["clue"].is_string()) return std::string(dir) + " clue text";
      if (clue["enumeration"] != std::to_string((*words)[i].second))
        return std::string(dir) + " enumeration of clue " + std::to_string(i + 1);
    }
  }
  return "";
}

}  // namespace gridel::test
