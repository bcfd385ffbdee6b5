#include "ui/battle/image_box.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/shell/page_zoom.h"

namespace vantrel {

ImageBox::ImageBox(QWidget* parent, const QString& name, std::optional<QColor> fill)
    : QWidget(parent), fill_(fill) {
  setObjectName(name);
  if (fill_) setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageBox::SetPicture(const QImage& picture) {
  picture_.Set(picture);
  update();
}

void ImageBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (fill_) painter.fillRect(event->rect(), *fill_);
  // A picture with its own device pixel ratio lands on the screen's pixels
  // 1:1 at that ratio and is scaled smoothly to any other.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (picture_.IsNull()) return;
  const QSize design = picture_.Picture().deviceIndependentSize().toSize();
  picture_.Draw(painter, QRect(QPoint(0, 0), Zoomed(design, ZoomOf(*this))));
}

}  // namespace vantrel
