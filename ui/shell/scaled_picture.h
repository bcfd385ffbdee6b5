// A picture drawn over a rectangle at the screen's own pixels: where the
// picture's pixels and the screen's differ, it is scaled once, smoothly, for
// that size and kept, so every later paint is a plain copy. Where they are
// the same (the designed size), the picture is drawn as it is.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace vantrel {

class ScaledPicture {
 public:
  void Set(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  bool IsNull() const { return picture_.isNull(); }

  // Draws the picture stretched over `target`, in the painter's logical
  // pixels.
  void Draw(QPainter& painter, const QRect& target);

 private:
  QImage picture_;
  QPixmap scaled_;
};

}  // namespace vantrel
