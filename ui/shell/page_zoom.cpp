#include "ui/shell/page_zoom.h"

#include <QApplication>
#include <QLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <exception>

#include "ui/shell/pictures.h"

namespace vantrel {
namespace {

// What a control looked like at its designed size, kept on the control.
constexpr char kZoom[] = "vantrel.zoom";
constexpr char kGeometry[] = "vantrel.designGeometry";
constexpr char kFixedSize[] = "vantrel.designFixedSize";
constexpr char kFontPixels[] = "vantrel.designFontPixels";
constexpr char kFontPoints[] = "vantrel.designFontPoints";

int Round(qreal v) { return static_cast<int>(std::lround(v)); }

// A control that a layout places (the battle page's menu bar and client area)
// keeps whatever place the layout gives it.
bool PlacedByLayout(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  const QLayout* layout = parent ? parent->layout() : nullptr;
  if (!layout) return false;
  return layout->menuBar() == &widget || layout->indexOf(&widget) >= 0;
}

void Record(QWidget& widget, bool isPage) {
  if (widget.property(kFixedSize).isValid()) return;  // seen before
  const QSize fixed = widget.minimumSize() == widget.maximumSize() ? widget.minimumSize() : QSize();
  widget.setProperty(kFixedSize, fixed);
  if (!isPage && !PlacedByLayout(widget) && !widget.property(kGeometry).isValid())
    widget.setProperty(kGeometry, widget.geometry());
  if (widget.testAttribute(Qt::WA_SetFont)) {
    const QFont font = widget.font();
    if (font.pixelSize() > 0)
      widget.setProperty(kFontPixels, font.pixelSize());
    else if (font.pointSizeF() > 0)
      widget.setProperty(kFontPoints, font.pointSizeF());
  }
}

// With `apply` false the controls are only recorded, left exactly as built.
void Lay(QWidget& widget, qreal zoom, bool isPage, bool apply) {
  Record(widget, isPage);
  for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) Lay(*child, zoom, false, apply);
  if (!apply) return;
  if (const QSize fixed = widget.property(kFixedSize).toSize(); fixed.isValid() && !fixed.isEmpty())
    widget.setFixedSize(Zoomed(fixed, zoom));
  if (const QVariant design = widget.property(kGeometry); design.isValid())
    widget.setGeometry(Zoomed(design.toRect(), zoom));
  if (const QVariant pixels = widget.property(kFontPixels); pixels.isValid()) {
    QFont font = widget.font();
    font.setPixelSize(std::max(1, Round(pixels.toInt() * zoom)));
    widget.setFont(font);
  } else if (const QVariant points = widget.property(kFontPoints); points.isValid()) {
    QFont font = widget.font();
    font.setPointSizeF(points.toReal() * zoom);
    widget.setFont(font);
  }
}

void Notify(QWidget& widget) {
  for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) Notify(*child);
  if (auto* aware = dynamic_cast<ZoomAware*>(&widget)) {
    try {
      aware->ZoomChanged();
    } catch (const std::exception&) {
      // A picture that can no longer be read: the one shown still serves,
      // only less sharp.
    }
  }
}

}  // namespace

QRect Zoomed(const QRect& design, qreal zoom) {
  if (zoom == 1.0) return design;
  const int left = Round(design.x() * zoom), top = Round(design.y() * zoom);
  const int right = Round((design.x() + design.width()) * zoom);
  const int bottom = Round((design.y() + design.height()) * zoom);
  return QRect(left, top, right - left, bottom - top);
}

QSize Zoomed(QSize design, qreal zoom) {
  if (zoom == 1.0) return design;
  return QSize(Round(design.width() * zoom), Round(design.height() * zoom));
}

int Zoomed(int design, qreal zoom) { return zoom == 1.0 ? design : Round(design * zoom); }

void ApplyZoom(QWidget& page, qreal zoom) {
  // Never zoomed and asked for the designed size: every control stays
  // exactly as the page built it, and its design is remembered for later.
  const bool asBuilt = !page.property(kZoom).isValid() && zoom == 1.0;
  Lay(page, zoom, true, !asBuilt);
  page.setProperty(kZoom, zoom);
  Notify(page);
}

qreal ZoomOf(const QWidget& widget) {
  for (const QWidget* w = &widget; w; w = w->parentWidget()) {
    if (const QVariant zoom = w->property(kZoom); zoom.isValid()) return zoom.toReal();
    if (w->isWindow()) break;
  }
  return 1.0;
}

qreal ScreenScaleOf(const QWidget& widget) { return ZoomOf(widget) * DevicePixelRatioOf(widget); }

qreal FitZoom(QSize window, QSize design) {
  if (design.isEmpty() || window.isEmpty()) return 1.0;
  const qreal zoom = std::min(qreal(window.width()) / design.width(), qreal(window.height()) / design.height());
  if (zoom >= 1.0 && zoom < DesignedSizeLeeway) return 1.0;
  return zoom;
}

qreal ScreenScaleFor(const QWidget& page, QSize designedPageSize) {
  if (page.property(kZoom).isValid()) return ScreenScaleOf(page);
  // The game window on screen, which will show the page.
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    if (top != &page && top->property("vantrel.sizedGameWindow").toBool())
      return FitZoom(top->size(), designedPageSize) * DevicePixelRatioOf(page);
  }
  return DevicePixelRatioOf(page);
}

QRect DesignedGeometry(const QWidget& widget) {
  const QVariant design = widget.property(kGeometry);
  return design.isValid() ? design.toRect() : widget.geometry();
}

void PlaceDesigned(QWidget& widget, const QRect& design) {
  widget.setProperty(kGeometry, design);
  widget.setGeometry(Zoomed(design, ZoomOf(widget)));
}

void MoveDesigned(QWidget& widget, QPoint designTopLeft) {
  QRect design = DesignedGeometry(widget);
  design.moveTopLeft(designTopLeft);
  PlaceDesigned(widget, design);
}

void NotifyZoomAware(QWidget& page) { Notify(page); }

}  // namespace vantrel
