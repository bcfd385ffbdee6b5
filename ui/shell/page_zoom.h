// How a page is scaled. Every page is built once, at its designed size, in
// design pixels (800 × 600 for most screens); the game window shows it at a
// zoom that fits the window. Laying a page out at a zoom is done here and
// nowhere else: the first time a control is seen, its place, its fixed size
// and its font are taken as designed, and every zoom places it from those.
// Text is drawn by the toolkit at the zoomed font size, so it stays sharp;
// controls that draw pictures ask for a rendering fine enough for the
// screen's pixels they cover (ui/shell/picture_library.h).
//
// At zoom 1 nothing is changed at all: a page looks pixel for pixel as
// designed.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel {

// A rectangle of design pixels at `zoom`. Its edges are rounded rather than
// its size, so controls that touch at the designed size still touch.
QRect Zoomed(const QRect& design, qreal zoom);
QSize Zoomed(QSize design, qreal zoom);
int Zoomed(int design, qreal zoom);

// The zoom a page of `design` size is shown at in a window of `window`
// size: the largest that fits. A window within DesignedSizeLeeway of the
// page shows it at exactly its designed size, centred, rather than a hair
// larger.
inline constexpr qreal DesignedSizeLeeway = 1.05;
qreal FitZoom(QSize window, QSize design);

// Lays `page` and every control on it out at `zoom`, then tells every
// control that is ZoomAware. Windows of their own (menus, dialogs) are left
// alone. The page's own place is its window's business; its size follows
// its fixed size, if it has one.
void ApplyZoom(QWidget& page, qreal zoom);

// The zoom the page holding `widget` is shown at; 1 outside a zoomed page.
qreal ZoomOf(const QWidget& widget);

// How many screen pixels one design pixel of `widget` covers: its page's
// zoom times its screen's density.
qreal ScreenScaleOf(const QWidget& widget);

// The same for a page still being made, which will be shown at the size of
// `designedPageSize` in the game window on screen: pages read their
// pictures for the scale they will be shown at.
qreal ScreenScaleFor(const QWidget& page, QSize designedPageSize);

// The designed geometry of a control (its present geometry if it was never
// zoomed).
QRect DesignedGeometry(const QWidget& widget);

// Places a control in design pixels at its page's zoom: for controls that
// move while shown (the banner, a scrolling picture) or that are made after
// the page was first zoomed (a message panel).
void PlaceDesigned(QWidget& widget, const QRect& design);
void MoveDesigned(QWidget& widget, QPoint designTopLeft);

// Implemented by controls whose insides depend on the zoom (a map's cells,
// a picture drawn at the screen's pixels).
class ZoomAware {
 public:
  virtual ~ZoomAware() = default;
  // The page's zoom or the screen's density changed. The control already
  // has its new geometry and font.
  virtual void ZoomChanged() = 0;
};

// Tells every ZoomAware control of `page` (the page itself last) that its
// pictures should be fitted again: the screen's density changed, or a finer
// rendering became available.
void NotifyZoomAware(QWidget& page);

}  // namespace vantrel
