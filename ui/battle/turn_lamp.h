// The turn lamps: one beside each side's row of shots in the strip between
// the maps, lit while that side fires. Their look is the theme's.
#pragma once

#include <QWidget>

#include <optional>

#include "engine/match_state.h"
#include "ui/shell/theme.h"

namespace vantrel {

// The side that fires in the match's present phase: the player in the
// player's turn, the computer in its own, nobody during the deployment and
// once the match is decided.
std::optional<theme::Side> FiringSide(const Gamevariable& gv);

class TurnLamp final : public QWidget {
 public:
  TurnLamp(QWidget* parent, const QString& name, theme::Side side);
  theme::Side Side() const { return side_; }
  bool Lit() const { return lit_; }
  void SetLit(bool lit);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  theme::Side side_;
  bool lit_ = false;
};

}  // namespace vantrel
