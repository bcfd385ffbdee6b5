// The one look of the game: a command room at night. Navy and slate panels,
// thin brass frames, white and yellow texts. Everything the toolkit draws
// for us (the battle screen's menu bar, the message boxes, the title's check
// boxes, focus) and every picture button's hover and pressed faces is defined
// here and nowhere else.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <QFont>

class QApplication;
class QMenuBar;
class QMessageBox;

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

// Lays a message box out as a game panel: no room kept for an icon, the text
// centred above the buttons. Called once the box has its text and buttons.
void ArrangeMessageBox(QMessageBox& box);

// A picture button's faces, made from its own picture: brighter under the
// mouse, darker and one pixel down and right while held down.
QImage HoverFace(const QImage& face);
QImage PressedFace(const QImage& face);

}  // namespace vantrel::theme
