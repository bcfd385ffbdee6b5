#include "ui/front/picture_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/shell/picture_library.h"
#include "ui/shell/theme.h"

namespace vantrel {

void FollowsZoom::FollowZoom(PictureLibrary& library, std::string_view file) {
  library_ = &library;
  file_ = std::string(file);
  // The picture shown was read just now, in the present language.
  shown_ = {ShownDensity(), library.FileFor(file)};
}

void FollowsZoom::ZoomChanged() {
  if (!library_) return;
  const QImage finer = library_->Picture(file_, ScreenScaleOf(Self()), shown_);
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
  const QSize shown = (QSizeF(size()) * ratio).toSize();
  QImage base = face_.toImage();
  if (!shown.isEmpty() && base.size() != shown)
    base = base.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  base.setDevicePixelRatio(ratio);
  QImage hover = theme::HoverFace(base), pressed = theme::PressedFace(base);
  hover.setDevicePixelRatio(ratio);
  pressed.setDevicePixelRatio(ratio);
  normal_ = QPixmap::fromImage(base);
  hover_ = QPixmap::fromImage(hover);
  pressed_ = QPixmap::fromImage(pressed);
}

PictureButton::Look PictureButton::CurrentLook() const {
  if (isDown()) return Look::Pressed;
  if (underMouse() || (keyboardFocus_ && hasFocus())) return Look::Hover;
  return Look::Normal;
}

void PictureButton::SetFace(const QPixmap& face) {
  face_ = face;
  normal_ = QPixmap();  // the faces are made again at the next paint
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  // The faces follow the button's size and the screen's density.
  if (normal_.isNull() || normal_.size() != (QSizeF(size()) * devicePixelRatioF()).toSize()) MakeFaces();
  QPainter painter(this);
  const Look look = CurrentLook();
  const QPixmap& shown = look == Look::Pressed ? pressed_ : look == Look::Hover ? hover_ : normal_;
  painter.drawPixmap(rect(), shown);
  if (keyboardFocus_ && hasFocus()) {
    painter.setPen(QPen(theme::BrassLight, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
  keyboardFocus_ = true;
  update();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (!event->isAutoRepeat()) click();  // the click may close the window
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent* event) {
  // A frame for the keyboard's focus only: a mouse click leaves none.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    keyboardFocus_ = true;
  QAbstractButton::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  update();
}

void FocusFirstControl(QWidget* window) {
  QWidget* focus = window->focusWidget();
  if (focus && focus != window && focus->isVisible()) return;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
    if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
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
  if (click && onClick) onClick();
}

}  // namespace vantrel
