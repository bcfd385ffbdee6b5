/*
 * Maps the match phase to the firing side, and paints a lamp whose lit state is drawn by the theme
 * at the page's zoom.
 */
#include "ui/battle/turn_lamp.h"

#include <QPainter>

#include "engine/vocabulary.h"
#include "ui/shell/page_zoom.h"

namespace vantrel {

std::optional<theme::Side> FiringSide(const Gamevariable& gv) {
  if (gv.GamePhase == phase::PlayerTurn) return theme::Side::Player;
  if (gv.GamePhase == phase::CpTurn) return theme::Side::Computer;
  // Any other phase, including deployment and a decided match, fires nobody.
  return std::nullopt;
}

TurnLamp::TurnLamp(QWidget* parent, const QString& name, theme::Side side) : QWidget(parent), side_(side) {
  setObjectName(name);
  // Mouse events pass through the lamp to whatever lies beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TurnLamp::SetLit(bool lit) {
  // An unchanged state asks for no repaint.
  if (lit == lit_) return;
  lit_ = lit;
  update();
}

void TurnLamp::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  theme::PaintTurnLamp(painter, rect(), side_, lit_, ZoomOf(*this));
}

}  // namespace vantrel
