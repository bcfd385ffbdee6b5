#include "ui/battle/map_cue.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "engine/vocabulary.h"
#include "ui/shell/theme.h"

namespace vantrel {
namespace {

bool FiredAt(const std::string& code) {
  return code == cell::Miss || code == cell::Adjacent || code == cell::CombatDestroyed ||
         code == cell::CommandDestroyed;
}

// `size` in logical pixels; the image holds `ratio` device pixels for each.
QImage Blank(QSize size, qreal ratio) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

// The unit's marker at half strength over the tile, in a thin light frame.
QImage Ghost(const QImage& sprite, Colour key, QSize size) {
  QImage marker = sprite.convertToFormat(QImage::Format_ARGB32);
  const QRgb keyRgb = qRgb(key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF);
  for (int y = 0; y < marker.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(marker.scanLine(y));
    for (int x = 0; x < marker.width(); ++x)
      if ((line[x] & 0x00FFFFFF) == (keyRgb & 0x00FFFFFF)) line[x] = 0;
  }
  QImage image = Blank(size, sprite.devicePixelRatio());
  QPainter painter(&image);
  painter.setOpacity(0.5);
  painter.drawImage(QPoint(0, 0), marker);
  painter.setOpacity(0.85);
  painter.setPen(QPen(theme::BrassLight, 1));
  painter.drawRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
  return image;
}

// A ring with four ticks and a dot, the target on a cell that can be fired at.
QImage Target(QSize size, qreal ratio) {
  QImage image = Blank(size, ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  const qreal radius = std::min(size.width(), size.height()) * 0.34;
  const QColor ink(255, 84, 56);
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  const qreal in = radius * 0.45, out = radius * 1.35;
  for (const QPointF dir : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
    path.moveTo(centre + dir * in);
    path.lineTo(centre + dir * out);
  }
  // A dark rim under the stroke keeps it readable on every tile.
  painter.strokePath(path, QPen(QColor(10, 14, 24, 200), 3.6, Qt::SolidLine, Qt::RoundCap));
  painter.strokePath(path, QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawEllipse(centre, 1.4, 1.4);
  return image;
}

}  // namespace

// A crossed-out ring around the cell's edge. The mark the cell already
// holds stays readable: the ring runs outside it, the stroke through it is
// left out in the middle, and nothing is drawn within RefusedClearRadius.
QImage RefusedRing(QSize size, qreal ratio) {
  QImage image = Blank(size, ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  const qreal half = std::min(size.width(), size.height()) / 2.0;
  const qreal radius = half - 1.6;
  const qreal clear = half * RefusedClearRadius;
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  // The stroke from top left to bottom right, only where it meets the ring.
  const QPointF diagonal(-std::sqrt(0.5), -std::sqrt(0.5));
  for (const qreal side : {1.0, -1.0}) {
    path.moveTo(centre + diagonal * side * radius);
    path.lineTo(centre + diagonal * side * (clear + 1.6));
  }
  painter.strokePath(path, QPen(QColor(10, 14, 24, 170), 2.8, Qt::SolidLine, Qt::FlatCap));
  painter.strokePath(path, QPen(QColor(236, 236, 240, 230), 1.2, Qt::SolidLine, Qt::FlatCap));
  return image;
}

CueKind CueFor(const Gamevariable& gv, GridName grid, Cell at) {
  const std::string& phase = gv.GamePhase;
  if (grid == GridName::FG_M && (phase == phase::CommandDeploy || phase == phase::CombatDeploy)) {
    if (!gv.PlayerBoard(at.col, at.row).empty()) return CueKind::Refused;
    return phase == phase::CommandDeploy ? CueKind::PlaceCommand : CueKind::PlaceCombat;
  }
  if (grid == GridName::FG_E && phase == phase::PlayerTurn)
    return FiredAt(gv.CpBoard(at.col, at.row)) ? CueKind::Refused : CueKind::Target;
  return CueKind::None;
}

void MapCues::Prepare(const QImage& commandSprite, const QImage& combatSprite, Colour key, QSize cell) {
  placeCommand_ = Ghost(commandSprite, key, cell);
  placeCombat_ = Ghost(combatSprite, key, cell);
  // Drawn for the screen's density, like the markers the ghosts come from.
  target_ = Target(cell, commandSprite.devicePixelRatio());
  refused_ = RefusedRing(cell, commandSprite.devicePixelRatio());
}

const QImage& MapCues::Look(CueKind kind) const {
  switch (kind) {
    case CueKind::PlaceCommand:
      return placeCommand_;
    case CueKind::PlaceCombat:
      return placeCombat_;
    case CueKind::Target:
      return target_;
    case CueKind::Refused:
      return refused_;
    case CueKind::None:
      break;
  }
  return none_;
}

}  // namespace vantrel
