/*
 * Keeps one source image and a pixmap scaled to the device-pixel size it was last drawn at. Set
 * drops that pixmap when a different image arrives, and Draw paints the image directly or rebuilds
 * the pixmap only when the target's device size changes.
 */
#include "ui/shell/scaled_picture.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace vantrel {

void ScaledPicture::Set(const QImage& picture) {
  // An equal cacheKey means the same image data, so the scaled copy is still valid.
  if (picture.cacheKey() == picture_.cacheKey()) return;
  picture_ = picture;
  scaled_ = QPixmap();
}

void ScaledPicture::Draw(QPainter& painter, const QRect& target) {
  if (picture_.isNull() || target.isEmpty()) return;
  const qreal ratio = painter.device()->devicePixelRatioF();
  // For example, a 100x50 target at ratio 1.5 needs 150x75 device pixels.
  const QSize pixels(static_cast<int>(std::lround(target.width() * ratio)),
                     static_cast<int>(std::lround(target.height() * ratio)));
  if (picture_.size() == pixels) {
    painter.drawImage(target, picture_);
    return;
  }
  if (scaled_.size() != pixels) {
    QImage scaled = picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // With the ratio set, drawPixmap at the top-left covers exactly the logical target.
    scaled.setDevicePixelRatio(ratio);
    scaled_ = QPixmap::fromImage(std::move(scaled));
  }
  painter.drawPixmap(target.topLeft(), scaled_);
}

}  // namespace vantrel
