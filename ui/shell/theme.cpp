#include "ui/shell/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QRadialGradient>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

#include "ui/shell/keyboard_use.h"
#include "ui/shell/page_zoom.h"

namespace vantrel::theme {
namespace {

// The toolkit's own style with the game's check boxes, no icons on dialog
// buttons, no dotted focus rectangles and a menu bar that Alt reaches. The rest comes from the style
// sheet.
class GameStyle final : public QProxyStyle {
 public:
  GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;  // Alt opens the menu bar
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

  // A check box without a caption is all indicator: the indicator takes the
  // box's own size, whatever size the window gave it.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (const auto* box = qobject_cast<const QCheckBox*>(widget); box && box->text().isEmpty()) {
      if (metric == PM_IndicatorWidth) return box->width();
      if (metric == PM_IndicatorHeight) return box->height();
      if (metric == PM_CheckBoxLabelSpacing) return 0;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) return;  // focus shows in the control's own look
    if (element == PE_IndicatorCheckBox) {
      DrawCheckIndicator(*option, *painter, widget);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

 private:
  // A navy well with a brass frame on whole screen pixels; the check is a
  // brass tick drawn to the well's size. Hover and the keyboard's focus
  // light the frame (the page draws the focus ring around it).
  static void DrawCheckIndicator(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
    const QRect r = option.rect;
    if (r.width() < 3 || r.height() < 3) return;
    const qreal zoom = widget ? ZoomOf(*widget) : 1.0;
    const bool focus = (option.state & State_HasFocus) && widget && KeyboardInUse(*widget);
    const bool lit = focus || (option.state & State_MouseOver);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF well = SnapToPixels(painter, QRectF(r));
    painter.fillRect(well, (option.state & State_Sunken) ? NavyDeep : Navy);
    PaintPixelFrame(painter, well, ScreenLineWidth(painter, 1, zoom), lit ? BrassLight : Brass);
    if (option.state & State_On) {
      const qreal inset = std::max(2.5, well.height() * 0.19);
      const QRectF in = well.adjusted(inset, inset, -inset, -inset);
      QPainterPath tick;
      tick.moveTo(in.left(), in.top() + in.height() * 0.55);
      tick.lineTo(in.left() + in.width() * 0.4, in.bottom());
      tick.lineTo(in.right(), in.top());
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(QPen(QColor(255, 236, 170), std::max(1.4, well.height() / 6.0), Qt::SolidLine,
                          Qt::RoundCap, Qt::RoundJoin));
      painter.drawPath(tick);
    }
    painter.restore();
  }
};

QImage Recoloured(const QImage& face, int (*channel)(int)) {
  QImage out = face.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), qAlpha(p));
    }
  }
  return out;
}

}  // namespace

QString StyleSheet() {
  // Colours are spelled out here once; they are the palette of theme.h.
  return QStringLiteral(R"(
QMessageBox QLabel, QMessageBox QPushButton {
  font-family: "ＭＳ Ｐゴシック", "IPAPGothic";
}
QMessageBox QLabel, QMessageBox QPushButton { font-size: 14px; }
QMenuBar {
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1d2a40, stop:1 #0f182b);
  border-bottom: 1px solid #b38f4c;
  color: #f2e6c4;
}
QMenuBar::item { background: transparent; padding: 2px 6px; }
QMenuBar::item:selected { background-color: #263244; color: #ffffff; }
QMenuBar::item:pressed { background-color: #b38f4c; color: #0f182b; }
QMessageBox {
  background-color: #152036;
  border: 2px solid #b38f4c;
}
QMessageBox QLabel { color: #ffffff; }
QMessageBox QLabel#qt_msgbox_label { min-width: 200px; padding: 6px 4px; }
QMessageBox QPushButton {
  color: #f2e6c4;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2c3a52, stop:1 #1b2434);
  border: 1px solid #b38f4c;
  border-radius: 3px;
  padding: 4px 16px;
  min-width: 64px;
}
QMessageBox QPushButton:hover {
  color: #ffffff;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a4b68, stop:1 #263244);
  border-color: #e6c885;
}
QMessageBox QPushButton:focus { border: 2px solid #e6c885; padding: 3px 15px; }
QMessageBox QPushButton:pressed {
  background-color: #0f182b;
  padding-top: 5px; padding-bottom: 3px;
}
QComboBox#Language {
  color: #f0ead8;
  background-color: #0f182b;
  border: 1px solid #b38f4c;
  border-radius: 2px;
  padding: 0px 2px 0px 5px;
}
QComboBox#Language:hover, QComboBox#Language:focus { color: #ffffff; border-color: #e6c885; }
QComboBox#Language::drop-down { border: none; width: 16px; }
QComboBox#Language QAbstractItemView {
  color: #f2e6c4;
  background-color: #152036;
  border: 1px solid #b38f4c;
  selection-color: #0f182b;
  selection-background-color: #e6c885;
  outline: 0px;
}
)");
}

void Apply(QApplication& app) {
  app.setStyle(new GameStyle);  // the application owns it
  app.setStyleSheet(StyleSheet());
}

QFont MenuBarFont() {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  font.setPixelSize(12);  // the commands stay where they were before the theme
  return font;
}

void ZoomMenuBar(QMenuBar& bar, qreal zoom) {
  const int height = qRound(MenuBarHeight * zoom);
  bar.setStyleSheet(QString());
  bar.setMinimumHeight(0);
  bar.setMaximumHeight(QWIDGETSIZE_MAX);
  if (zoom == 1.0 && bar.sizeHint().height() == height) return;  // as designed
  // The font, the paddings and the frame, scaled. The font goes in the
  // style sheet too: a style sheet set on the bar would otherwise put back
  // the font the bar had before it.
  const auto px = [zoom](int design) { return std::max(1, qRound(design * zoom)); };
  int vertical = px(2);
  for (;;) {
    bar.setStyleSheet(QStringLiteral("QMenuBar { font-size: %1px; border-bottom-width: %2px; }"
                                     " QMenuBar::item { padding: %3px %4px; }")
                          .arg(px(MenuBarFont().pixelSize()))
                          .arg(px(1))
                          .arg(vertical)
                          .arg(px(6)));
    // Rounding (or another platform's fonts) may make the text a pixel
    // taller than the bar: the items give up some of their padding rather
    // than leave the bar.
    const int need = bar.sizeHint().height();
    if (need <= height || vertical == 0) break;
    vertical = std::max(0, vertical - (need - height));
  }
  bar.setFixedHeight(std::max(height, bar.sizeHint().height()));
}

QRectF SnapToPixels(const QPainter& painter, const QRectF& rect) {
  const QTransform& toDevice = painter.deviceTransform();
  if (toDevice.type() > QTransform::TxScale) return rect;  // nothing here rotates
  const QRectF device = toDevice.mapRect(rect);
  const QRectF snapped(QPointF(std::round(device.left()), std::round(device.top())),
                       QPointF(std::round(device.right()), std::round(device.bottom())));
  return toDevice.inverted().mapRect(snapped);
}

void PaintPixelFrame(QPainter& painter, const QRectF& rect, int width, const QColor& colour) {
  const QTransform& toDevice = painter.deviceTransform();
  if (toDevice.type() > QTransform::TxScale || width < 1) return;
  const QRectF device = toDevice.mapRect(rect);
  const int left = static_cast<int>(std::lround(device.left())), top = static_cast<int>(std::lround(device.top()));
  const int right = static_cast<int>(std::lround(device.right()));
  const int bottom = static_cast<int>(std::lround(device.bottom()));
  const int w = std::min({width, (right - left) / 2, (bottom - top) / 2});
  if (w < 1) return;
  const QTransform toLogical = toDevice.inverted();
  // Each edge is a run of whole device pixels, filled without smoothing.
  const auto fill = [&](int x1, int y1, int x2, int y2) {
    painter.fillRect(toLogical.mapRect(QRectF(QPointF(x1, y1), QPointF(x2, y2))), colour);
  };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  fill(left, top, right, top + w);
  fill(left, bottom - w, right, bottom);
  fill(left, top + w, left + w, bottom - w);
  fill(right - w, top + w, right, bottom - w);
  painter.restore();
}

int ScreenLineWidth(const QPainter& painter, qreal designWidth, qreal zoom) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  return std::max(1, static_cast<int>(std::lround(designWidth * zoom * ratio)));
}

QFont PanelFont(int designPixels, qreal zoom, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  font.setPixelSize(std::max(1, Zoomed(designPixels, zoom)));
  font.setBold(bold);
  return font;
}

namespace {

// A line's width in the painter's logical pixels for `screenPixels` of the
// screen.
qreal Logical(const QPainter& painter, int screenPixels) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  return screenPixels / ratio;
}

}  // namespace

void PaintPanel(QPainter& painter, const QRect& box, const QString& title, qreal zoom) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // A soft shadow below and to the right lifts the panel off the page.
  const int shadow = Zoomed(panel::Shadow, zoom);
  for (int i = shadow; i > 0; --i)
    painter.fillRect(QRect(box).translated(i, i), QColor(0, 0, 0, 36));
  const QRectF face = SnapToPixels(painter, QRectF(box));
  QLinearGradient body(face.topLeft(), face.bottomLeft());
  body.setColorAt(0, NavyLight);
  body.setColorAt(1, NavyDeep);
  painter.fillRect(face, body);
  // The title band: slate, its text in light brass, a brass rule below.
  const QRectF band = SnapToPixels(painter, QRectF(face.left(), face.top(), face.width(), Zoomed(panel::TitleBand, zoom)));
  QLinearGradient bandFill(band.topLeft(), band.bottomLeft());
  bandFill.setColorAt(0, QColor(0x34, 0x43, 0x5c));
  bandFill.setColorAt(1, Slate);
  painter.fillRect(band, bandFill);
  const int rule = ScreenLineWidth(painter, 1, zoom);
  painter.fillRect(QRectF(band.left(), band.bottom() - Logical(painter, rule), band.width(), Logical(painter, rule)),
                   BrassDark);
  painter.setFont(PanelFont(panel::TitlePixels, zoom, true));
  painter.setPen(BrassLight);
  painter.drawText(band, Qt::AlignCenter, title);
  // Brass outside, a darker line inside it.
  const int outer = ScreenLineWidth(painter, 2, zoom);
  PaintPixelFrame(painter, face, outer, Brass);
  const qreal in = Logical(painter, outer);
  PaintPixelFrame(painter, face.adjusted(in, in, -in, -in), ScreenLineWidth(painter, 1, zoom), NavyDeep);
  painter.restore();
}

void PaintPanelMessage(QPainter& painter, const QRect& area, const QString& text, qreal zoom) {
  painter.save();
  painter.setFont(PanelFont(panel::TextPixels, zoom));
  painter.setPen(Qt::white);
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
  painter.restore();
}

void PaintPanelButton(QPainter& painter, const QRect& rect, const QString& text, ButtonState state, qreal zoom) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRectF face = SnapToPixels(painter, QRectF(rect));
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  if (state.pressed) {
    fill.setColorAt(0, NavyDeep);
    fill.setColorAt(1, Navy);
  } else if (state.hover) {
    fill.setColorAt(0, QColor(0x3a, 0x4b, 0x68));
    fill.setColorAt(1, Slate);
  } else {
    fill.setColorAt(0, QColor(0x2c, 0x3a, 0x52));
    fill.setColorAt(1, QColor(0x1b, 0x24, 0x34));
  }
  painter.fillRect(face, fill);
  const bool bright = state.hover || state.focus;
  PaintPixelFrame(painter, face, ScreenLineWidth(painter, state.focus ? 2 : 1, zoom), bright ? BrassLight : Brass);
  if (state.focus) {
    // A second, thin line inside: the focus reads even under the mouse.
    const qreal in = Logical(painter, ScreenLineWidth(painter, 2, zoom) + ScreenLineWidth(painter, 1, zoom));
    PaintPixelFrame(painter, face.adjusted(in, in, -in, -in), ScreenLineWidth(painter, 1, zoom),
                    QColor(BrassLight.red(), BrassLight.green(), BrassLight.blue(), 110));
  }
  painter.setFont(PanelFont(panel::TextPixels, zoom));
  painter.setPen(state.hover || state.focus ? QColor(Qt::white) : Parchment);
  const qreal down = state.pressed ? Logical(painter, ScreenLineWidth(painter, 1, zoom)) : 0.0;
  painter.drawText(face.translated(down, down), Qt::AlignCenter, text);
  painter.restore();
}

void PaintFocusFrame(QPainter& painter, const QRect& control, qreal zoom) {
  PaintPixelFrame(painter, QRectF(control), ScreenLineWidth(painter, 2, zoom), BrassLight);
}

void PaintFocusRing(QPainter& painter, const QRect& control, qreal zoom) {
  // A gap of two design pixels, a bright line of two, and a faint glow of one.
  const int gap = Zoomed(2, zoom), line = ScreenLineWidth(painter, 2, zoom);
  const QRectF ring = QRectF(control).adjusted(-gap, -gap, gap, gap);
  const qreal out = Logical(painter, line);
  PaintPixelFrame(painter, ring.adjusted(-out, -out, out, out), line, BrassLight);
  const qreal glow = Logical(painter, ScreenLineWidth(painter, 1, zoom));
  PaintPixelFrame(painter, ring.adjusted(-out - glow, -out - glow, out + glow, out + glow),
                  ScreenLineWidth(painter, 1, zoom), QColor(BrassLight.red(), BrassLight.green(), BrassLight.blue(), 90));
}

void PaintTurnLamp(QPainter& painter, const QRect& rect, Side side, bool lit, qreal zoom) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor light = side == Side::Player ? QColor(255, 184, 48) : QColor(255, 64, 44);
  const QRectF area(rect);
  const QPointF centre = area.center();
  const qreal radius = std::min(area.width(), area.height()) / 2.0;
  const qreal bezel = radius * 0.62;  // the lamp's brass rim; outside it, the glow
  if (lit) {
    QRadialGradient halo(centre, radius);
    halo.setColorAt(0.5, QColor(light.red(), light.green(), light.blue(), 150));
    halo.setColorAt(1.0, QColor(light.red(), light.green(), light.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius, radius);
  }
  painter.setPen(QPen(lit ? BrassLight : BrassDark, std::max(1.0, zoom)));
  painter.setBrush(NavyDeep);
  painter.drawEllipse(centre, bezel, bezel);
  const qreal glass = bezel - std::max(1.0, 1.5 * zoom);
  if (lit) {
    QRadialGradient glow(centre - QPointF(glass * 0.25, glass * 0.3), glass * 1.2);
    glow.setColorAt(0, light.lighter(150));
    glow.setColorAt(0.6, light);
    glow.setColorAt(1, light.darker(160));
    painter.setBrush(glow);
  } else {
    painter.setBrush(QColor(0x1c, 0x25, 0x36));
  }
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(centre, glass, glass);
  // The arrow points at the map the side fires at.
  const qreal w = glass * 0.62, h = glass * 0.52, dir = side == Side::Player ? -1.0 : 1.0;
  QPainterPath arrow;
  arrow.moveTo(centre + QPointF(0, dir * h));
  arrow.lineTo(centre + QPointF(w, -dir * h * 0.7));
  arrow.lineTo(centre + QPointF(-w, -dir * h * 0.7));
  arrow.closeSubpath();
  painter.setBrush(lit ? QColor(255, 250, 235) : QColor(0x2e, 0x3a, 0x50));
  painter.drawPath(arrow);
  painter.restore();
}

void DrawChoiceArrow(QPainter& painter, const QRect& area) {
  const qreal w = std::max(4.0, area.height() * 0.36), h = w * 0.6;
  const QPointF c = QRectF(area).center();
  QPainterPath arrow;
  arrow.moveTo(c.x() - w / 2, c.y() - h / 2);
  arrow.lineTo(c.x() + w / 2, c.y() - h / 2);
  arrow.lineTo(c.x(), c.y() + h / 2);
  arrow.closeSubpath();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(arrow, BrassLight);
  painter.restore();
}

QImage HoverFace(const QImage& face) {
  // Scaled rather than lifted, so a black surround stays black and only the
  // button itself lights up.
  return Recoloured(face, [](int c) { return std::min(255, c * 128 / 100 + (c > 0 ? 4 : 0)); });
}

QImage PressedFace(const QImage& face) {
  const QImage dark = Recoloured(face, [](int c) { return c * 72 / 100; });
  // Shifted by one pixel down and right; the top row and the left column
  // keep the darkened picture's own edge.
  QImage out = dark;
  QPainter painter(&out);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(1, 1), dark);
  return out;
}

}  // namespace vantrel::theme
