// The one top-level window of the game. Every screen is a page shown inside
// it. The player sizes the window freely (its edges, maximise, the desktop's
// tiling) and switches it to fullscreen and back with F11 or Alt+Enter; the
// page shown is scaled uniformly to the largest size that fits, centred, and
// the rest of the window is filled with the theme's darkest colour. Changing
// pages never changes the window.
//
// Closing the window (its frame's close button, the desktop's "close") is
// closing the page that is shown: the page's own closing rule decides, and
// the window goes only if the page lets it. While a message panel waits for
// its answer, closing is refused.
#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

#include "ui/shell/theme.h"

namespace vantrel {

// The window's size (in logical pixels, outside fullscreen) and whether it
// is fullscreen, as kept between runs.
struct WindowState {
  QSize size;
  bool fullScreen = false;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// Where the window's state is kept; the program hands one to the window.
class WindowStateStore {
 public:
  virtual ~WindowStateStore() = default;
  virtual std::optional<WindowState> Read() = 0;
  virtual void Write(const WindowState& state) = 0;
};

class GameWindow final : public QWidget {
 public:
  // The largest page at its designed size: the battle screen with its menu
  // bar. A first start sizes the window as a whole multiple of it.
  static constexpr QSize LargestPage{809, 602 + theme::MenuBarHeight};
  GameWindow();
  ~GameWindow() override;

  // Makes `page` one of the window's pages, hidden until it is shown.
  void Adopt(QWidget* page);

  // Shows `page` in front of the others, scaled to the window, shows the
  // window if it is not yet on screen, and gives it the keyboard focus. The
  // page that was shown stays as it is: the caller hides or closes it.
  void ShowPage(QWidget* page);

  // The page shown last, or nullptr once it is gone.
  QWidget* CurrentPage() const { return current_.data(); }

  // Where the window's size and fullscreen state are read from at the first
  // showing and written to when the player changes them. Without one, a
  // first start's size is used every time.
  void SetStateStore(WindowStateStore* store) { store_ = store; }

  // F11 and Alt+Enter: fullscreen and back to the size and place before.
  void ToggleFullScreen();

  // A first start's window size on a screen whose available area is
  // `available`: the largest of 1, 1.25, 1.5, 1.75 and 2 times the largest
  // page that fits within three quarters of it, else the designed size.
  static QSize FirstStartSize(QSize available);

  // The designed size of a page (its size before it was first zoomed).
  static QSize DesignedPageSize(const QWidget& page);

  // Takes the size the window will first show at (kept from the last run,
  // or a first start's), before the first page is made.
  void SizeForFirstShow();

  // Told of every placing of a page (its zoom): the page probe's.
  std::function<void(const QWidget& page, qreal zoom)> onPagePlaced;
  // Told when a message panel shows, moves with its page and goes: its name
  // and its box in the window (empty once it has gone). The page probe's.
  std::function<void(const QString& name, const QRect& box)> onPanelShown;

  // Scales the shown page to the window again and lets it fit its pictures
  // to the screen once more (after a finer rendering arrived, say).
  void RefitPage();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlacePage();
  void FirstShow();
  WindowState CurrentState() const;
  void KeepState();
  void RememberRestore();
  void CoverScreenWithoutWindowManager();

  QPointer<QWidget> current_;
  WindowStateStore* store_ = nullptr;
  std::optional<WindowState> kept_;  // as last read or written
  // What leaving fullscreen goes back to.
  QSize restoreSize_;
  std::optional<QPoint> restorePos_;
  bool maximizedBefore_ = false;
  bool enteringOurselves_ = false;
  QTimer keepTimer_;  // a resize is kept once the player lets go
};

}  // namespace vantrel
