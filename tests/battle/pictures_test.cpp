/*
 * Tests for reading and cutting pictures. LoadPicture must return the whole image or throw
 * AssetError naming the file. DecodeRgbBitmap is compared pixel by pixel with Qt's own BMP reader
 * on bitmaps that Bitmap builds byte by byte, and must return a null image for layouts it does not
 * take. LoadPictureFor must read the @2x file named by DoubleDensityFile above ratio 1, and the
 * plain file otherwise or when no @2x exists. PictureStrip must cut cells in the image's own
 * pixels and keep its device pixel ratio.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <string>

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
  // The saved file's bytes are kept so that each broken case below is cut from a real, readable
  // BMP.
  const QByteArray bytes = whole.readAll();

  // Names are passed with a leading backslash and joined to the directory by LoadPicture, here and
  // in every later call.
  const QImage loaded = LoadPicture(dir.path(), "\\whole.bmp");
  EXPECT_EQ(loaded.size(), QSize(30, 20));
  // The bottom-right pixel shows that the last row and column arrived, not only the first.
  EXPECT_EQ(loaded.pixel(29, 19), qRgb(10, 200, 30));

  struct Case {
    const char* name;
    QByteArray content;
  };
  // 30 * 3 bytes is one row of this 30-pixel-wide picture at 3 bytes a pixel, so that case is one
  // row short. 54 bytes is the 14-byte file header plus the 40-byte info header, so header-only
  // has no pixels at all.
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
      // Reaching this line means a broken file was accepted. The failure is recorded and the loop
      // goes on to the next case.
      ADD_FAILURE() << c.name << " loaded";
    } catch (const AssetError& e) {
      // Only the end of the path is checked, so the error may carry the directory in whatever form
      // LoadPicture builds it.
      EXPECT_TRUE(e.Path().endsWith(c.name)) << e.Path().toStdString();
    }
  }
  EXPECT_THROW(LoadPicture(dir.path(), "\\missing.bmp"), AssetError);
}

// A BMP as the generator writes it (or with one field changed), pixels
// given top row first.
QByteArray Bitmap(int width, int height, const std::function<QRgb(int, int)>& pixel, bool topDown = false,
                  int bitsPerPixel = 24, quint32 compression = 0, quint32 headerSize = 40) {
  // 24 bits gives 3 bytes a pixel and 32 gives 4. Only those two are ever asked for.
  const int bytesPerPixel = bitsPerPixel / 8;
  // Rows are padded to a multiple of 4 bytes. For example, width 5 at 3 bytes gives 15, rounded to
  // (15 + 3) / 4 * 4 = 16, so one padding byte.
  const int rowBytes = (width * bytesPerPixel + 3) / 4 * 4;
  // Pixel data always starts at byte 54, even when headerSize says otherwise, so the "another
  // header" case changes only the declared field.
  QByteArray b(54 + rowBytes * height, '\0');
  // Writes v little-endian into n bytes starting at byte `at`.
  const auto put = [&](int at, quint32 v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, static_cast<quint32>(b.size()), 4);
  put(10, 54, 4);
  put(14, headerSize, 4);
  put(18, static_cast<quint32>(width), 4);
  // A negative height marks rows stored top row first. The cast keeps the two's-complement bytes
  // of -height.
  put(22, static_cast<quint32>(topDown ? -height : height), 4);
  put(26, 1, 2);
  put(28, static_cast<quint32>(bitsPerPixel), 2);
  put(30, compression, 4);
  put(34, static_cast<quint32>(rowBytes * height), 4);
  for (int y = 0; y < height; ++y) {
    // Bottom-up files store the top row last. With height 3, picture row y = 0 goes to stored row
    // 2.
    const int row = topDown ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const QRgb p = pixel(x, y);
      const int at = 54 + row * rowBytes + x * bytesPerPixel;
      // Stored colour order is blue, green, red.
      b[at] = static_cast<char>(qBlue(p));
      b[at + 1] = static_cast<char>(qGreen(p));
      b[at + 2] = static_cast<char>(qRed(p));
      // The fourth byte of a 32-bit pixel is set to 0xFF.
      if (bytesPerPixel == 4) b[at + 3] = static_cast<char>(0xFF);
    }
  }
  return b;
}

// The fast reader gives exactly what Qt's reader gives, for every row
// padding and both row orders, and declines every other layout.
TEST(DecodeRgbBitmap, MatchesQtsReaderAndDeclinesOtherLayouts) {
  // Each channel varies differently with x and y, so swapped rows, columns or channels show up as
  // mismatches.
  const auto pattern = [](int x, int y) { return qRgb((x * 37 + y) & 0xFF, (y * 53) & 0xFF, (x * y + 7) & 0xFF); };
  // Widths 1 to 4 need 1, 2, 3 and 0 padding bytes a row at 3 bytes a pixel, which covers every
  // padding.
  for (const int width : {1, 2, 3, 4, 5, 30}) {
    for (const bool topDown : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + (topDown ? " top-down" : " bottom-up"));
      const QByteArray bytes = Bitmap(width, 3, pattern, topDown);
      const QImage fast = DecodeRgbBitmap(bytes);
      ASSERT_EQ(fast.size(), QSize(width, 3));
      EXPECT_EQ(fast.format(), QImage::Format_RGB32);
      const QImage qt = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(qt.size(), fast.size());
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < width; ++x) {
          // Each pixel is checked against both the pattern and Qt's result, so a fault shared by
          // both readers still fails.
          EXPECT_EQ(fast.pixel(x, y), pattern(x, y)) << x << "," << y;
          EXPECT_EQ(fast.pixel(x, y), qt.pixel(x, y)) << x << "," << y;
        }
    }
  }
  struct Declined {
    const char* what;
    QByteArray bytes;
  };
  const QByteArray whole = Bitmap(5, 3, pattern);
  // Each case changes one field of an otherwise good bitmap, or breaks the data, and must give a
  // null image.
  const Declined declined[] = {
      {"32 bits a pixel", Bitmap(5, 3, pattern, false, 32)},
      {"compressed", Bitmap(5, 3, pattern, false, 24, 1)},
      {"another header", Bitmap(5, 3, pattern, false, 24, 0, 108)},
      {"cut short", whole.left(whole.size() - 1)},
      {"not a bitmap", QByteArray(80, 'x')},
      {"empty", QByteArray()},
  };
  for (const Declined& d : declined) EXPECT_TRUE(DecodeRgbBitmap(d.bytes).isNull()) << d.what;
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
  // Each file is filled with one of two colours, so pixel (0, 0) tells which file was read.
  const QRgb once = qRgb(10, 20, 30), twice = qRgb(200, 100, 50);
  write("both.bmp", {30, 20}, once);
  write("both@2x.bmp", {60, 40}, twice);
  write("only1x.bmp", {30, 20}, once);
  // The broken @2x file sits beside a good plain file, to show what happens when the high-density
  // file is unreadable.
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
  // Ratios above 1, even 1.25, take the @2x file and get device pixel ratio 2. Ratios at or below
  // 1 take the plain file.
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
    // The logical size is pixels divided by the ratio: 60 × 40 at 2.0 gives 30 × 20, the same as
    // the plain file at 1.0.
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(30, 20)) << "the design's size in logical pixels";
    EXPECT_EQ(image.pixel(0, 0), c.colour);
  }
  // A broken @2x file raises AssetError rather than falling back to the good plain file.
  EXPECT_THROW(LoadPictureFor(dir.path(), "\\brokenHigh.bmp", 2.0), AssetError);
  EXPECT_THROW(LoadPictureFor(dir.path(), "\\missing.bmp", 2.0), AssetError);
}

TEST(LoadPictureFor, NamesTheDoubleDensityFile) {
  // @2x goes before the last extension.
  EXPECT_EQ(DoubleDensityFile("\\img\\Main-Back.bmp"), "\\img\\Main-Back@2x.bmp");
  EXPECT_EQ(DoubleDensityFile("\\img\\×▲爆発[指]爆発[戦].bmp"), "\\img\\×▲爆発[指]爆発[戦]@2x.bmp");
  // With no extension it is appended, and the dot in the directory name is not taken for one.
  EXPECT_EQ(DoubleDensityFile("\\img.d\\Chara-0"), "\\img.d\\Chara-0@2x");
  EXPECT_EQ(DoubleDensityFile("\\img\\Badge.png"), "\\img\\Badge@2x.png");
}

// Cutting works in the picture's own pixels: a strip read at density 2
// gives cells of twice the pixels that still cover the same logical size.
TEST(PictureStrip, CutsAHighDensityPictureInItsOwnPixels) {
  for (const int density : {1, 2}) {
    SCOPED_TRACE(density);
    // Three cells of 5 × 4 logical pixels, so 30 × 8 image pixels at density 2.
    QImage strip(3 * 5 * density, 4 * density, QImage::Format_RGB32);
    for (int x = 0; x < strip.width(); ++x)
      for (int y = 0; y < strip.height(); ++y) strip.setPixel(x, y, qRgb(x, y, 0));
    strip.setDevicePixelRatio(density);
    PictureStrip cells;
    // The column count is set before Load, which divides the strip into cells.
    cells.SetCols(3);
    cells.Load(strip, "strip");
    // Cell width is in image pixels: 30 / 3 = 10 at density 2.
    EXPECT_EQ(cells.CellWidth(), 5 * density);
    for (int i = 0; i < 3; ++i) {
      const QImage& cell = cells.GraphicCell(i);
      EXPECT_EQ(cell.devicePixelRatio(), density);
      EXPECT_EQ(cell.deviceIndependentSize(), QSizeF(5, 4));
      // At density 2, cell 1 starts at image x = 10.
      EXPECT_EQ(cell.pixel(0, 0), qRgb(i * 5 * density, 0, 0));
      // At density 2, cell 1 ends at x = 2 * 10 - 1 = 19 and y = 7.
      EXPECT_EQ(cell.pixel(cell.width() - 1, cell.height() - 1),
                qRgb((i + 1) * 5 * density - 1, 4 * density - 1, 0));
    }
  }
}

}  // namespace
}  // namespace vantrel
