// What every window of the game is handed when it is created: the shared
// state, the ports to sound and switches, the generator, the message boxes
// and the window switcher. Created once by the program; tests make their own.
#pragma once

#include <QString>

#include "cpu/random.h"
#include "engine/match_state.h"
#include "engine/ports.h"

class QWidget;

namespace vantrel {

class GameLanguage;
class PictureLibrary;
class ScreenManager;

// The game's two kinds of message, behind one seam so tests can answer.
// Each is shown over a page of the game window and answered before the call
// returns.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // "終了してよろしいですか？" (title "確認", はい / いいえ), centred over
  // the page `parent` belongs to. True for はい.
  virtual bool AskQuit(QWidget* parent) = 0;
  // "You Win" / "You Lose" (title "戦闘結果", one OK button), centred over
  // `over`: a part of the page it leaves uncovered around it.
  virtual void ShowResult(QWidget* over, const QString& text) = 0;
};

// Ending the program at once.
class ProgramExit {
 public:
  virtual ~ProgramExit() = default;
  virtual void EndProgram() = 0;
};

struct AppServices {
  Gamevariable& gv;
  SoundOutput& sound;
  const Switches& switches;
  RandomSource& random;
  Dialogs& dialogs;
  ProgramExit& exit;
  ScreenManager& screens;
  QString settingsPath;  // the full path of Tarvo.ini
  PictureLibrary& pictures;
  // False when nothing can be written anywhere (the program has said so
  // once): the file is only read, and a switch clicked is not written.
  bool settingsKept = true;
  // The language the game speaks; without one (a tool, a test) the game
  // speaks its own and the title offers no choice.
  GameLanguage* language = nullptr;
};

}  // namespace vantrel
