// The terminal's key codes and extra escape sequences, turned into the program's keys without a
// terminal.
#include <curses.h>

#include <map>
#include <set>
#include <string>

#include "console/CursesKeys.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

TEST(CursesKeys, EachCursesKeyOfTheProgram) {
  const struct {
    int code;
    KeyCode key;
  } cases[] = {
      {KEY_F(1), Key::F1},       {KEY_F(2), Key::F2},        {KEY_F(3), Key::F3},
      {KEY_F(4), Key::F4},       {KEY_F(5), Key::F5},        {KEY_F(6), Key::F6},
      {KEY_F(7), Key::F7},       {KEY_F(8), Key::F8},        {KEY_F(9), Key::F9},
      {KEY_F(10), Key::F10},     {KEY_F(19), Key::ShiftF7},  {KEY_F(25), Key::CtrlF1},
      {KEY_UP, Key::Up},         {KEY_DOWN, Key::Down},      {KEY_LEFT, Key::Left},
      {KEY_RIGHT, Key::Right},   {KEY_HOME, Key::Home},      {KEY_END, Key::End},
      {KEY_PPAGE, Key::PgUp},    {KEY_NPAGE, Key::PgDn},     {KEY_IC, Key::Ins},
      {KEY_DC, Key::Del},        {KEY_BACKSPACE, Key::BkSp}, {KEY_ENTER, Key::Enter},
      {KEY_A1, Key::Home},       {KEY_A3, Key::PgUp},        {KEY_C1, Key::End},
      {KEY_C3, Key::PgDn},       {KEY_F(12), Key::F12},      {KEY_F(14), Key::ShiftF2},
      {KEY_F(21), Key::ShiftF9},
  };
  for (const auto& c : cases) EXPECT_EQ(MapCursesKey(c.code), c.key) << keyname(c.code);
}

TEST(CursesKeys, OtherCodesAreNoKey) {
  for (int code : {0, int{'a'}, 27, KEY_F(11), KEY_F(13), KEY_F(20), KEY_RESIZE, KEY_MOUSE, KEY_B2,
                   KEY_BTAB, KEY_MAX, KEY_MAX + 7})
    EXPECT_EQ(MapCursesKey(code), 0) << code;
}

TEST(CursesKeys, ExtraSequencesGiveTheirKeys) {
  std::map<std::string, KeyCode> got;
  for (const KeySequence& e : ExtraKeySequences()) {
    EXPECT_TRUE(got.emplace(e.sequence, MapCursesKey(e.cursesCode)).second)
        << "defined twice: " << e.sequence + 1;
  }
  const std::map<std::string, KeyCode> want = {
      {"\033[1;5H", Key::CtrlHome}, {"\033[1;5F", Key::CtrlEnd},  {"\033[7^", Key::CtrlHome},
      {"\033[8^", Key::CtrlEnd},    {"\033[18;2~", Key::ShiftF7}, {"\033[18$", Key::ShiftF7},
      {"\033[1;5P", Key::CtrlF1},   {"\033O5P", Key::CtrlF1},     {"\033[11^", Key::CtrlF1},
      {"\033[1~", Key::Home},       {"\033[4~", Key::End},        {"\033[H", Key::Home},
      {"\033[F", Key::End},         {"\033OH", Key::Home},        {"\033OF", Key::End},
      {"\033OM", Key::Enter},       {"\033[11~", Key::F1},        {"\033[12~", Key::F2},
      {"\033[13~", Key::F3},        {"\033[14~", Key::F4},        {"\033OP", Key::F1},
      {"\033OQ", Key::F2},          {"\033OR", Key::F3},          {"\033OS", Key::F4},
      {"\033[[A", Key::F1},         {"\033[[C", Key::F3},         {"\033[[E", Key::F5},
      {"\033[1;2Q", Key::ShiftF2},  {"\033[12;2~", Key::ShiftF2}, {"\033[12$", Key::ShiftF2},
      {"\033[20;2~", Key::ShiftF9}, {"\033[20$", Key::ShiftF9},   {"\033[24~", Key::F12},
  };
  EXPECT_EQ(got, want);
  // Our own codes lie above those of curses, so that no terminfo key is taken over.
  std::set<int> own;
  for (const KeySequence& e : ExtraKeySequences())
    if (e.cursesCode > KEY_MAX) own.insert(e.cursesCode);
  EXPECT_EQ(own.size(), 6u);
}

}  // namespace
}  // namespace gridel::test
