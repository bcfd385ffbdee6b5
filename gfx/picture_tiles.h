// A picture told as another picture with some of its square tiles replaced.
// A language's rendering of a picture with words differs from the common
// rendering only where the words are (a few percent of the picture), so the
// picture store keeps it as those tiles over the common picture instead of a
// second whole picture (docs/architecture.md, "Where a picture comes from").
//
// The tiles are side × side pixels on a grid from the picture's top-left
// corner (cut at its right and bottom edges). Their pixels are kept in one
// picture of their own, the strip: tile i at column i % columns, row
// i / columns of side × side cells. Where each goes is an index, a few lines
// of text:
//
//   <side> <columns> <the base picture's name in the store>
//   <x> <y>          one line per tile, in the strip's order: its top-left
//   ...              corner in the picture
#pragma once

#include <QImage>
#include <QPoint>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

struct PictureTiles {
  int side = 0;
  int columns = 0;
  std::string base;
  std::vector<QPoint> at;
};

// Bounds of an index the game accepts (a larger tile or row would gain
// nothing; the count of the finest tiles over the largest picture is far below).
inline constexpr int kMaxTileSide = 256;
inline constexpr int kMaxTileColumns = 256;
inline constexpr std::size_t kMaxTiles = std::size_t{1} << 20;

std::string FormatTiles(const PictureTiles& tiles);

// The index in `text`; nothing when it is not one within the bounds above
// (every corner on the grid and not negative, no tile twice).
std::optional<PictureTiles> ParseTiles(std::string_view text);

// The corners of the tiles in which `changed` differs from `base`, row by
// row; both of the same size.
std::vector<QPoint> DifferingTiles(const QImage& base, const QImage& changed, int side);

// The size of the strip that holds `count` tiles.
QSize StripSize(std::size_t count, int side, int columns);

// The strip of `picture`'s tiles at `tiles.at`, RGB32; the part of a tile
// beyond the picture's edges is black.
QImage TileStrip(const QImage& picture, const PictureTiles& tiles);

// `base` with the tiles of `strip` put in, RGB32; a null image when they do
// not fit: a corner outside `base`, or a strip not of the size the tiles take.
// A base handed over (std::move) is changed in place rather than copied.
QImage PutTiles(QImage base, const QImage& strip, const PictureTiles& tiles);

}  // namespace vantrel
