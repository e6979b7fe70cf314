#include "console/CursesKeys.h"

#include <curses.h>

namespace gridel {

namespace {

// Codes of our own for the sequences curses has no key for.
constexpr int kKeyCtrlHome = KEY_MAX + 1;
constexpr int kKeyCtrlEnd = KEY_MAX + 2;
constexpr int kKeyShiftF7 = KEY_MAX + 3;
constexpr int kKeyCtrlF1 = KEY_MAX + 4;
constexpr int kKeyShiftF2 = KEY_MAX + 5;
constexpr int kKeyShiftF9 = KEY_MAX + 6;

constexpr KeySequence kExtra[] = {
    {"\033[1;5H", kKeyCtrlHome}, {"\033[1;5F", kKeyCtrlEnd},  {"\033[7^", kKeyCtrlHome},
    {"\033[8^", kKeyCtrlEnd},    {"\033[18;2~", kKeyShiftF7}, {"\033[18$", kKeyShiftF7},
    {"\033[1;5P", kKeyCtrlF1},   {"\033O5P", kKeyCtrlF1},     {"\033[11^", kKeyCtrlF1},
    {"\033[1~", KEY_HOME},       {"\033[4~", KEY_END},        {"\033[H", KEY_HOME},
    {"\033[F", KEY_END},         {"\033OH", KEY_HOME},        {"\033OF", KEY_END},
    {"\033OM", KEY_ENTER},       {"\033[11~", KEY_F(1)},      {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},      {"\033[14~", KEY_F(4)},      {"\033OP", KEY_F(1)},
    {"\033OQ", KEY_F(2)},        {"\033OR", KEY_F(3)},        {"\033OS", KEY_F(4)},
    {"\033[[A", KEY_F(1)},       {"\033[[C", KEY_F(3)},       {"\033[[E", KEY_F(5)},
    {"\033[1;2Q", kKeyShiftF2},  {"\033[12;2~", kKeyShiftF2}, {"\033[12$", kKeyShiftF2},
    {"\033[20;2~", kKeyShiftF9}, {"\033[20$", kKeyShiftF9},   {"\033[24~", KEY_F(12)},
};

struct CursesKey {
  int cursesCode;
  KeyCode key;
};

constexpr CursesKey kKeys[] = {
    {KEY_F(1), Key::F1},
    {KEY_F(2), Key::F2},
    {KEY_F(3), Key::F3},
    {KEY_F(4), Key::F4},
    {KEY_F(5), Key::F5},
    {KEY_F(6), Key::F6},
    {KEY_F(7), Key::F7},
    {KEY_F(8), Key::F8},
    {KEY_F(9), Key::F9},
    {KEY_F(10), Key::F10},
    {KEY_F(12), Key::F12},
    {KEY_F(14), Key::ShiftF2},  // xterm: Shift+F2 as F14
    {KEY_F(19), Key::ShiftF7},  // xterm: Shift+F7 as F19
    {KEY_F(21), Key::ShiftF9},  // xterm: Shift+F9 as F21
    {KEY_F(25), Key::CtrlF1},   // xterm: Ctrl+F1 as F25
    {kKeyShiftF7, Key::ShiftF7},
    {kKeyShiftF2, Key::ShiftF2},
    {kKeyShiftF9, Key::ShiftF9},
    {kKeyCtrlF1, Key::CtrlF1},
    {kKeyCtrlHome, Key::CtrlHome},
    {kKeyCtrlEnd, Key::CtrlEnd},
    {KEY_UP, Key::Up},
    {KEY_DOWN, Key::Down},
    {KEY_LEFT, Key::Left},
    {KEY_RIGHT, Key::Right},
    {KEY_HOME, Key::Home},
    {KEY_END, Key::End},
    {KEY_PPAGE, Key::PgUp},
    {KEY_NPAGE, Key::PgDn},
    {KEY_IC, Key::Ins},
    {KEY_DC, Key::Del},
    {KEY_BACKSPACE, Key::BkSp},
    {KEY_ENTER, Key::Enter},
    // The keypad's corners.
    {KEY_A1, Key::Home},
    {KEY_A3, Key::PgUp},
    {KEY_C1, Key::End},
    {KEY_C3, Key::PgDn},
};

}  // namespace

std::span<const KeySequence> ExtraKeySequences() {
  return kExtra;
}

KeyCode MapCursesKey(int cursesCode) {
  for (const CursesKey& k : kKeys)
    if (k.cursesCode == cursesCode) return k.key;
  return 0;
}

}  // namespace gridel
