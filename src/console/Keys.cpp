#include "console/Keys.h"

#include <cctype>
#include <stdexcept>

#include "console/Ascii.h"
#include "console/Cp437.h"
#include "console/Printable.h"

namespace gridel {

namespace {

struct Named {
  const char* name;
  KeyCode code;
};

constexpr Named kNames[] = {
    {"enter", Key::Enter},
    {"esc", Key::Esc},
    {"tab", Key::Tab},
    {"bksp", Key::BkSp},
    {"ins", Key::Ins},
    {"del", Key::Del},
    {"home", Key::Home},
    {"end", Key::End},
    {"pgup", Key::PgUp},
    {"pgdn", Key::PgDn},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"f1", Key::F1},
    {"f2", Key::F2},
    {"f3", Key::F3},
    {"f4", Key::F4},
    {"f5", Key::F5},
    {"f6", Key::F6},
    {"f7", Key::F7},
    {"f8", Key::F8},
    {"f9", Key::F9},
    {"f10", Key::F10},
    {"f12", Key::F12},
    {"shift+f2", Key::ShiftF2},
    {"shift+f7", Key::ShiftF7},
    {"shift+f9", Key::ShiftF9},
    {"ctrl+f1", Key::CtrlF1},
    {"ctrl+home", Key::CtrlHome},
    {"ctrl+end", Key::CtrlEnd},
    {"lt", '<'},
    {"space", ' '},
};

}  // namespace

std::optional<KeyCode> NamedKey(std::string_view name) {
  std::string n = LowerAscii(name);
  for (const auto& k : kNames)
    if (n == k.name) return k.code;
  if (n.size() == 6 && n.rfind("ctrl+", 0) == 0 && n[5] >= 'a' && n[5] <= 'z')
    return Key::Ctrl(n[5]);
  return std::nullopt;
}

std::vector<ScriptStep> ParseKeyScript(std::string_view script) {
  std::vector<ScriptStep> steps;
  size_t pos = 0;
  while (pos < script.size()) {
    char c = script[pos];
    if (c == '\r' || c == '\n') {
      ++pos;
      continue;
    }
    if (c == '<') {
      size_t close = script.find('>', pos + 1);
      if (close == std::string_view::npos)
        throw std::invalid_argument("unclosed <name> at offset " + std::to_string(pos));
      std::string_view name = script.substr(pos + 1, close - pos - 1);
      if (LowerAscii(name) == "snap") {
        steps.push_back({true, 0});
      } else if (auto k = NamedKey(name)) {
        steps.push_back({false, *k});
      } else {
        throw std::invalid_argument("unknown key <" + Printable(name) + ">");
      }
      pos = close + 1;
      continue;
    }
    size_t at = pos;
    auto ch = DecodeUtf8(script, pos);
    if (!ch) throw std::invalid_argument("invalid UTF-8 at offset " + std::to_string(at));
    auto code = UnicodeToCp437(*ch);
    if (!code)
      throw std::invalid_argument("character at offset " + std::to_string(at) +
                                  " has no code page 437 code");
    steps.push_back({false, *code});
  }
  return steps;
}

}  // namespace gridel
