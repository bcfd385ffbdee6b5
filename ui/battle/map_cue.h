// The cue on the map that takes input now: during deployment a faint ghost
// of the unit to be placed on the player's map, in the player's turn a
// target reticle on the computer's map, and on a cell that would refuse the
// click (already fired at, already holding a unit) a crossed-out ring. The
// cue is drawn over the cell by the grid; it is never part of the cell's
// picture, and the match knows nothing of it.
#pragma once

#include <QImage>
#include <QSize>

#include "cpu/cells.h"
#include "engine/match_state.h"
#include "engine/ports.h"

namespace vantrel {

enum class CueKind { None, PlaceCommand, PlaceCombat, Target, Refused };

// Which cue a cell of a map shows in the match's present phase: none on the
// map that does not take input, none in the computer's turn, before the
// deployment and after the match is decided.
CueKind CueFor(const Gamevariable& gv, GridName grid, Cell cell);

// The crossed-out ring at the size of a cell (in logical pixels, drawn for
// `ratio`): nothing of it lies within RefusedClearRadius of the centre (a
// fraction of half the cell), where the cell's own mark is.
inline constexpr double RefusedClearRadius = 0.62;
QImage RefusedRing(QSize size, qreal ratio);

// The cue pictures, made once per battle screen at the size of a cell.
class MapCues {
 public:
  // `commandSprite` and `combatSprite` are the unit markers as the sprite
  // strip holds them, `key` the colour that shows the tile.
  void Prepare(const QImage& commandSprite, const QImage& combatSprite, Colour key, QSize cell);
  // A null image for CueKind::None.
  const QImage& Look(CueKind kind) const;

 private:
  QImage none_, placeCommand_, placeCombat_, target_, refused_;
};

}  // namespace vantrel
