// The one look of the game: a command room at night. Navy and slate panels,
// thin brass frames, white and yellow texts. Everything the toolkit draws
// for us (the battle screen's menu bar, the title's check boxes and its
// choice of language, focus), the game's message panels, the turn lamp and
// every picture button's hover and pressed faces is defined here and nowhere
// else.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QApplication;
class QMenuBar;
class QPainter;

namespace vantrel::theme {

// The palette, taken from the battle screen's and the title's pictures.
inline const QColor NavyLight{0x1d, 0x2a, 0x40};
inline const QColor Navy{0x15, 0x20, 0x36};
inline const QColor NavyDeep{0x0f, 0x18, 0x2b};
inline const QColor Slate{0x26, 0x32, 0x44};
inline const QColor BrassLight{0xe6, 0xc8, 0x85};
inline const QColor Brass{0xb3, 0x8f, 0x4c};
inline const QColor BrassDark{0x7a, 0x5f, 0x2e};
inline const QColor Parchment{0xf2, 0xe6, 0xc4};

// The style sheet the whole program runs with.
QString StyleSheet();

// Installs the game's style and the style sheet (with the fonts of the menu
// bar and the message boxes). Called once, before the first window.
void Apply(QApplication& app);

// The battle screen's menu bar: its font and height at the designed size,
// and its look at a page's zoom (the font, the paddings and the frame
// scaled, its height the designed height times the zoom).
QFont MenuBarFont();
inline constexpr int MenuBarHeight = 17;
void ZoomMenuBar(QMenuBar& bar, qreal zoom);

// Lines on whole screen pixels. `rect` (in the painter's logical pixels) is
// snapped to the screen pixels it covers, whatever the density and wherever
// the control sits, so a frame never loses an edge between two pixels.
QRectF SnapToPixels(const QPainter& painter, const QRectF& rect);
// A frame inside `rect`, `width` screen pixels wide.
void PaintPixelFrame(QPainter& painter, const QRectF& rect, int width, const QColor& colour);
// How many screen pixels a line of `designWidth` design pixels takes at
// `zoom` on the painter's screen: at least one.
int ScreenLineWidth(const QPainter& painter, qreal designWidth, qreal zoom);

// The game's message panels (the quit question, the battle's result): a
// navy panel in a brass frame inside the game window, its title in a band
// across the top, the message below it and a row of buttons. Sizes are in
// design pixels; a panel is laid out from them and drawn at its page's zoom.
namespace panel {
inline constexpr int TitlePixels = 13;     // the title's font
inline constexpr int TextPixels = 14;      // the message's and the buttons' font
inline constexpr int TitleBand = 24;       // the title band's height
inline constexpr int Padding = 20;         // around the message and the buttons
inline constexpr int MinWidth = 200;
inline constexpr int LineHeight = 22;      // the message's line
inline constexpr int ButtonHeight = 30;
inline constexpr int ButtonMinWidth = 88;
inline constexpr int ButtonTextPadding = 18;  // either side of a button's text
inline constexpr int ButtonGap = 14;
inline constexpr int Shadow = 6;           // the shadow below and right of the panel
}  // namespace panel

// The font of a panel's texts at `zoom`, `designPixels` high as designed.
QFont PanelFont(int designPixels, qreal zoom, bool bold = false);
// The panel's face over `box` (its title band included), at `zoom`.
void PaintPanel(QPainter& painter, const QRect& box, const QString& title, qreal zoom);
// The message, centred in `area`.
void PaintPanelMessage(QPainter& painter, const QRect& area, const QString& text, qreal zoom);

// A button of a panel. The focused button (the one Enter presses) always
// shows its focus: a bright double frame.
struct ButtonState {
  bool hover = false;
  bool pressed = false;
  bool focus = false;
};
void PaintPanelButton(QPainter& painter, const QRect& rect, const QString& text, ButtonState state, qreal zoom);

// The keyboard's focus on a picture button: a bright frame just inside it.
void PaintFocusFrame(QPainter& painter, const QRect& control, qreal zoom);
// The keyboard's focus on a control too small to show it inside itself (the
// title's check boxes): a bright ring around `control`, drawn by the page
// beneath it. `control` in the painter's logical pixels.
void PaintFocusRing(QPainter& painter, const QRect& control, qreal zoom);
// How far the ring reaches beyond the control, in design pixels.
inline constexpr int FocusRingReach = 5;

// The battle's turn lamps, one beside each side's row of shots in the strip
// between the maps: the player's an amber arrow pointing up at the
// computer's map, the computer's a red arrow pointing down at the player's.
// The lamp of the side that fires is lit; both are dark glass otherwise.
enum class Side { Player, Computer };
void PaintTurnLamp(QPainter& painter, const QRect& rect, Side side, bool lit, qreal zoom);

// A picture button's faces, made from its own picture: brighter under the
// mouse, darker and one pixel down and right while held down.
QImage HoverFace(const QImage& face);

// The arrow of a list to choose from (the title's choice of language),
// pointing down, in brass, centred in `area`.
void DrawChoiceArrow(QPainter& painter, const QRect& area);
QImage PressedFace(const QImage& face);

}  // namespace vantrel::theme
