// Every change of screen goes through here: a screen's page is created
// (loaded) when it is shown, takes the place of the page it replaces inside
// the one game window, and the old page is closed quietly. Each screen
// exists at most once.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

#include "engine/match_state.h"
#include "engine/ports.h"
#include "ui/shell/game_window.h"

namespace vantrel {

// Implemented by every screen of the game: runs when the screen becomes the
// one shown in the game window (its first showing, or a switch back to it),
// never when the desktop merely gives the program the focus back.
class ActivatableWindow {
 public:
  virtual ~ActivatableWindow() = default;
  virtual void Form_Activate() = 0;
};

class ScreenManager final : public Screens {
 public:
  // Creates the page for a screen; its constructor is the screen's load.
  using Factory = std::function<QWidget*(ScreenId)>;

  ScreenManager(Gamevariable& gv, Factory factory);
  ~ScreenManager() override;

  // Shows `show` in the game window in place of `close`, gives it the
  // focus, then closes `close` with ScreenSwitching set so that it goes
  // quietly.
  void SwitchScreen(ScreenId show, ScreenId close) override;

  // The title's way of opening a screen: shown and focused in the title's
  // place, and the title hides (it is never closed).
  void OpenFromTitle(ScreenId show);

  // Start-up: the first screen, shown and focused; the game window appears
  // where the desktop puts it.
  void ShowFirst(ScreenId first);

  // The loaded page of a screen, or nullptr.
  QWidget* Window(ScreenId id) const;
  bool IsShown(ScreenId id) const;

  // The one top-level window every page is shown in.
  GameWindow& TopLevel() { return window_; }
  const GameWindow& TopLevel() const { return window_; }

 private:
  QWidget* Load(ScreenId id);
  void ShowAndActivate(QWidget* page);

  Gamevariable& gv_;
  Factory factory_;
  GameWindow window_;  // outlives the pages: they are deleted first
  std::array<QPointer<QWidget>, 16> windows_;
};

}  // namespace vantrel
