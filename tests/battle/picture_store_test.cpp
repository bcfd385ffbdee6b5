// The picture store beside the program: pictures read from it where they have
// no file of their own, the twice-size rule across both places, a language's
// picture put together from its tiles, and a store that is not whole taken
// as no store at all, every picture in it then missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fifo_watchdog.h"
#include "gfx/picture_tiles.h"
#include "packed_store.h"
#include "ui/shell/picture_file.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/picture_store.h"
#include "ui/shell/pictures.h"

namespace vantrel {
namespace {

using testing::BmpBytes;

QImage Filled(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// No two pixels alike, so that a tile out of place shows.
QImage Gradient(QSize size, int seed) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb((x * 9 + seed) & 255, (y * 7) & 255, seed));
  return image;
}

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
const QSize kOnce(10, 8);

class PictureStoreFolder : public ::testing::Test {
 protected:
  QString Dir() const { return dir_.path(); }
  QString Loose(const QString& name) const { return dir_.filePath("img/" + name); }
  void PutLoose(const QString& name, const QImage& image) const {
    QDir().mkpath(QFileInfo(Loose(name)).path());
    ASSERT_TRUE(image.save(Loose(name), "BMP"));
  }
  // Packs the store of the folder and opens it.
  void Pack(const std::vector<std::pair<QString, QByteArray>>& files) {
    store_.reset();
    QString error;
    ASSERT_TRUE(testing::PackStore(PictureStore::FileIn(Dir()), files, &error)) << error.toStdString();
    store_ = std::make_unique<PictureStore>(PictureStore::FileIn(Dir()));
    ASSERT_TRUE(store_->IsOpen());
  }
  QImage Load(const char* relative, qreal density = 1.0) const {
    return LoadPictureFor(Dir(), relative, density, store_.get());
  }
  // The file AssetError names when loading `relative` fails.
  QString Failure(const char* relative, qreal density = 1.0) const {
    try {
      Load(relative, density);
    } catch (const AssetError& e) {
      return e.Path();
    }
    return "(loaded)";
  }

  QTemporaryDir dir_;
  std::unique_ptr<PictureStore> store_;
};

TEST_F(PictureStoreFolder, APictureWithoutAFileOfItsOwnIsReadFromTheStore) {
  Pack({{"img/A.bmp", BmpBytes(Filled(kOnce, kRed))}, {"img/A@2x.bmp", BmpBytes(Filled(kOnce * 2, kGreen))}});
  EXPECT_EQ(Load("\\img\\A.bmp"), Filled(kOnce, kRed));
  const QImage twice = Load("\\img\\A.bmp", 2.0);
  EXPECT_EQ(twice.size(), kOnce * 2);
  EXPECT_EQ(twice.pixel(0, 0), kGreen);
  EXPECT_EQ(twice.devicePixelRatio(), 2.0);
  EXPECT_TRUE(PictureExists(Dir(), "\\img\\A.bmp", store_.get()));
  EXPECT_FALSE(PictureExists(Dir(), "\\img\\B.bmp", store_.get()));
  // A picture in neither place is missing, named as the file beside the program.
  EXPECT_EQ(Failure("\\img\\B.bmp"), Loose("B.bmp"));
  EXPECT_EQ(Failure("\\img\\B.bmp", 2.0), Loose("B.bmp"));
}

TEST_F(PictureStoreFolder, AFileOfItsOwnWinsOverTheStoresCopy) {
  Pack({{"img/A.bmp", BmpBytes(Filled(kOnce, kRed))}, {"img/A@2x.bmp", BmpBytes(Filled(kOnce * 2, kGreen))}});
  PutLoose("A.bmp", Filled(kOnce, kBlue));
  EXPECT_EQ(Load("\\img\\A.bmp").pixel(0, 0), kBlue);
  // Broken, it is broken: the store's copy is not taken instead.
  QFile broken(Loose("A.bmp"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("BM and nothing of a picture");
  broken.close();
  EXPECT_EQ(Failure("\\img\\A.bmp"), Loose("A.bmp"));
  EXPECT_EQ(Failure("\\img\\A.bmp", 2.0), Loose("A.bmp")) << "its header tells whether the @2x picture fits";
  // A FIFO in its place fails at once.
  ASSERT_TRUE(QFile::remove(Loose("A.bmp")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Loose("A.bmp")).constData(), 0600), 0);
  testing::FifoWatchdog watchdog(QFile::encodeName(Loose("A.bmp")).toStdString());
  EXPECT_EQ(Failure("\\img\\A.bmp"), Loose("A.bmp"));
  EXPECT_FALSE(watchdog.Finish()) << "the read blocked until something wrote to the FIFO";
  // A link that leads nowhere is nothing: the store's copy.
  ASSERT_TRUE(QFile::remove(Loose("A.bmp")));
  ASSERT_TRUE(QFile::link(Dir() + "/nowhere.bmp", Loose("A.bmp")));
  EXPECT_EQ(Load("\\img\\A.bmp").pixel(0, 0), kRed);
}

// The @2x picture is used only at exactly twice its 1x picture's size,
// wherever each of the two comes from.
TEST_F(PictureStoreFolder, TheTwiceSizeRuleHoldsAcrossBothPlaces) {
  struct Case {
    const char* name;
    QSize storedOnce, storedTwice;  // empty: not in the store
    QSize looseOnce, looseTwice;    // empty: no file of its own
    bool twiceUsed;
  };
  const QSize none;
  const Case cases[] = {
      {"both stored", kOnce, kOnce * 2, none, none, true},
      {"the stored @2x three times the size", kOnce, kOnce * 3, none, none, false},
      {"the stored @2x a copy of the 1x", kOnce, kOnce, none, none, false},
      {"a 1x file of another size over the store", kOnce, kOnce * 2, {12, 8}, none, false},
      {"a 1x file of the same size over the store", kOnce, kOnce * 2, kOnce, none, true},
      {"an @2x file of its own over the store", kOnce, kOnce * 2, none, kOnce * 2, true},
      {"a 1x copy as the @2x file over the store", kOnce, kOnce * 2, none, kOnce, false},
      {"only the 1x stored", kOnce, none, none, none, false},
      {"only the 1x stored, an @2x file of its own", kOnce, none, none, kOnce * 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Dir() + "/img").removeRecursively();
    std::vector<std::pair<QString, QByteArray>> stored;
    if (!c.storedOnce.isEmpty()) stored.emplace_back("img/P.bmp", BmpBytes(Filled(c.storedOnce, kRed)));
    if (!c.storedTwice.isEmpty()) stored.emplace_back("img/P@2x.bmp", BmpBytes(Filled(c.storedTwice, kGreen)));
    Pack(stored);
    if (!c.looseOnce.isEmpty()) PutLoose("P.bmp", Filled(c.looseOnce, kBlue));
    if (!c.looseTwice.isEmpty()) PutLoose("P@2x.bmp", Filled(c.looseTwice, kBlue));
    const QImage image = Load("\\img\\P.bmp", 2.0);
    EXPECT_EQ(image.devicePixelRatio(), c.twiceUsed ? 2.0 : 1.0);
    const QSize once = c.looseOnce.isEmpty() ? c.storedOnce : c.looseOnce;
    EXPECT_EQ(image.size(), c.twiceUsed ? once * 2 : once);
  }
}

TEST_F(PictureStoreFolder, AStoredPictureIsReadOnlyWhole) {
  const QByteArray whole = BmpBytes(Gradient(kOnce, 1));
  // A header that claims more than the bound, and bytes to match (zeros,
  // which pack to almost nothing): refused before it is unpacked.
  QByteArray huge = BmpBytes(Filled({16, 16}, kRed)).left(54);
  huge.resize(kMaxPictureFileBytes + 1, '\0');
  Pack({{"img/Cut.bmp", whole.left(whole.size() - 3)},
        {"img/Noise.bmp", QByteArray(whole.size(), '\x5a')},
        {"img/Gif.bmp", QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c000000000100010000"
                                            "02024401003b")},
        {"img/Huge.bmp", huge}});
  for (const char* name : {"\\img\\Cut.bmp", "\\img\\Noise.bmp", "\\img\\Gif.bmp", "\\img\\Huge.bmp"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(PictureExists(Dir(), name, store_.get()));
    EXPECT_EQ(Failure(name), Dir() + QString(name).replace('\\', '/'));
  }
}

// A store that is not a whole store is none: no picture in it is there, each
// missing as if it had never been packed, and nothing blocks.
TEST_F(PictureStoreFolder, AStoreThatIsNotWholeIsNoStore) {
  Pack({{"img/A.bmp", BmpBytes(Filled(kOnce, kRed))}});
  store_.reset();
  QFile packed(PictureStore::FileIn(Dir()));
  ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
  const QByteArray bytes = packed.readAll();
  packed.close();
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
  };
  const auto write = [](const QByteArray& content) {
    return [content](const QString& path) {
      QFile out(path);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(content);
    };
  };
  QByteArray offsetsBeyond = bytes.left(24);
  offsetsBeyond[8] = '\x7f';  // the tree of names far beyond the end
  const std::vector<Case> cases = {
      {"missing", [](const QString&) {}},
      {"empty", write({})},
      {"cut in half", write(bytes.left(bytes.size() / 2))},
      {"one byte short", write(bytes.left(bytes.size() - 1))},
      {"its header only", write(bytes.left(24))},
      {"its header, pointing beyond the file", write(offsetsBeyond)},
      {"noise of its size", write(QByteArray(bytes.size(), '\x33'))},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
      {"a FIFO", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = PictureStore::FileIn(Dir());
    QFile::remove(file);
    QDir().rmdir(file);
    c.make(file);
    testing::FifoWatchdog watchdog(QFile::encodeName(file).toStdString());
    const PictureStore store(file);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(watchdog.Finish()) << "opening the store blocked";
    EXPECT_FALSE(store.Holds("img/A.bmp"));
    try {
      LoadPicture(Dir(), "\\img\\A.bmp", &store);
      ADD_FAILURE() << "loaded";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.Path(), Loose("A.bmp"));
    }
  }
}

// A language's picture kept as the tiles that differ from the common one.
class LanguageTiles : public PictureStoreFolder {
 protected:
  void SetUp() override {
    english_ = common_;
    for (int y = 10; y < 14; ++y)
      for (int x = 30; x < 45; ++x) english_.setPixel(x, y, qRgb(250, 250, 250));  // its words
    tiles_ = {8, 2, "img/T.bmp", DifferingTiles(common_, english_, 8)};
    ASSERT_EQ(tiles_.at.size(), 3u);  // x 24, 32 and 40 of the row at y 8
  }
  std::vector<std::pair<QString, QByteArray>> Files(const PictureTiles& tiles, const QImage& strip) const {
    return {{"img/T.bmp", BmpBytes(common_)},
            {"img/en/T.bmp.tiles", QByteArray::fromStdString(FormatTiles(tiles))},
            {"img/en/T.bmp.tiles.bmp", BmpBytes(strip)}};
  }
  const QImage common_ = Gradient({50, 20}, 3);
  QImage english_;
  PictureTiles tiles_;
};

TEST_F(LanguageTiles, ArePutTogetherIntoTheLanguagesPicture) {
  Pack(Files(tiles_, TileStrip(english_, tiles_)));
  EXPECT_EQ(Load("\\img\\en\\T.bmp"), english_);
  EXPECT_EQ(Load("\\img\\T.bmp"), common_);
  EXPECT_EQ(store_->Size("img/en/T.bmp"), common_.size());
  // The library finds the language's picture in the store.
  const std::string programDir = Dir().toStdString();
  PictureLibrary library(programDir, nullptr);
  library.SetLanguage("en");
  EXPECT_EQ(library.FileFor("\\img\\T.bmp"), "\\img\\en\\T.bmp");
  EXPECT_EQ(library.Picture("\\img\\T.bmp", 1.0), english_);
  // A file of its own still wins.
  PutLoose("en/T.bmp", Filled(common_.size(), kBlue));
  EXPECT_EQ(Load("\\img\\en\\T.bmp").pixel(0, 0), kBlue);
}

TEST_F(LanguageTiles, ThatDoNotFitMakeABrokenPicture) {
  struct Case {
    const char* name;
    std::vector<std::pair<QString, QByteArray>> files;
  };
  const QImage strip = TileStrip(english_, tiles_);
  PictureTiles outside = tiles_;
  outside.at.back() = {48, 24};  // below the picture
  PictureTiles overTiles = tiles_;
  overTiles.base = "img/en/T.bmp";  // over itself, a picture of tiles
  PictureTiles noBase = tiles_;
  noBase.base = "img/Gone.bmp";
  auto withoutStrip = Files(tiles_, strip);
  withoutStrip.pop_back();
  const std::vector<Case> cases = {
      {"a tile outside the picture", Files(outside, strip)},
      {"a strip of another size", Files(tiles_, Gradient({24, 16}, 1))},
      {"no strip", withoutStrip},
      {"over a picture of tiles", Files(overTiles, strip)},
      {"over a picture the store does not hold", Files(noBase, strip)},
      {"an index that is not one", {{"img/T.bmp", BmpBytes(common_)}, {"img/en/T.bmp.tiles", "8 2\n"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pack(c.files);
    EXPECT_TRUE(PictureExists(Dir(), "\\img\\en\\T.bmp", store_.get()));
    EXPECT_EQ(Failure("\\img\\en\\T.bmp"), Loose("en/T.bmp"));
  }
}

// The library reads the store of the program folder it is pointed at now.
TEST(PictureLibraryStore, FollowsTheProgramFolder) {
  QTemporaryDir withStore, without;
  QString error;
  ASSERT_TRUE(testing::PackStore(PictureStore::FileIn(withStore.path()), {{"img/A.bmp", BmpBytes(Filled(kOnce, kRed))}},
                                 &error))
      << error.toStdString();
  std::string programDir = withStore.path().toStdString();
  PictureLibrary library(programDir, nullptr);
  EXPECT_EQ(library.Picture("\\img\\A.bmp", 1.0).pixel(0, 0), kRed);
  programDir = without.path().toStdString();
  EXPECT_THROW(library.Picture("\\img\\A.bmp", 1.0), AssetError);
  EXPECT_FALSE(library.Store().IsOpen());
  programDir = withStore.path().toStdString();
  EXPECT_EQ(library.Picture("\\img\\A.bmp", 1.0).pixel(0, 0), kRed);
  EXPECT_TRUE(library.Store().IsOpen());
}

}  // namespace
}  // namespace vantrel
