// Reading picture files safely: every accepted layout read whole, every
// broken or hostile file reported by name, at both densities, without
// blocking and without taking memory for a size the header only claims.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fifo_watchdog.h"
#include "packed_store.h"
#include "ui/shell/picture_file.h"
#include "ui/shell/picture_store.h"
#include "ui/shell/pictures.h"

namespace vantrel {
namespace {

using testing::FifoWatchdog;

constexpr int kWidth = 30, kHeight = 20;

QRgb Pattern(int x, int y) { return qRgb((x * 8) & 0xFF, (y * 12) & 0xFF, 90); }

void Put(QByteArray& b, int at, quint32 v, int n) {
  for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A BMP file header and a 40-byte information header; the pixels at `pixelsAt`.
QByteArray BitmapHeader(int width, int height, int bits, quint32 compression, int pixelsAt) {
  QByteArray b(pixelsAt, '\0');
  b[0] = 'B';
  b[1] = 'M';
  Put(b, 10, quint32(pixelsAt), 4);
  Put(b, 14, 40, 4);
  Put(b, 18, quint32(width), 4);
  Put(b, 22, quint32(height), 4);
  Put(b, 26, 1, 2);
  Put(b, 28, quint32(bits), 2);
  Put(b, 30, compression, 4);
  return b;
}

QByteArray Finish(QByteArray b) {
  Put(b, 2, quint32(b.size()), 4);
  return b;
}

QByteArray Bitmap24() {
  const int rowBytes = (kWidth * 3 + 3) / 4 * 4;
  QByteArray b = BitmapHeader(kWidth, kHeight, 24, 0, 54);
  for (int y = kHeight - 1; y >= 0; --y) {
    QByteArray row(rowBytes, '\0');
    for (int x = 0; x < kWidth; ++x) {
      row[3 * x] = char(qBlue(Pattern(x, y)));
      row[3 * x + 1] = char(qGreen(Pattern(x, y)));
      row[3 * x + 2] = char(qRed(Pattern(x, y)));
    }
    b += row;
  }
  return Finish(b);
}

// 32 bits a pixel with explicit colour masks, as image editors write it.
QByteArray Bitmap32() {
  QByteArray b = BitmapHeader(kWidth, kHeight, 32, 3, 66);
  Put(b, 54, 0x00FF0000, 4);
  Put(b, 58, 0x0000FF00, 4);
  Put(b, 62, 0x000000FF, 4);
  for (int y = kHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kWidth; ++x) {
      QByteArray px(4, '\0');
      Put(px, 0, Pattern(x, y) & 0xFFFFFF, 4);
      b += px;
    }
  }
  return Finish(b);
}

// A palette of grey levels; each row one colour, so runs cover whole rows.
QByteArray Palette(int colours) {
  QByteArray p(colours * 4, '\0');
  for (int i = 0; i < colours; ++i) p[4 * i] = p[4 * i + 1] = p[4 * i + 2] = char(i * (256 / colours));
  return p;
}

QByteArray Bitmap8() {
  const int rowBytes = (kWidth + 3) / 4 * 4;
  QByteArray b = BitmapHeader(kWidth, kHeight, 8, 0, 54 + 1024) ;
  b.replace(54, 1024, Palette(256));
  for (int y = kHeight - 1; y >= 0; --y) b += QByteArray(rowBytes, char(y * 10));
  return Finish(b);
}

QByteArray BitmapRle(int bits) {
  const int colours = 1 << bits;
  QByteArray b = BitmapHeader(kWidth, kHeight, bits, bits == 8 ? 1 : 2, 54 + colours * 4);
  b.replace(54, colours * 4, Palette(colours));
  for (int y = kHeight - 1; y >= 0; --y) {
    const char index = char(y % colours);
    b += char(kWidth);
    b += bits == 8 ? index : char(index << 4 | index);
    b += QByteArray("\0\0", 2);  // end of line
  }
  b += QByteArray("\0\1", 2);  // end of bitmap
  return Finish(b);
}

QByteArray Encoded(const char* format) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, Pattern(x, y));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

struct Layout {
  const char* name;
  QByteArray whole;
  int cut;  // bytes taken off the end to lose the layout's last part
};

std::vector<Layout> AcceptedLayouts() {
  return {
      {"24-bit BMP", Bitmap24(), (kWidth * 3 + 3) / 4 * 4},  // one row
      {"32-bit BMP with colour masks", Bitmap32(), 4 * kWidth},
      {"8-bit BMP with a palette", Bitmap8(), 1},
      {"8-bit run-length BMP", BitmapRle(8), 2},  // its end-of-bitmap mark
      {"4-bit run-length BMP", BitmapRle(4), 2},
      {"PNG", Encoded("PNG"), 12},  // its IEND chunk
      {"JPEG", Encoded("JPG"), 2},  // its end-of-image marker
  };
}

// Each case with nothing behind the files, and again over a picture store
// holding a whole copy of every picture read: a file of its own wins, broken
// or not, and is read with every guarantee of a file.
class PictureFiles : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!GetParam()) return;
    QImage once(kWidth, kHeight, QImage::Format_RGB32), twice(2 * kWidth, 2 * kHeight, QImage::Format_RGB32);
    once.fill(qRgb(1, 2, 3));
    twice.fill(qRgb(4, 5, 6));
    std::vector<std::pair<QString, QByteArray>> files;
    for (const char* stem : {"cut", "hostile1", "hostile2", "p"}) {
      files.emplace_back(QString(stem) + ".bmp", testing::BmpBytes(once));
      files.emplace_back(QString(stem) + "@2x.bmp", testing::BmpBytes(twice));
    }
    QString error;
    ASSERT_TRUE(testing::PackStore(PictureStore::FileIn(dir_.path()), files, &error)) << error.toStdString();
    store_ = std::make_unique<PictureStore>(PictureStore::FileIn(dir_.path()));
    ASSERT_TRUE(store_->IsOpen());
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile out(Path(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(bytes), bytes.size());
  }
  // The file the game asks for by its relative name, at a density: at 1 the
  // file itself, at 2 as the @2x file beside a whole 1x file.
  QString Place(const QString& stem, int density) const {
    if (density == 1) return stem + ".bmp";
    Write(stem + ".bmp", Bitmap24());
    return stem + "@2x.bmp";
  }
  QImage Load(const QString& stem, int density) const {
    return LoadPictureFor(dir_.path(), ("\\" + stem + ".bmp").toStdString(), density, store_.get());
  }

  QTemporaryDir dir_;
  std::unique_ptr<PictureStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Files, PictureFiles, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "OverAPictureStore" : "Alone";
                         });

TEST_P(PictureFiles, EveryAcceptedLayoutIsReadWholeAndReportedWhenCutShort) {
  for (const Layout& layout : AcceptedLayouts()) {
    SCOPED_TRACE(layout.name);
    Write("whole.bmp", layout.whole);
    const QImage image = ReadPictureFile(Path("whole.bmp"));
    EXPECT_EQ(image.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(ReadPictureFileSize(Path("whole.bmp")), QSize(kWidth, kHeight));

    for (const int density : {1, 2}) {
      SCOPED_TRACE(density);
      for (const int cut : {layout.cut, int(layout.whole.size()) / 2}) {
        const QString file = Place("cut", density);
        Write(file, layout.whole.left(layout.whole.size() - cut));
        try {
          Load("cut", density);
          ADD_FAILURE() << "cut by " << cut << " bytes: loaded";
        } catch (const AssetError& e) {
          EXPECT_EQ(e.Path(), Path(file));
        }
      }
    }
  }
}

TEST_P(PictureFiles, HostileFilesAreReportedByNameWithoutBlockingOrTakingMemory) {
  struct Case {
    const char* name;
    std::function<void(const QString& path)> make;
  };
  const auto header = [](int width, int height, int bits, quint32 compression) {
    return Finish(BitmapHeader(width, height, bits, compression, 54));
  };
  const std::vector<Case> cases = {
      {"a FIFO", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p), 0600), 0); }},
      {"a link to /dev/zero", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); }},
      {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }},
      {"a sparse 805 MB BMP of 16384 x 16384",
       [&](const QString& p) {
         QFile out(p);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly));
         out.write(header(16384, 16384, 24, 0));
         ASSERT_TRUE(out.resize(54 + qint64(16384) * 16384 * 3));
       }},
      {"a 60-byte run-length BMP that would decode to 16384 x 16384",
       [&](const QString& p) {
         QFile out(p);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly));
         out.write(header(16384, 16384, 8, 1) + QByteArray("\0\1", 2));
       }},
      {"a header of 2^31-1 x 2^31-1 at 65535 bits a pixel",
       [&](const QString& p) {
         QFile out(p);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly));
         out.write(header(0x7FFFFFFF, 0x7FFFFFFF, 65535, 0));
       }},
      {"a GIF, which Qt reads but the game does not",
       [](const QString& p) {
         const QByteArray gif = QByteArray::fromHex(
             "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
         ASSERT_FALSE(QImage::fromData(gif).isNull());
         QFile out(p);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly));
         out.write(gif);
       }},
      {"empty", [](const QString& p) { QFile f(p); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }},
  };
  for (const Case& c : cases) {
    for (const int density : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + " at density " + std::to_string(density));
      const QString stem = QString("hostile%1").arg(density);
      const QString file = Place(stem, density);
      c.make(Path(file));
      FifoWatchdog watchdog(QFile::encodeName(Path(file)).toStdString());
      try {
        Load(stem, density);
        ADD_FAILURE() << "loaded";
      } catch (const AssetError& e) {
        EXPECT_EQ(e.Path(), Path(file));
      }
      EXPECT_FALSE(watchdog.Finish()) << "the read blocked until something wrote to the file";
      QFile::remove(Path(file));
      QDir().rmdir(Path(file));
    }
  }
}

// An @2x file must be exactly twice its 1x file's size; anything else is
// not used and the 1x picture is drawn instead, as when there is no @2x file.
TEST_P(PictureFiles, AnAt2xFileOfAnyOtherSizeIsNotUsed) {
  const auto write = [&](const QString& name, QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(Path(name)));
  };
  const QRgb once = qRgb(10, 20, 30), twice = qRgb(200, 100, 50);
  struct Case {
    const char* name;
    QSize at2x;
    bool used;
  };
  const Case cases[] = {
      {"twice the size", {60, 40}, true},
      {"a copy of the 1x file", {30, 20}, false},
      {"one pixel too wide", {61, 40}, false},
      {"one pixel too short", {60, 39}, false},
      {"four times the size", {120, 80}, false},
  };
  write("p.bmp", {30, 20}, once);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("p@2x.bmp", c.at2x, twice);
    const QImage image = LoadPictureFor(dir_.path(), "\\p.bmp", 2.0, store_.get());
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(30, 20)) << "the design's size in logical pixels";
    EXPECT_EQ(image.pixel(0, 0), c.used ? twice : once);
    EXPECT_EQ(image.devicePixelRatio(), c.used ? 2.0 : 1.0);
  }
  // The 1x file's header must be readable to tell.
  Write("p.bmp", "BM not a picture");
  EXPECT_THROW(LoadPictureFor(dir_.path(), "\\p.bmp", 2.0, store_.get()), AssetError);
}

}  // namespace
}  // namespace vantrel
