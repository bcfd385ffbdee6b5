#include "ui/shell/game_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <array>

#include <QWindowStateChangeEvent>

#include "ui/shell/keyboard_use.h"
#include "ui/shell/message_panel.h"
#include "ui/shell/page_zoom.h"
#include "ui/shell/theme.h"

namespace vantrel {
namespace {

constexpr char kDesignedPageSize[] = "vantrel.designedPageSize";
// The player may make the window small, but not so small that nothing reads.
constexpr QSize kSmallestWindow{320, 240};
// How long a size must stay before it is written down.
constexpr int kKeepDelayMs = 600;
// How long a window manager has to make a window fullscreen.
constexpr int kWindowManagerGraceMs = 250;

}  // namespace

GameWindow::GameWindow() {
  setObjectName("GameWindow");
  setMinimumSize(kSmallestWindow);
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)}) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, [this] { ToggleFullScreen(); });
  }
  FollowKeyboardUse(*this);
  keepTimer_.setSingleShot(true);
  keepTimer_.setInterval(kKeepDelayMs);
  connect(&keepTimer_, &QTimer::timeout, this, [this] { KeepState(); });
}

GameWindow::~GameWindow() {
  // A size the player just set is kept even when the game ends at once.
  if (keepTimer_.isActive()) KeepState();
}

QSize GameWindow::DesignedPageSize(const QWidget& page) {
  const QVariant size = page.property(kDesignedPageSize);
  return size.isValid() ? size.toSize() : page.size();
}

void GameWindow::Adopt(QWidget* page) {
  if (page->parentWidget() == this) return;
  // A page comes out of its maker as a window of its own; inside the game
  // window it is an ordinary child, with no frame and no place of its own.
  page->setParent(this, Qt::Widget);
  // A page built with a layout (the battle screen's menu bar above its
  // client area) knows its size only once the layout has run.
  if (QLayout* layout = page->layout()) layout->activate();
  QSize size = page->size();
  if (page->minimumSize() == page->maximumSize()) size = page->minimumSize();
  page->resize(size);
  page->setProperty(kDesignedPageSize, size);
  page->move(0, 0);
  page->hide();
}

QSize GameWindow::FirstStartSize(QSize available) {
  static constexpr std::array<qreal, 5> kFactors{2.0, 1.75, 1.5, 1.25, 1.0};
  for (const qreal factor : kFactors) {
    const QSize size = Zoomed(LargestPage, factor);
    if (size.width() * 4 <= available.width() * 3 && size.height() * 4 <= available.height() * 3) return size;
  }
  return LargestPage;
}

void GameWindow::PlacePage() {
  QWidget* page = current_.data();
  if (!page) return;
  const qreal zoom = FitZoom(size(), DesignedPageSize(*page));
  ApplyZoom(*page, zoom);
  if (QLayout* layout = page->layout()) layout->activate();
  const QSize shown = page->size();
  page->move((width() - shown.width()) / 2, (height() - shown.height()) / 2);
  if (onPagePlaced && isVisible()) onPagePlaced(*page, zoom);
}

void GameWindow::RefitPage() {
  if (QWidget* page = current_.data()) {
    PlacePage();
    NotifyZoomAware(*page);
  }
}

void GameWindow::SizeForFirstShow() {
  if (property("vantrel.sizedGameWindow").toBool()) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize available = screen ? screen->availableGeometry().size() : LargestPage;
  if (store_) kept_ = store_->Read();
  QSize size = kept_ && kept_->size.isValid() ? kept_->size : FirstStartSize(available);
  size = size.expandedTo(kSmallestWindow);
  if (!available.isEmpty()) size = size.boundedTo(available);
  resize(size);
  // Pages made from now on read their pictures for this size.
  setProperty("vantrel.sizedGameWindow", true);
}

void GameWindow::FirstShow() {
  SizeForFirstShow();
  if (kept_ && kept_->fullScreen) {
    // Leaving fullscreen gives the kept size, wherever the desktop puts it.
    restoreSize_ = size();
    restorePos_.reset();
    enteringOurselves_ = true;
    showFullScreen();
    CoverScreenWithoutWindowManager();
  } else {
    show();
  }
}

void GameWindow::ShowPage(QWidget* page) {
  Adopt(page);
  current_ = page;
  setWindowTitle(page->windowTitle());
  if (!isVisible()) FirstShow();
  PlacePage();
  page->show();
  page->raise();
  raise();
  activateWindow();
  page->setFocus(Qt::OtherFocusReason);
}

void GameWindow::ToggleFullScreen() {
  if (!isFullScreen()) {
    RememberRestore();
    enteringOurselves_ = true;
    showFullScreen();
    CoverScreenWithoutWindowManager();
    return;
  }
  if (maximizedBefore_) {
    showMaximized();
    return;
  }
  showNormal();
  // Without a window manager nothing restores the place for us.
  if (restorePos_)
    setGeometry(QRect(*restorePos_, restoreSize_));
  else if (restoreSize_.isValid())
    resize(restoreSize_);
}

void GameWindow::RememberRestore() {
  maximizedBefore_ = isMaximized();
  restoreSize_ = maximizedBefore_ ? normalGeometry().size() : size();
  restorePos_ = maximizedBefore_ ? normalGeometry().topLeft() : geometry().topLeft();
}

void GameWindow::CoverScreenWithoutWindowManager() {
  // On X11 a window manager makes a fullscreen window cover its screen;
  // without one nobody does, so the window does it itself once it is clear
  // that nobody else will. A window manager that did it is left alone.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  QTimer::singleShot(kWindowManagerGraceMs, this, [this] {
    const QScreen* on = screen();
    // Through the native window: a widget that is given a geometry stops
    // being fullscreen.
    if (isFullScreen() && on && geometry() != on->geometry() && windowHandle())
      windowHandle()->setGeometry(on->geometry());
  });
}

WindowState GameWindow::CurrentState() const {
  WindowState state;
  state.fullScreen = isFullScreen();
  state.size = state.fullScreen && restoreSize_.isValid() ? restoreSize_ : size();
  return state;
}

void GameWindow::KeepState() {
  if (!store_ || !isVisible()) return;
  const WindowState state = CurrentState();
  if (kept_ && *kept_ == state) return;
  kept_ = state;
  store_->Write(state);
}

bool GameWindow::event(QEvent* event) {
  // The window moved to a screen of another density: the page's pictures
  // are fitted to its pixels again.
  if (event->type() == QEvent::ScreenChangeInternal) {
    const bool handled = QWidget::event(event);
    RefitPage();
    return handled;
  }
  return QWidget::event(event);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlacePage();
  if (isVisible()) keepTimer_.start();
}

void GameWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    // Pictures with words come in the new language: every page, shown or
    // waiting, takes them now (each page shows its texts again itself).
    for (QWidget* page : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) NotifyZoomAware(*page);
    return;
  }
  if (event->type() == QEvent::WindowStateChange) {
    // The desktop's own fullscreen command, as well as ours: what to go
    // back to is what the window was before.
    const auto before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (isFullScreen() && !(before & Qt::WindowFullScreen) && !enteringOurselves_) {
      // The desktop's own command: the desktop knows where the window was.
      maximizedBefore_ = before & Qt::WindowMaximized;
      restoreSize_ = QSize();
      restorePos_.reset();
    }
    enteringOurselves_ = false;
    if (isVisible()) keepTimer_.start();
  }
}

void GameWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), theme::NavyDeep);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // A question on screen is answered first, as with a modal box.
  if (MessagePanel::OpenIn(*this)) {
    event->ignore();
    return;
  }
  QWidget* page = current_.data();
  if (!page) {
    event->accept();
    return;
  }
  // The page hears the close as its own; it stays where it is whatever it
  // answers, and the window follows its answer.
  QCloseEvent pageClose;
  QCoreApplication::sendEvent(page, &pageClose);
  event->setAccepted(pageClose.isAccepted());
}

}  // namespace vantrel
