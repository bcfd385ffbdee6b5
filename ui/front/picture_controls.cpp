/*
 * Provides picture buttons, clickable pictures and the keyboard-focus helpers the front screens
 * share. FollowsZoom remembers a library and a file name, then asks again for that picture
 * whenever the zoom changes. PictureButton keeps its faces at the button's size in device pixels:
 * it builds the normal face again when the size or density changes, and makes the hover and
 * pressed faces from it only the first time they are needed. MoveFocusByArrow groups a page's
 * focusable controls into visual rows and moves between them.
 */
#include "ui/front/picture_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/shell/keyboard_use.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/theme.h"

namespace vantrel {

void FollowsZoom::FollowZoom(PictureLibrary& library, std::string_view file) {
  // library_ stays null until FollowZoom is called, and ZoomChanged does nothing while it is null.
  library_ = &library;
  file_ = std::string(file);
  // The picture shown was read just now, in the present language.
  shown_ = {ShownDensity(), library.FileFor(file)};
}

void FollowsZoom::ZoomChanged() {
  if (!library_) return;
  const QImage finer = library_->Picture(file_, ScreenScaleOf(Self()), shown_);
  // A null picture leaves both the picture shown and the record of it unchanged.
  if (finer.isNull()) return;
  shown_ = PictureLibrary::ShownOf(finer);
  ShowPicture(finer);
}

PictureButton::PictureButton(const QPixmap& face, QWidget* parent)
    : SingleClicksOnly<QAbstractButton>(parent), face_(face) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void PictureButton::MakeFaces() {
  // Drawn once at the size shown, in device pixels, so a stretched picture
  // is resampled smoothly once instead of at every paint.
  const qreal ratio = devicePixelRatioF();
  // For example, a 179×62 button at ratio 2 becomes 358×124 device pixels.
  const QSize shown = (QSizeF(size()) * ratio).toSize();
  QImage base = face_.toImage();
  // An empty size, such as a button not yet laid out, keeps the picture at its own size.
  if (!shown.isEmpty() && base.size() != shown)
    base = base.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  base.setDevicePixelRatio(ratio);
  normal_ = QPixmap::fromImage(base);
  // The other looks when first shown: not on the way to the first frame.
  hover_ = pressed_ = QPixmap();
}

const QPixmap& PictureButton::FaceFor(Look look) {
  if (look == Look::Normal) return normal_;
  QPixmap& face = look == Look::Hover ? hover_ : pressed_;
  if (face.isNull()) {
    const QImage base = normal_.toImage();
    QImage made = look == Look::Hover ? theme::HoverFace(base) : theme::PressedFace(base);
    // Giving the derived face the normal face's ratio makes it draw at the same logical size.
    made.setDevicePixelRatio(normal_.devicePixelRatio());
    face = QPixmap::fromImage(made);
  }
  return face;
}

bool PictureButton::ShowsFocus() const { return hasFocus() && KeyboardInUse(*this); }

PictureButton::Look PictureButton::CurrentLook() const {
  if (isDown()) return Look::Pressed;
  // Keyboard focus shows the same lit look as the mouse does.
  if (underMouse() || ShowsFocus()) return Look::Hover;
  return Look::Normal;
}

void PictureButton::SetFace(const QPixmap& face) {
  face_ = face;
  // A null normal face makes the next paintEvent call MakeFaces.
  normal_ = QPixmap();  // the faces are made again at the next paint
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  // The faces follow the button's size and the screen's density.
  if (normal_.isNull() || normal_.size() != (QSizeF(size()) * devicePixelRatioF()).toSize()) MakeFaces();
  QPainter painter(this);
  painter.drawPixmap(rect(), FaceFor(CurrentLook()));
  if (ShowsFocus()) theme::PaintFocusFrame(painter, rect(), ZoomOf(*this));
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
  // Repaints first, because the focus frame depends on whether the keyboard is in use.
  update();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Holding Enter clicks once, since auto-repeated presses are dropped.
    if (!event->isAutoRepeat()) click();  // the click may close the window
    return;
  }
  if (MoveFocusByArrow(*this, event->key())) return;
  QAbstractButton::keyPressEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  update();
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  update();
}

void FocusFirstControl(QWidget* window) {
  QWidget* focus = window->focusWidget();
  // A visible control that already has focus keeps it, so a window shown again returns the user to
  // where they were.
  if (focus && focus != window && focus->isVisible()) return;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
    if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
}

bool MoveFocusByArrow(QWidget& from, int key) {
  if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) return false;
  QWidget* page = from.parentWidget();
  // With no parent, the key is still consumed but nothing moves.
  if (!page) return true;
  // The page's controls that take the keyboard, in rows as they are seen.
  std::vector<QWidget*> controls;
  for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled()) controls.push_back(w);
  std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
    return a->geometry().center().y() < b->geometry().center().y();
  });
  std::vector<std::vector<QWidget*>> rows;
  for (QWidget* w : controls) {
    // A control whose middle lies within the row's first control's height
    // belongs to that row.
    if (!rows.empty()) {
      const QRect first = rows.back().front()->geometry();
      const int middle = w->geometry().center().y();
      // For example, Yes at 184,371 and No at 421,371, both 62 high, have their middles at y 401,
      // between 371 and 432, so they form one row.
      if (middle >= first.top() && middle <= first.bottom()) {
        rows.back().push_back(w);
        continue;
      }
    }
    rows.push_back({w});
  }
  for (auto& row : rows)
    std::sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  std::size_t rowAt = 0, colAt = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      if (rows[r][c] == &from) {
        rowAt = r;
        colAt = c;
      }
  QWidget* to = nullptr;
  if (key == Qt::Key_Right) {
    // At the end of a row, Right goes on to the first control of the next row, and on the last row
    // it does nothing.
    if (colAt + 1 < rows[rowAt].size()) to = rows[rowAt][colAt + 1];
    else if (rowAt + 1 < rows.size()) to = rows[rowAt + 1].front();
  } else if (key == Qt::Key_Left) {
    if (colAt > 0) to = rows[rowAt][colAt - 1];
    else if (rowAt > 0) to = rows[rowAt - 1].back();
  } else {
    const bool down = key == Qt::Key_Down;
    if (down ? rowAt + 1 < rows.size() : rowAt > 0) {
      const auto& row = rows[down ? rowAt + 1 : rowAt - 1];
      const int x = from.geometry().center().x();
      // In the row above or below, the control whose center is nearest in x wins; on a tie,
      // min_element keeps the leftmost.
      to = *std::min_element(row.begin(), row.end(), [x](const QWidget* a, const QWidget* b) {
        return std::abs(a->geometry().center().x() - x) < std::abs(b->geometry().center().x() - x);
      });
    }
  }
  // A backward reason for Left and Up lets focus handlers tell the direction.
  if (to) to->setFocus(key == Qt::Key_Left || key == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  // True even when focus stays put, so arrow keys never reach the widget's own handling.
  return true;
}

ClickablePicture::ClickablePicture(QWidget* parent) : SingleClicksOnly<QLabel>(parent) {
  setScaledContents(true);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  event->accept();
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // pressed_ is already cleared and the event accepted before the handler runs.
  if (click && onClick) onClick();
}

}  // namespace vantrel
