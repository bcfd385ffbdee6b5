// The renderer for zooms above twice the designed size, for real: the
// program vantrel-render beside the game, this build's vector sources and a
// cache folder of the test's own. A size is rendered once and read from the
// cache at the next start; the window thread goes on while a rendering is
// made; a broken cache file is made again, never shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

#include "engine/match_state.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/svg_renderer.h"

namespace vantrel::testing {
namespace {

QString RuntimeDir() { return QStringLiteral(VANTREL_RUNTIME_DIR); }

ino_t Inode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

constexpr std::string_view kPicture = "\\img\\Title-Chara0.bmp";  // 264 × 58
constexpr qreal kScale = 3.0;

// One run of the game's picture library over the build's pictures.
struct GameRun {
  explicit GameRun(const QString& cache)
      : pictures(programDir, std::make_unique<SvgRenderer>(RuntimeDir() + "/vantrel-render",
                                                           QStringList{RuntimeDir() + "/svg"}, cache)) {
    pictures.SetRenderDelay(0);
    pictures.onRendered = [this] { ++announced; };
  }
  // Asks for the picture at zoom 3 and waits for the rendering.
  QImage Rendered() {
    const QImage atHand = pictures.Picture(kPicture, kScale);
    EXPECT_EQ(atHand.devicePixelRatio(), 2.0) << "meanwhile the twice-size picture";
    EXPECT_EQ(announced, 0) << "nothing arrives while the window thread is still asking";
    EXPECT_TRUE(QTest::qWaitFor([&] { return announced > 0; }, 60000));
    return pictures.Picture(kPicture, kScale, PictureLibrary::ShownOf(atHand));
  }
  std::string programDir = RuntimeDir().toStdString();
  PictureLibrary pictures;
  int announced = 0;
};

class VectorRendering : public ::testing::Test {
 protected:
  QStringList CacheFiles() const { return QDir(cache.path()).entryList(QDir::Files); }
  QTemporaryDir cache;
};

TEST_F(VectorRendering, ASizeIsRenderedOnceAndTheNextStartReadsTheCache) {
  QImage first;
  {
    GameRun run(cache.path());
    first = run.Rendered();
    ASSERT_EQ(first.size(), QSize(264 * 3, 58 * 3)) << "exactly the size shown";
    EXPECT_DOUBLE_EQ(first.devicePixelRatio(), kScale);
  }
  ASSERT_EQ(CacheFiles().size(), 1);
  const QFileInfo kept(cache.filePath(CacheFiles().front()));
  const QDateTime made = kept.lastModified();
  const ino_t inode = Inode(kept.filePath());

  GameRun next(cache.path());
  const QImage again = next.Rendered();
  EXPECT_EQ(again.convertToFormat(QImage::Format_RGB32), first.convertToFormat(QImage::Format_RGB32));
  const QFileInfo after(kept.filePath());
  EXPECT_EQ(after.lastModified(), made) << "read, not rendered again";
  EXPECT_EQ(Inode(after.filePath()), inode) << "the same file, not a new one";
}

TEST_F(VectorRendering, TheWindowThreadGoesOnWhileAPictureIsRendered) {
  GameRun run(cache.path());
  int ticks = 0;
  QTimer clock;
  QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
  clock.start(5);
  // The tall picture of page C at zoom 3: seconds of work for the renderer.
  const QImage atHand = run.pictures.Picture("\\img\\CG0C.bmp", kScale);
  EXPECT_EQ(atHand.devicePixelRatio(), 2.0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return run.announced > 0; }, 120000));
  EXPECT_GT(ticks, 10) << "the event loop ran while the rendering was made";
  EXPECT_EQ(run.pictures.Picture("\\img\\CG0C.bmp", kScale, PictureLibrary::ShownOf(atHand)).size(), QSize(2400, 4200));
}

TEST_F(VectorRendering, ABrokenCacheFileIsRenderedAgainNeverShown) {
  QImage good;
  {
    GameRun run(cache.path());
    good = run.Rendered().convertToFormat(QImage::Format_RGB32);
  }
  ASSERT_EQ(CacheFiles().size(), 1);
  const QString file = cache.filePath(CacheFiles().front());
  for (const char* breakage : {"cut short", "garbage"}) {
    SCOPED_TRACE(breakage);
    QFile png(file);
    ASSERT_TRUE(png.open(QIODevice::ReadWrite));
    if (std::string_view(breakage) == "cut short") {
      ASSERT_TRUE(png.resize(png.size() / 2));
    } else {
      png.seek(png.size() / 3);
      png.write(QByteArray(4096, '\x5a'));
    }
    png.close();
    GameRun run(cache.path());
    EXPECT_EQ(run.Rendered().convertToFormat(QImage::Format_RGB32), good);
    EXPECT_FALSE(QImage(file).isNull()) << "the cache holds a whole rendering again";
  }
}

}  // namespace
}  // namespace vantrel::testing
