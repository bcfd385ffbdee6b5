// The one top-level window of the game. Every screen is a page shown inside
// it: the window is placed once, by the desktop, when it first appears, and
// from then on fits itself around the page that is shown, keeping its
// top-left corner; only the player moves it.
//
// Closing the window (its frame's close button, the desktop's "close") is
// closing the page that is shown: the page's own closing rule decides, and
// the window goes only if the page lets it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace vantrel {

class GameWindow final : public QWidget {
 public:
  GameWindow();

  // Makes `page` one of the window's pages, hidden until it is shown.
  void Adopt(QWidget* page);

  // Shows `page` in front of the others, fits the window around it, shows
  // the window if it is not yet on screen, and gives it the keyboard focus.
  // The page that was shown stays as it is: the caller hides or closes it.
  void ShowPage(QWidget* page);

  // The page shown last, or nullptr once it is gone.
  QWidget* CurrentPage() const { return current_.data(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FitTo(QWidget* page);

  QPointer<QWidget> current_;
};

}  // namespace vantrel
