#include "gfx/picture_tiles.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

// A picture no two pixels of which are alike, so a tile put in the wrong
// place or a row off by one shows.
QImage Gradient(int width, int height, int seed = 0) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7 + seed) & 255, (y * 5 + seed) & 255, (x + y) & 255));
  return image;
}

TEST(PictureTiles, OnlyTheTilesThatDifferAreKeptAndPutBackExactly) {
  // 37 × 21 over tiles of 8: the last column and row of tiles are cut short.
  const QImage base = Gradient(37, 21);
  QImage changed = base;
  changed.setPixel(0, 0, qRgb(1, 2, 3));     // tile (0, 0)
  changed.setPixel(36, 20, qRgb(9, 9, 9));   // the cut corner tile (32, 16)
  changed.setPixel(17, 9, qRgb(200, 0, 0));  // tile (16, 8)
  PictureTiles tiles{8, 2, "img/base.bmp", DifferingTiles(base, changed, 8)};
  EXPECT_EQ(tiles.at, (std::vector<QPoint>{{0, 0}, {16, 8}, {32, 16}}));

  const QImage strip = TileStrip(changed, tiles);
  EXPECT_EQ(strip.size(), QSize(16, 16)) << "two tiles a row, two rows";
  EXPECT_EQ(PutTiles(base, strip, tiles), changed);
  // The index reads back as written.
  const std::optional<PictureTiles> read = ParseTiles(FormatTiles(tiles));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->side, 8);
  EXPECT_EQ(read->columns, 2);
  EXPECT_EQ(read->base, "img/base.bmp");
  EXPECT_EQ(read->at, tiles.at);
  // No difference, no tiles: the base itself.
  EXPECT_TRUE(DifferingTiles(base, base, 8).empty());
  EXPECT_EQ(PutTiles(base, QImage(), PictureTiles{8, 2, "img/base.bmp", {}}), base);
}

TEST(PictureTiles, TilesThatDoNotFitMakeNoPicture) {
  const QImage base = Gradient(32, 32);
  const PictureTiles outside{16, 4, "b", {{0, 0}, {32, 0}}};
  EXPECT_TRUE(PutTiles(base, Gradient(32, 16), outside).isNull()) << "a corner beyond the right edge";
  const PictureTiles two{16, 4, "b", {{0, 0}, {16, 16}}};
  EXPECT_TRUE(PutTiles(base, Gradient(16, 16), two).isNull()) << "a strip too small for its tiles";
  EXPECT_TRUE(PutTiles(base, Gradient(48, 16), two).isNull()) << "a strip of another size";
  EXPECT_TRUE(PutTiles(base, QImage(), two).isNull()) << "no strip";
  EXPECT_TRUE(PutTiles(QImage(), Gradient(32, 16), two).isNull()) << "no base";
  EXPECT_FALSE(PutTiles(base, Gradient(32, 16), two).isNull());
}

TEST(PictureTiles, AnIndexIsReadOnlyWhenEveryLineIsOne) {
  struct Case {
    const char* text;
    bool read;
  };
  const Case cases[] = {
      {"16 64 img/CG0A.bmp\n0 0\n16 32\n", true},
      {"16 64 img/CG0A.bmp\n", true},            // no tile: the base as it is
      {"16 64 img/CG0A.bmp\n0 0\n16 32", true},  // no line end at the end
      {"", false},
      {"16 64\n0 0\n", false},                   // no base
      {"16 64 \n", false},
      {"0 64 img/a.bmp\n", false},               // no tile side
      {"16 0 img/a.bmp\n", false},               // no tile a row
      {"257 64 img/a.bmp\n", false},             // larger than the bound
      {"16 257 img/a.bmp\n", false},
      {"-16 64 img/a.bmp\n", false},
      {"16 64 img/a.bmp\n8 0\n", false},         // off the grid
      {"16 64 img/a.bmp\n-16 0\n", false},       // negative
      {"16 64 img/a.bmp\n0 0\n0 0\n", false},    // a tile twice
      {"16 64 img/a.bmp\n0\n", false},
      {"16 64 img/a.bmp\n0 0 0\n", false},
      {"16 64 img/a.bmp\n0  0\n", false},
      {"16 64 img/a.bmp\nx 0\n", false},
      {"16 64 img/a.bmp\n\n", false},
      {"16 64 img/a.bmp\n99999999999999999999 0\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTiles(c.text).has_value(), c.read) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vantrel
