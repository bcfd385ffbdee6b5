#include "ui/shell/game_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>

namespace vantrel {

GameWindow::GameWindow() { setObjectName("GameWindow"); }

void GameWindow::Adopt(QWidget* page) {
  if (page->parentWidget() == this) return;
  // A page comes out of its maker as a window of its own; inside the game
  // window it is an ordinary child, with no frame and no place of its own.
  page->setParent(this, Qt::Widget);
  page->move(0, 0);
  page->hide();
}

void GameWindow::FitTo(QWidget* page) {
  // A page built with a layout (the battle screen's menu bar above its
  // client area) knows its size only once the layout has run.
  if (QLayout* layout = page->layout()) layout->activate();
  QSize size = page->size();
  if (page->minimumSize() == page->maximumSize()) size = page->minimumSize();
  page->resize(size);
  page->move(0, 0);
  // Fixed: the player cannot stretch the window, and a switch resizes it
  // with its top-left corner where it is.
  setFixedSize(size);
}

void GameWindow::ShowPage(QWidget* page) {
  Adopt(page);
  current_ = page;
  setWindowTitle(page->windowTitle());
  FitTo(page);
  page->show();
  page->raise();
  if (!isVisible()) show();
  raise();
  activateWindow();
  page->setFocus(Qt::OtherFocusReason);
}

void GameWindow::closeEvent(QCloseEvent* event) {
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
