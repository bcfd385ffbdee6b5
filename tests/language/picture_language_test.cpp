// Pictures in the language spoken: a language's own rendering of a picture
// with words where it has one, the common picture where it has none, and a
// change of language making the picture shown the wrong one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "ui/shell/picture_library.h"
#include "ui/shell/svg_renderer.h"

namespace vantrel::testing {
namespace {

// Fill colours that tell where a picture came from: red the game's own words, green English, blue
// a picture without words or a rendering from the common sources, yellow a rendering in a
// language.
const QColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), Yellow(255, 255, 0);

// Records what it is asked and answers each request at once, in a colour.
class RecordingRenderer final : public VectorRenderer {
 public:
  std::vector<Request> asked;
  // Answers synchronously inside Render, calling done once per request in order. Each image has
  // the requested size and is blue for the common sources, yellow for a language.
  void Render(const std::vector<Request>& requests,
              std::function<void(const Request&, const QImage&)> done) override {
    for (const Request& r : requests) {
      asked.push_back(r);
      QImage image(r.size, QImage::Format_RGB32);
      image.fill(r.language.isEmpty() ? Blue : Yellow);
      done(r, image);
    }
  }
};

class LanguagePictures : public ::testing::Test {
 protected:
  LanguagePictures() {
    // mkpath also creates img, so both folders exist before any picture is saved.
    QDir(dir.path()).mkpath("img/en");
    // A picture with words: the game's own words red, English green.
    Save("img/Title-Back.bmp", QSize(80, 60), Red);
    Save("img/Title-Back@2x.bmp", QSize(160, 120), Red);
    Save("img/en/Title-Back.bmp", QSize(80, 60), Green);
    Save("img/en/Title-Back@2x.bmp", QSize(160, 120), Green);
    // English at 1x only.
    Save("img/Title-Quit.bmp", QSize(20, 10), Red);
    Save("img/Title-Quit@2x.bmp", QSize(40, 20), Red);
    Save("img/en/Title-Quit.bmp", QSize(20, 10), Green);
    // A picture without words: one for every language.
    Save("img/Continue-Text.bmp", QSize(40, 20), Blue);
    // Records each file the library reads, in order. A 2.0 read is recorded under the picture's
    // plain name, as the expected list below shows.
    library.onRead = [this](const QString& file) { read.push_back(file); };
  }
  void Save(const QString& file, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(dir.filePath(file), "BMP"));
  }
  // The top-left pixel is enough, since every test picture is filled with a single colour.
  static QColor Colour(const QImage& image) { return QColor(image.pixel(0, 0)); }

  QTemporaryDir dir;
  std::string appPath = dir.path().toStdString();
  PictureLibrary library{appPath, nullptr};
  std::vector<QString> read;
};

TEST_F(LanguagePictures, ALanguagesOwnRenderingComesFirstAndTheCommonOneElse) {
  EXPECT_EQ(Colour(library.Picture("\\img\\Title-Back.bmp", 1.0)), Red);
  library.SetLanguage("en");
  // FileFor picks the language's file where one exists, else the common file.
  EXPECT_EQ(library.FileFor("\\img\\Title-Back.bmp"), "\\img\\en\\Title-Back.bmp");
  EXPECT_EQ(library.FileFor("\\img\\Continue-Text.bmp"), "\\img\\Continue-Text.bmp");
  EXPECT_EQ(Colour(library.Picture("\\img\\Title-Back.bmp", 1.0)), Green);
  const QImage twice = library.Picture("\\img\\Title-Back.bmp", 2.0);
  EXPECT_EQ(Colour(twice), Green);
  // The @2x file is marked as twice the density, so it draws at the same logical size as the 1x
  // file.
  EXPECT_EQ(twice.devicePixelRatio(), 2.0);
  EXPECT_EQ(Colour(library.Picture("\\img\\Continue-Text.bmp", 1.0)), Blue);
  // A language's picture without its twice-size file stays in that
  // language: its 1x file, never the other language's @2x.
  const QImage quit = library.Picture("\\img\\Title-Quit.bmp", 2.0);
  EXPECT_EQ(Colour(quit), Green);
  EXPECT_EQ(quit.devicePixelRatio(), 1.0);
  // The English Title-Back is read once at each of the two scales.
  EXPECT_EQ(read, (std::vector<QString>{"\\img\\Title-Back.bmp", "\\img\\en\\Title-Back.bmp", "\\img\\en\\Title-Back.bmp",
                                        "\\img\\Continue-Text.bmp", "\\img\\en\\Title-Quit.bmp"}));
  library.SetLanguage("");
  EXPECT_EQ(Colour(library.Picture("\\img\\Title-Back.bmp", 1.0)), Red);
}

// Picture called with ShownOf of the image on screen returns a null image when that image is still
// the right one, and the right picture otherwise.
TEST_F(LanguagePictures, AfterAChangeOfLanguageThePictureShownIsNoLongerTheRightOneEvenAtItsDensity) {
  for (const qreal scale : {1.0, 2.0}) {
    library.SetLanguage("");
    const QImage own = library.Picture("\\img\\Title-Back.bmp", scale);
    const QImage plain = library.Picture("\\img\\Continue-Text.bmp", scale);
    EXPECT_TRUE(library.Picture("\\img\\Title-Back.bmp", scale, PictureLibrary::ShownOf(own)).isNull())
        << "nothing new while nothing changed";
    library.SetLanguage("en");
    const QImage english = library.Picture("\\img\\Title-Back.bmp", scale, PictureLibrary::ShownOf(own));
    ASSERT_FALSE(english.isNull()) << scale;
    EXPECT_EQ(Colour(english), Green);
    EXPECT_TRUE(library.Picture("\\img\\Title-Back.bmp", scale, PictureLibrary::ShownOf(english)).isNull());
    EXPECT_TRUE(library.Picture("\\img\\Continue-Text.bmp", scale, PictureLibrary::ShownOf(plain)).isNull())
        << "a picture without words is the same in every language";
    library.SetLanguage("");
    EXPECT_EQ(Colour(library.Picture("\\img\\Title-Back.bmp", scale, PictureLibrary::ShownOf(english))), Red);
  }
  // Even given an empty image, Fitted returns one whose "vantrel-file" text holds the picture's
  // common name.
  EXPECT_EQ(library.Fitted("\\img\\Title-Back.bmp", 1.0, QImage()).text("vantrel-file"), "\\img\\Title-Back.bmp");
}

// Above 2x no file has the density, so the library asks the renderer and meanwhile hands out the
// best file it has.
TEST_F(LanguagePictures, AboveTwiceTheSizeALanguagesPictureIsRenderedFromItsOwnSources) {
  auto renderer = std::make_unique<RecordingRenderer>();
  RecordingRenderer& asked = *renderer;
  library.SetRenderer(std::move(renderer));
  // The requests go out from the event loop, which qWaitFor below keeps running.
  library.SetRenderDelay(0);
  library.SetLanguage("en");
  const QImage atHand = library.Picture("\\img\\Title-Back.bmp", 3.0);
  EXPECT_EQ(Colour(atHand), Green) << "the language's finest file until the rendering comes";
  library.Picture("\\img\\Continue-Text.bmp", 3.0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked.asked.size() == 2; }, 2000));
  EXPECT_EQ(asked.asked[0].language, "en");
  EXPECT_EQ(asked.asked[1].language, "") << "a picture without words: the common sources";
  const QImage english = library.Picture("\\img\\Title-Back.bmp", 3.0, PictureLibrary::ShownOf(atHand));
  EXPECT_EQ(Colour(english), Yellow);
  // The 80x60 picture at 3.0 is 240x180 pixels.
  EXPECT_EQ(english.size(), QSize(240, 180));
  EXPECT_TRUE(library.Picture("\\img\\Title-Back.bmp", 3.0, PictureLibrary::ShownOf(english)).isNull());
  // Back in the game's own language, the English rendering is not the one.
  library.SetLanguage("");
  // Red at once from the common file, while a new rendering from the common sources is requested.
  const QImage own = library.Picture("\\img\\Title-Back.bmp", 3.0, PictureLibrary::ShownOf(english));
  EXPECT_EQ(Colour(own), Red);
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked.asked.size() == 3; }, 2000));
  EXPECT_EQ(asked.asked[2].language, "");
  EXPECT_EQ(Colour(library.Picture("\\img\\Title-Back.bmp", 3.0, PictureLibrary::ShownOf(own))), Blue);
}

// The real renderer's program is told the language's sources before the
// common ones, one run per language.
TEST(SvgRendererSources, ALanguagesFolderComesBeforeTheCommonOne) {
  QTemporaryDir dir;
  const QString script = dir.filePath("render.sh");
  {
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each run appends its arguments as one line to runs, so the log shows what every run was
    // told.
    file.write(("#!/bin/sh\necho \"$*\" >> '" + dir.filePath("runs") + "'\n").toUtf8());
  }
  // Owner read, write and execute only, so the renderer can run the script.
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  int done = 0;
  {
    // The block ends the renderer before the log is read.
    SvgRenderer renderer(script, {"/game/svg"}, dir.filePath("cache"));
    renderer.Render({{"/game\\img\\Title-Back.bmp", QSize(3, 3), "en"}, {"/game\\img\\Main-Back.bmp", QSize(4, 4), ""}},
                    [&](const VectorRenderer::Request&, const QImage& image) {
                      // The script writes no image, so each answer is a null image, yet done is
                      // still called for each request.
                      EXPECT_TRUE(image.isNull());
                      ++done;
                    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done == 2; }, 5000));
  }
  QFile runs(dir.filePath("runs"));
  ASSERT_TRUE(runs.open(QIODevice::ReadOnly));
  // trimmed drops the final newline, so split yields exactly one entry per run.
  const QStringList lines = QString::fromUtf8(runs.readAll()).trimmed().split('\n');
  ASSERT_EQ(lines.size(), 2);
  // The English run lists the source root's en folder before the root itself, then names the job
  // by file name and size as WxH.
  EXPECT_TRUE(lines[0].contains("--sources /game/svg/en --sources /game/svg --job Title-Back.bmp 3x3")) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].endsWith("--sources /game/svg --job Main-Back.bmp 4x4")) << lines[1].toStdString();
  EXPECT_FALSE(lines[1].contains("/en")) << lines[1].toStdString();
}

}  // namespace
}  // namespace vantrel::testing
