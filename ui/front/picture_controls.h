// The two picture controls of the front end and the gallery: a button that
// shows only its picture, and a picture that reports a click.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <string>
#include <string_view>

#include "ui/shell/page_zoom.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/single_clicks.h"

namespace vantrel {

// A control that shows one picture file and, on a zoomed page or after a
// change of language, reads it again as its screen pixels and the language
// want.
class FollowsZoom : public ZoomAware {
 public:
  void FollowZoom(PictureLibrary& library, std::string_view file);

 protected:
  // The picture shown now, and the control's way to show a new one.
  virtual qreal ShownDensity() const = 0;
  virtual void ShowPicture(const QImage& picture) = 0;

 private:
  void ZoomChanged() final;
  const QWidget& Self() const { return *dynamic_cast<const QWidget*>(this); }

  PictureLibrary* library_ = nullptr;
  std::string file_;
  PictureLibrary::Shown shown_;
};

// A button drawn entirely by its picture, stretched over its rectangle,
// without caption or frame. Its hover and pressed faces are made from the
// picture by the game's theme; while the keyboard works the game
// (KeyboardInUse), the focused button shows its hover face in a brass frame.
// Enter, Return and Space press it; Tab and the arrow keys move to another
// control (MoveFocusByArrow).
class PictureButton final : public SingleClicksOnly<QAbstractButton>, public FollowsZoom {
 public:
  enum class Look { Normal, Hover, Pressed };

  PictureButton(const QPixmap& face, QWidget* parent);
  QSize sizeHint() const override { return face_.deviceIndependentSize().toSize(); }
  // The face it shows now.
  Look CurrentLook() const;
  // Whether it shows the keyboard's focus now.
  bool ShowsFocus() const;
  // A new picture, e.g. the same face for a screen of another pixel density.
  void SetFace(const QPixmap& face);
  const QPixmap& Face() const { return face_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  qreal ShownDensity() const override { return face_.devicePixelRatio(); }
  void ShowPicture(const QImage& picture) override { SetFace(QPixmap::fromImage(picture)); }

 private:
  void MakeFaces();
  // The picture at its shown size in that look (made the first time).
  const QPixmap& FaceFor(Look look);

  QPixmap face_;
  // The picture at its shown size, and its two other looks once shown.
  QPixmap normal_, hover_, pressed_;
};

// Moves the keyboard's focus from `from` to another control of its page in
// the direction of an arrow key, as the controls are seen: Left and Right
// go back and on in reading order (rows from top to bottom, each from left
// to right), Up and Down to the nearest control of the row above or below.
// At an edge the focus stays. False for any key but an arrow.
bool MoveFocusByArrow(QWidget& from, int key);

// Gives the keyboard's focus to the first control of `window` in the order
// Tab walks, unless one of its controls has it already, so the keyboard can
// work a screen as soon as it shows.
void FocusFirstControl(QWidget* window);

// A picture shown stretched over its rectangle. A left click on it (pressed
// and released over it) runs `onClick`.
class ClickablePicture final : public SingleClicksOnly<QLabel>, public FollowsZoom {
 public:
  explicit ClickablePicture(QWidget* parent);
  std::function<void()> onClick;

 protected:
  qreal ShownDensity() const override { return pixmap().devicePixelRatio(); }
  void ShowPicture(const QImage& picture) override { setPixmap(QPixmap::fromImage(picture)); }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace vantrel
