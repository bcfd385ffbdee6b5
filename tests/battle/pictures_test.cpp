#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "ui/battle/picture_strip.h"
#include "ui/shell/pictures.h"

namespace vantrel {
namespace {

// A picture file is either whole or reported by name: cut short, empty,
// garbage or missing, it raises AssetError naming the file.
TEST(LoadPicture, ReportsEveryBrokenFileAndLoadsAWholeOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(qRgb(10, 200, 30));
  ASSERT_TRUE(picture.save(dir.filePath("whole.bmp")));
  QFile whole(dir.filePath("whole.bmp"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();

  const QImage loaded = LoadPicture(dir.path(), "\\whole.bmp");
  EXPECT_EQ(loaded.size(), QSize(30, 20));
  EXPECT_EQ(loaded.pixel(29, 19), qRgb(10, 200, 30));

  struct Case {
    const char* name;
    QByteArray content;
  };
  const Case cases[] = {
      {"half.bmp", bytes.left(bytes.size() / 2)},
      {"one-row-short.bmp", bytes.left(bytes.size() - 30 * 3)},
      {"header-only.bmp", bytes.left(54)},
      {"empty.bmp", QByteArray()},
      {"garbage.bmp", QByteArray(bytes.size(), '\x5a')},
  };
  for (const Case& c : cases) {
    QFile out(dir.filePath(c.name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(c.content);
    out.close();
    try {
      LoadPicture(dir.path(), std::string("\\") + c.name);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const AssetError& e) {
      EXPECT_TRUE(e.Path().endsWith(c.name)) << e.Path().toStdString();
    }
  }
  EXPECT_THROW(LoadPicture(dir.path(), "\\missing.bmp"), AssetError);
}

// Which file is read at which device pixel ratio. Each file is one plain
// colour, so the colour tells which one arrived.
TEST(LoadPictureFor, ReadsTheFileOfTheScreensDensity) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const char* name, QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(dir.filePath(name)));
  };
  const QRgb once = qRgb(10, 20, 30), twice = qRgb(200, 100, 50);
  write("both.bmp", {30, 20}, once);
  write("both@2x.bmp", {60, 40}, twice);
  write("only1x.bmp", {30, 20}, once);
  QFile garbage(dir.filePath("brokenHigh@2x.bmp"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("not a picture");
  garbage.close();
  write("brokenHigh.bmp", {30, 20}, once);

  struct Case {
    const char* file;
    qreal ratio;
    QRgb colour;
    QSize pixels;
    qreal imageRatio;
  };
  const Case cases[] = {
      {"\\both.bmp", 1.0, once, {30, 20}, 1.0},
      {"\\both.bmp", 0.75, once, {30, 20}, 1.0},
      {"\\both.bmp", 1.25, twice, {60, 40}, 2.0},
      {"\\both.bmp", 1.5, twice, {60, 40}, 2.0},
      {"\\both.bmp", 2.0, twice, {60, 40}, 2.0},
      {"\\both.bmp", 3.0, twice, {60, 40}, 2.0},
      {"\\only1x.bmp", 2.0, once, {30, 20}, 1.0},      // an install without it
      {"\\brokenHigh.bmp", 1.0, once, {30, 20}, 1.0},  // at 1 the @2x file is never read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.ratio));
    const QImage image = LoadPictureFor(dir.path(), c.file, c.ratio);
    EXPECT_EQ(image.size(), c.pixels);
    EXPECT_EQ(image.devicePixelRatio(), c.imageRatio);
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(30, 20)) << "the design's size in logical pixels";
    EXPECT_EQ(image.pixel(0, 0), c.colour);
  }
  EXPECT_THROW(LoadPictureFor(dir.path(), "\\brokenHigh.bmp", 2.0), AssetError);
  EXPECT_THROW(LoadPictureFor(dir.path(), "\\missing.bmp", 2.0), AssetError);
}

TEST(LoadPictureFor, NamesTheDoubleDensityFile) {
  EXPECT_EQ(DoubleDensityFile("\\img\\Main-Back.bmp"), "\\img\\Main-Back@2x.bmp");
  EXPECT_EQ(DoubleDensityFile("\\img\\×▲爆発[指]爆発[戦].bmp"), "\\img\\×▲爆発[指]爆発[戦]@2x.bmp");
  EXPECT_EQ(DoubleDensityFile("\\img.d\\Chara-0"), "\\img.d\\Chara-0@2x");
  EXPECT_EQ(DoubleDensityFile("\\img\\Badge.png"), "\\img\\Badge@2x.png");
}

// Cutting works in the picture's own pixels: a strip read at density 2
// gives cells of twice the pixels that still cover the same logical size.
TEST(PictureStrip, CutsAHighDensityPictureInItsOwnPixels) {
  for (const int density : {1, 2}) {
    SCOPED_TRACE(density);
    QImage strip(3 * 5 * density, 4 * density, QImage::Format_RGB32);
    for (int x = 0; x < strip.width(); ++x)
      for (int y = 0; y < strip.height(); ++y) strip.setPixel(x, y, qRgb(x, y, 0));
    strip.setDevicePixelRatio(density);
    PictureStrip cells;
    cells.SetCols(3);
    cells.Load(strip, "strip");
    EXPECT_EQ(cells.CellWidth(), 5 * density);
    for (int i = 0; i < 3; ++i) {
      const QImage& cell = cells.GraphicCell(i);
      EXPECT_EQ(cell.devicePixelRatio(), density);
      EXPECT_EQ(cell.deviceIndependentSize(), QSizeF(5, 4));
      EXPECT_EQ(cell.pixel(0, 0), qRgb(i * 5 * density, 0, 0));
      EXPECT_EQ(cell.pixel(cell.width() - 1, cell.height() - 1),
                qRgb((i + 1) * 5 * density - 1, 4 * density - 1, 0));
    }
  }
}

}  // namespace
}  // namespace vantrel
