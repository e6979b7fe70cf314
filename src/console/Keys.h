#pragma once
// Key codes: the character code of an ordinary key (code page 437), or the scan code times 256
// for an extended key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridel {

using KeyCode = uint16_t;

namespace Key {
constexpr KeyCode BkSp = 8;
constexpr KeyCode Tab = 9;
constexpr KeyCode Enter = 13;
constexpr KeyCode Esc = 27;
constexpr KeyCode F1 = 15104;
constexpr KeyCode F2 = 15360;
constexpr KeyCode F3 = 15616;
constexpr KeyCode F4 = 15872;
constexpr KeyCode F5 = 16128;
constexpr KeyCode F6 = 16384;
constexpr KeyCode F7 = 16640;
constexpr KeyCode F8 = 16896;
constexpr KeyCode F9 = 17152;
constexpr KeyCode F10 = 17408;
constexpr KeyCode F12 = 34304;
constexpr KeyCode ShiftF2 = 21760;
constexpr KeyCode ShiftF7 = 23040;
constexpr KeyCode ShiftF9 = 23552;
constexpr KeyCode CtrlF1 = 24064;
constexpr KeyCode Home = 18176;
constexpr KeyCode Up = 18432;
constexpr KeyCode PgUp = 18688;
constexpr KeyCode Left = 19200;
constexpr KeyCode Right = 19712;
constexpr KeyCode End = 20224;
constexpr KeyCode Down = 20480;
constexpr KeyCode PgDn = 20736;
constexpr KeyCode Ins = 20992;
constexpr KeyCode Del = 21248;
constexpr KeyCode CtrlEnd = 29952;
constexpr KeyCode CtrlHome = 30464;
constexpr KeyCode Ctrl(char letter) {
  return static_cast<KeyCode>((letter | 0x20) - 'a' + 1);
}
}  // namespace Key

// One step of a key script: a key, or a request for a snapshot of the screen.
struct ScriptStep {
  bool snap = false;
  KeyCode key = 0;
};

// Parses a key script: each character is one key with its own code (UTF-8 characters by their
// code page 437 code), CR and LF are ignored, <Name> is a named key, <lt> is "<", <snap> a
// snapshot. Throws std::invalid_argument naming the bad part.
std::vector<ScriptStep> ParseKeyScript(std::string_view script);

// The named key of <Name>, case-insensitive, or nullopt.
std::optional<KeyCode> NamedKey(std::string_view name);

}  // namespace gridel
