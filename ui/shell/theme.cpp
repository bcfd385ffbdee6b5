#include "ui/shell/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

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
      DrawCheckIndicator(*option, *painter);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

 private:
  // A navy well with a brass frame; the check is a brass tick drawn to the
  // well's size. Focus and hover light the frame.
  static void DrawCheckIndicator(const QStyleOption& option, QPainter& painter) {
    const QRect r = option.rect;
    if (r.width() < 3 || r.height() < 3) return;
    const bool lit = option.state & (State_HasFocus | State_MouseOver);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(r, (option.state & State_Sunken) ? NavyDeep : Navy);
    painter.setPen(lit ? BrassLight : Brass);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    if (option.state & State_On) {
      const QRectF in = QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5);
      QPainterPath tick;
      tick.moveTo(in.left(), in.top() + in.height() * 0.55);
      tick.lineTo(in.left() + in.width() * 0.4, in.bottom());
      tick.lineTo(in.right(), in.top());
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(QPen(QColor(255, 236, 170), std::max(1.4, r.height() / 6.0), Qt::SolidLine,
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

void ArrangeMessageBox(QMessageBox& box) {
  // Without an icon the toolkit still indents the text as if one were there.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    for (int i = 0; i < grid->count(); ++i)
      if (QSpacerItem* indent = grid->itemAt(i)->spacerItem()) indent->changeSize(0, 0);
    grid->setHorizontalSpacing(0);
  }
  if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    text->setAlignment(Qt::AlignCenter);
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
