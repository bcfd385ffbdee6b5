#include "ui/battle/map_grid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "engine/board.h"
#include "ui/battle/battle_layout.h"

namespace vantrel {
namespace {

QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The grid lines: a dark slate that frames the tiles without competing with
// the markers drawn on them.
const QColor GridLineColour(28, 36, 52);
constexpr Colour DefaultBackColour = RGB(255, 255, 255);

}  // namespace

MapGrid::MapGrid(QWidget* parent, const QString& name, TwipsPerPixel scale)
    : SingleClicksOnly<QWidget>(parent), name_(name), scale_(scale), lineColour_(GridLineColour) {
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the cue follows the mouse
  SetCols(MapColumns);
  SetRows(MapRows);
}

void MapGrid::SetCols(int cols) {
  colTwips_.assign(static_cast<std::size_t>(std::max(cols, 1)), PixelsToTwipsX(30, scale_));
  current_ = Cell{};
  cue_.reset();
  ResetCells();
}

void MapGrid::SetRows(int rows) {
  rowTwips_.assign(static_cast<std::size_t>(std::max(rows, 1)), PixelsToTwipsY(30, scale_));
  current_ = Cell{};
  cue_.reset();
  ResetCells();
}

void MapGrid::SetColWidth(int col, int twips) {
  colTwips_.at(static_cast<std::size_t>(col)) = twips;
  Relayout();
}

void MapGrid::SetRowHeight(int row, int twips) {
  rowTwips_.at(static_cast<std::size_t>(row)) = twips;
  Relayout();
}

void MapGrid::SetSizeTwips(int width, int height) {
  resize(battle_layout::TwipsToPixelsX(width, scale_), battle_layout::TwipsToPixelsY(height, scale_));
}

void MapGrid::Relayout() {
  // Laid out at the designed size, then every cell's edges zoomed, so the
  // grid lines stay between the cells at any zoom.
  const qreal zoom = ZoomOf(*this);
  auto lay = [this, zoom](const std::vector<int>& twips, std::vector<int>& start, std::vector<int>& content,
                          bool horizontal) {
    start.resize(twips.size());
    content.resize(twips.size());
    int at = lineWidth_;
    for (std::size_t i = 0; i < twips.size(); ++i) {
      const int px = horizontal ? battle_layout::TwipsToPixelsX(twips[i], scale_)
                                : battle_layout::TwipsToPixelsY(twips[i], scale_);
      const int inside = std::max(px - lineWidth_, 0);
      start[i] = Zoomed(at, zoom);
      content[i] = Zoomed(at + inside, zoom) - start[i];
      at += px;
    }
  };
  lay(colTwips_, colLeft_, colContent_, true);
  lay(rowTwips_, rowTop_, rowContent_, false);
  stale_ = QRegion(rect());
  if (!colTwips_.empty())
    designColContent_ = std::max(battle_layout::TwipsToPixelsX(colTwips_[0], scale_) - lineWidth_, 0);
  if (!rowTwips_.empty())
    designRowContent_ = std::max(battle_layout::TwipsToPixelsY(rowTwips_[0], scale_) - lineWidth_, 0);
  update();
}

QSize MapGrid::DesignCellSize() const { return QSize(designColContent_, designRowContent_); }

void MapGrid::ResetCells() {
  const std::size_t cells = colTwips_.size() * rowTwips_.size();
  pictures_.assign(cells, QImage());
  backColours_.assign(cells, DefaultBackColour);
  Relayout();
}

std::size_t MapGrid::Slot(Cell cell) const {
  if (cell.col < 0 || cell.col >= Cols() || cell.row < 0 || cell.row >= Rows())
    throw CellOutOfRange(cell.col, cell.row);
  return static_cast<std::size_t>(cell.row * Cols() + cell.col);
}

void MapGrid::SetCurrent(Cell cell) {
  Slot(cell);
  current_ = cell;
}

void MapGrid::SetCellPicture(const QImage& picture) {
  pictures_[Slot(current_)] = picture;
  Restale(CellRect(current_));
}

void MapGrid::SetCellBackColor(Colour colour) {
  backColours_[Slot(current_)] = colour;
  Restale(CellRect(current_));
}

void MapGrid::Restale(const QRect& area) {
  stale_ += area;
  update(area);
}

const QImage& MapGrid::CellPicture(Cell cell) const { return pictures_[Slot(cell)]; }

Colour MapGrid::CellBackColor(Cell cell) const { return backColours_[Slot(cell)]; }

QRect MapGrid::CellRect(Cell cell) const {
  Slot(cell);
  const auto c = static_cast<std::size_t>(cell.col), r = static_cast<std::size_t>(cell.row);
  return QRect(colLeft_[c], rowTop_[r], colContent_[c], rowContent_[r]);
}

std::optional<Cell> MapGrid::CellAt(QPoint point) const {
  auto find = [](int v, const std::vector<int>& start, const std::vector<int>& content) -> int {
    for (std::size_t i = 0; i < start.size(); ++i)
      if (v >= start[i] && v < start[i] + content[i]) return static_cast<int>(i);
    return -1;
  };
  const int col = find(point.x(), colLeft_, colContent_);
  const int row = find(point.y(), rowTop_, rowContent_);
  if (col < 0 || row < 0) return std::nullopt;
  return Cell{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
}

void MapGrid::PaintCells(QPainter& painter, const QRect& dirty) const {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const qreal zoom = ZoomOf(*this);
  painter.fillRect(dirty, lineColour_);
  for (std::int16_t r = 0; r < Rows(); ++r) {
    for (std::int16_t c = 0; c < Cols(); ++c) {
      const Cell cell{c, r};
      const QRect area = CellRect(cell);
      if (!area.intersects(dirty)) continue;
      const std::size_t slot = Slot(cell);
      const QImage& picture = pictures_[slot];
      // Sizes here are logical pixels; a picture of a higher device pixel
      // ratio covers its logical size with that many more pixels, and on a
      // zoomed page its logical size times the zoom.
      const QSize logical = Zoomed(picture.deviceIndependentSize().toSize(), zoom);
      const QRect shown = area.intersected(QRect(area.topLeft(), logical));
      // The background shows only where the picture does not reach.
      if (shown != area) painter.fillRect(area, ToQColor(backColours_[slot]));
      if (!shown.isEmpty()) {
        const qreal ratio = picture.devicePixelRatio() / zoom;
        painter.drawImage(QRectF(shown), picture,
                          QRectF(0, 0, shown.width() * ratio, shown.height() * ratio));
      }
    }
  }
}

void MapGrid::paintEvent(QPaintEvent* event) {
  // The cells are drawn into a picture of the screen's pixels once, and
  // again only where they change: a repaint of the whole map is one copy.
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (drawn_.size() != pixels || drawn_.devicePixelRatio() != ratio) {
    drawn_ = QPixmap(pixels);
    drawn_.setDevicePixelRatio(ratio);
    stale_ = QRegion(rect());
  }
  if (!stale_.isEmpty()) {
    QPainter cells(&drawn_);
    for (const QRect& r : stale_) {
      cells.save();
      cells.setClipRect(r);
      PaintCells(cells, r);
      cells.restore();
    }
    stale_ = QRegion();
  }
  QPainter painter(this);
  const QRect dirty = event->rect();
  const qreal zoom = ZoomOf(*this);
  painter.drawPixmap(dirty, drawn_, QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
  if (CueShown() && cueFor) {
    const QRect area = CellRect(*cue_);
    const QImage look = cueFor(*cue_);
    if (!look.isNull() && area.intersects(dirty)) {
      painter.setClipRect(area);
      if (zoom == 1.0)
        painter.drawImage(area.topLeft(), look);
      else
        painter.drawImage(QRectF(QPointF(area.topLeft()), look.deviceIndependentSize() * zoom), look);
    }
  }
}

void MapGrid::SetCue(std::optional<Cell> cell) {
  if (cell == cue_) return;
  if (cue_) update(CellRect(*cue_));
  cue_ = cell;
  clicked_.reset();
  if (cue_) update(CellRect(*cue_));
}

Cell MapGrid::CentreCell() const {
  return Cell{static_cast<std::int16_t>(Cols() / 2), static_cast<std::int16_t>(Rows() / 2)};
}

void MapGrid::MoveCue(int cols, int rows) {
  if (!cue_) {
    SetCue(CentreCell());
    return;
  }
  SetCue(Cell{static_cast<std::int16_t>(std::clamp(cue_->col + cols, 0, Cols() - 1)),
              static_cast<std::int16_t>(std::clamp(cue_->row + rows, 0, Rows() - 1))});
}

void MapGrid::ClickCue() {
  if (!cue_) SetCue(CentreCell());
  SetCurrent(*cue_);
  clicked_ = cue_;
  update(CellRect(*cue_));
  // As with the mouse, the click may close the window.
  if (onClick) onClick();
}

void MapGrid::RefreshCue() {
  if (cue_) update(CellRect(*cue_));
}

void MapGrid::mouseMoveEvent(QMouseEvent* event) {
  // Over a grid line the cue stays on the cell it was on.
  if (const std::optional<Cell> cell = CellAt(event->position().toPoint())) SetCue(cell);
}

void MapGrid::leaveEvent(QEvent*) { SetCue(std::nullopt); }

void MapGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = CellAt(event->position().toPoint());
}

void MapGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<Cell> pressed = pressed_;
  pressed_.reset();
  if (!pressed || CellAt(event->position().toPoint()) != pressed) return;
  SetCurrent(*pressed);
  // The pointer is on that cell: the cue is there, quiet until it leaves.
  SetCue(pressed);
  clicked_ = pressed;
  update(CellRect(*pressed));
  // The click may end the match and close the window; nothing of the grid is
  // touched after it.
  if (onClick) onClick();
}

}  // namespace vantrel
