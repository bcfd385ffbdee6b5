/*
 * Converts between a picture and a strip of its square tiles. DifferingTiles finds the corners of
 * the tiles that changed. TileStrip copies those tiles into a strip laid out by StripSize, and
 * FormatTiles writes their index as text. ParseTiles reads the index back, and PutTiles copies the
 * strip's tiles onto a base picture. Every pixel copy works on RGB32 images, four bytes per pixel,
 * so a column x starts at byte x * 4 of its scan line.
 */
#include "gfx/picture_tiles.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>
#include <utility>

namespace vantrel {
namespace {

// The next line of `text` from `at` (without its line end); false at the end.
bool NextLine(std::string_view text, std::size_t* at, std::string_view* line) {
  if (*at >= text.size()) return false;
  // With no line end left, find gives npos, clamped to the text's size, so `at` passes the end and
  // the next call returns false. A final "\n" therefore yields no empty last line, but "a\n\n"
  // yields one, which fails TakeNumber.
  const std::size_t end = std::min(text.find('\n', *at), text.size());
  *line = text.substr(*at, end - *at);
  *at = end + 1;
  return true;
}

// A whole number from 0 to `max` at the start of `s`, followed by one space or
// the end; what is left after that space.
bool TakeNumber(std::string_view* s, int max, int* value) {
  const char* first = s->data();
  const char* last = s->data() + s->size();
  const auto [end, error] = std::from_chars(first, last, *value);
  // from_chars accepts a leading minus sign, so it is refused here, "-0" included.
  if (error != std::errc() || end == first || *first == '-' || *value > max) return false;
  if (end == last) {
    *s = {};
    return true;
  }
  // "12 34" gives 12 and leaves "34"; a second space in a row leaves " 34", which the next call
  // refuses; "12 " leaves nothing.
  if (*end != ' ') return false;
  *s = std::string_view(end + 1, std::size_t(last - end - 1));
  return true;
}

}  // namespace

std::string FormatTiles(const PictureTiles& tiles) {
  std::string text = std::to_string(tiles.side) + ' ' + std::to_string(tiles.columns) + ' ' + tiles.base + '\n';
  for (const QPoint& p : tiles.at) text += std::to_string(p.x()) + ' ' + std::to_string(p.y()) + '\n';
  return text;
}

std::optional<PictureTiles> ParseTiles(std::string_view text) {
  PictureTiles tiles;
  std::size_t at = 0;
  std::string_view line;
  // "16 8 common name.bmp" gives side 16, columns 8 and base "common name.bmp": the base is the
  // rest of the line, spaces and all, and must not be empty.
  if (!NextLine(text, &at, &line) || !TakeNumber(&line, kMaxTileSide, &tiles.side) ||
      !TakeNumber(&line, kMaxTileColumns, &tiles.columns) || tiles.side < 1 || tiles.columns < 1 || line.empty()) {
    return std::nullopt;
  }
  tiles.base = std::string(line);
  std::set<std::pair<int, int>> seen;
  constexpr int kMaxCorner = 1 << 20;
  while (NextLine(text, &at, &line)) {
    int x = 0, y = 0;
    if (!TakeNumber(&line, kMaxCorner, &x) || !TakeNumber(&line, kMaxCorner, &y) || !line.empty()) return std::nullopt;
    // A corner off the side's grid, or one seen before, refuses the whole index.
    if (x % tiles.side != 0 || y % tiles.side != 0 || !seen.emplace(x, y).second) return std::nullopt;
    // The count is checked before adding, so at most kMaxTiles corners are kept.
    if (tiles.at.size() == kMaxTiles) return std::nullopt;
    tiles.at.emplace_back(x, y);
  }
  return tiles;
}

std::vector<QPoint> DifferingTiles(const QImage& base, const QImage& changed, int side) {
  const QImage a = base.convertToFormat(QImage::Format_RGB32);
  const QImage b = changed.convertToFormat(QImage::Format_RGB32);
  std::vector<QPoint> found;
  if (a.size() != b.size() || side < 1) return found;
  for (int top = 0; top < a.height(); top += side) {
    const int rows = std::min(side, a.height() - top);
    for (int left = 0; left < a.width(); left += side) {
      // A tile cut at the right edge compares fewer bytes: a width of 100, side 16, left 96 gives
      // 4 pixels, 16 bytes.
      const std::size_t bytes = std::size_t(std::min(side, a.width() - left)) * sizeof(QRgb);
      for (int y = top; y < top + rows; ++y) {
        // The first differing row is enough; break keeps each tile from being added more than
        // once.
        if (std::memcmp(a.constScanLine(y) + left * 4, b.constScanLine(y) + left * 4, bytes) != 0) {
          found.emplace_back(left, top);
          break;
        }
      }
    }
  }
  return found;
}

QSize StripSize(std::size_t count, int side, int columns) {
  if (count == 0) return {};
  const std::size_t across = std::min<std::size_t>(count, std::size_t(columns));
  // Rows round up: 10 tiles in 4 columns take 3 rows, so with side 16 the strip is 64 × 48.
  const std::size_t rows = (count + std::size_t(columns) - 1) / std::size_t(columns);
  return {int(across) * side, int(rows) * side};
}

QImage TileStrip(const QImage& picture, const PictureTiles& tiles) {
  const QImage from = picture.convertToFormat(QImage::Format_RGB32);
  QImage strip(StripSize(tiles.at.size(), tiles.side, tiles.columns), QImage::Format_RGB32);
  strip.fill(Qt::black);
  for (std::size_t i = 0; i < tiles.at.size(); ++i) {
    const QPoint to(int(i % std::size_t(tiles.columns)) * tiles.side, int(i / std::size_t(tiles.columns)) * tiles.side);
    const QPoint corner = tiles.at[i];
    // A corner past the picture's edge gives 0, so nothing is copied and that cell stays black
    // from the fill.
    const int width = std::max(0, std::min(tiles.side, from.width() - corner.x()));
    const int rows = std::max(0, std::min(tiles.side, from.height() - corner.y()));
    for (int y = 0; y < rows; ++y) {
      std::memcpy(strip.scanLine(to.y() + y) + to.x() * 4, from.constScanLine(corner.y() + y) + corner.x() * 4,
                  std::size_t(width) * 4);
    }
  }
  return strip;
}

QImage PutTiles(QImage base, const QImage& strip, const PictureTiles& tiles) {
  if (tiles.side < 1 || tiles.columns < 1) return {};
  // With no tiles, StripSize gives an empty size, so any strip is accepted.
  if (!tiles.at.empty() && strip.size() != StripSize(tiles.at.size(), tiles.side, tiles.columns)) return {};
  QImage picture = std::move(base).convertToFormat(QImage::Format_RGB32);
  const QImage from = strip.convertToFormat(QImage::Format_RGB32);
  for (std::size_t i = 0; i < tiles.at.size(); ++i) {
    const QPoint corner = tiles.at[i];
    // Checked before copying; a bad corner discards the tiles already put in.
    if (corner.x() < 0 || corner.y() < 0 || corner.x() >= picture.width() || corner.y() >= picture.height())
      return {};
    const QPoint in(int(i % std::size_t(tiles.columns)) * tiles.side, int(i / std::size_t(tiles.columns)) * tiles.side);
    const int width = std::min(tiles.side, picture.width() - corner.x());
    const int rows = std::min(tiles.side, picture.height() - corner.y());
    for (int y = 0; y < rows; ++y) {
      std::memcpy(picture.scanLine(corner.y() + y) + corner.x() * 4, from.constScanLine(in.y() + y) + in.x() * 4,
                  std::size_t(width) * 4);
    }
  }
  return picture;
}

}  // namespace vantrel
