// The real message boxes and the real way out of the program, for every
// window of the game.
#pragma once

#include "ui/shell/app_services.h"

namespace vantrel {

// Both are the game's own message panels inside the game window
// (ui/shell/message_panel.h), modal over their page; each runs its own event
// loop until it is answered.
class QtDialogs final : public Dialogs {
 public:
  bool AskQuit(QWidget* parent) override;
  void ShowResult(QWidget* over, const QString& text) override;
};

// Leaves every running event loop at once; no window is asked anything.
class QtProgramExit final : public ProgramExit {
 public:
  void EndProgram() override;
};

}  // namespace vantrel
