#include "shell/MainMenu.h"

#include "console/Signals.h"
#include "finders/Programs.h"
#include "frame/AddedKeysPage.h"
#include "frame/FrameEditor.h"
#include "results/CategoryBins.h"
#include "results/ResultCommands.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"
#include "shell/HelpScreen.h"
#include "shell/LineSet.h"

namespace gridel {

void TitleScreen(Globals& g) {
  Screen& s = g.screen;
  s.SetColor(7, 0);
  s.Clear();
  s.SetColor(7, 6);
  DrawBox(g, {2, 24, 4});
  s.Locate(4, 19);
  s.Write("GRIDEL ... reduced capacity version of KM818");
  s.SetColor(7, 0);
}

void DrawMainMenu(Globals& g, int count) {
  Screen& s = g.screen;
  s.SetColor(7, 1);
  DrawBox(g, {8, 13, count != 0 ? 10 : 6});
  int row = 9;
  auto entry = [&](const char* text) {
    s.Locate(row++, 30);
    s.Write(text);
  };
  if (count != 0) {
    entry(count > 10 ? "<C> = Category display" : "");
    entry("<D> = Display again");
    entry("<P> = Print");
    entry(count > 10 ? "<S> = Save" : "");
  }
  entry("<1> = One word program");
  entry("<2> = Two word program");
  entry("<A> = Anagram programs");
  entry("<F> = Frame program");
  entry("<X> =    EXIT");
  s.SetColor(7, 0);
}

void MainMenuPass(Globals& g) {
  Screen& s = g.screen;
  ClearStatusLine(g);
  if (g.ResultCount == kNothingFound) {
    g.ResultCount = 0;
    s.Locate(25, 1);
    s.Write(g.NotFoundNotice);
  }
  DrawMainMenu(g, g.ResultCount);
  KeyCode key = GetKey(g);
  g.FileName.clear();
  switch (key) {
    case Key::F1: {
      int group = 1;
      HelpScreen(g, group, AddedKeysPage(), "");
      break;
    }
    case '2':
      s.Clear();
      g.ResultCount = 0;
      TwoWordProgram(g);
      if (g.ResultCount > 0) {
        g.ResultCount = -g.ResultCount;
        ShowTwoWordListing(g, false);
      }
      break;
    case 'F':
      g.Frame.Tables = std::make_unique<FrameTables>();
      FrameEditor(g, key);
      ClearStatusLine(g);
      g.ResultCount = 0;
      g.Frame.Tables.reset();
      break;
    case 'A':
      EmptyBins(g);
      AnagramPrograms(g);
      break;
    case '1':
      EmptyBins(g);
      OneWordProgram(g);
      break;
    case 'C':
      if (g.ResultCount > 0) ShowCategories(g);
      break;
    case 'D':
      if (g.ResultCount == 0) {
        g.ResultCount = kNothingFound;
      } else if (g.ResultCount < 0) {
        ShowTwoWordListing(g, false);
      } else {
        ShowResults(g, g.PatternLength, g.ResultCount);
      }
      break;
    case 'P':
      if (g.ResultCount < 0) {
        ShowTwoWordListing(g, true);
      } else {
        PrintResults(g);
      }
      break;
    case 'S':
      if (g.ResultCount > 0) SaveResults(g);
      break;
    case 'X':
      ExitProgram(g);
    case Key::PgUp:
    case '9':
      s.Clear();
      break;
    default:
      break;
  }
  if (g.ResultCount == 0) s.Clear();
}

int RunProgram(Globals& g) {
  TitleScreen(g);
  bool exiting = false;
  bool interrupted = false;
  for (;;) {
    try {
      if (exiting) {
        FinishProgram(g, !interrupted);
        return interrupted ? 128 + PendingSignal() : 0;
      }
      for (;;) MainMenuPass(g);
    } catch (const ReturnToMainMenu&) {
      exiting = false;
    } catch (const EndProgram&) {
      exiting = true;
    } catch (const Interrupted&) {
      g.AbortFlag = true;
      exiting = true;
      interrupted = true;
    }
  }
}

}  // namespace gridel
