// The picture generator: its manifest reader, its keying rule, and whole runs
// of the program on tiny SVGs.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "images_support.h"
#include "manifest.h"
#include "pixels.h"

namespace fs = std::filesystem;
using assetgen::Rgb;

namespace {

// Packs one pixel the way a 32-bit ARGB word holds it, alpha in the top byte: argb(128, 128, 0, 0)
// gives 0x80800000. Callers keep each colour channel at or below alpha, as a premultiplied render
// would.
std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// ---- keying of single pixels (input premultiplied, as cairo renders) ----

struct PixelCase {
  // Label gtest prints for the case, through PrintTo below.
  const char* what;
  // Input to both rules, with colour already multiplied by alpha, so half-covered full red reads
  // as argb(128, 128, 0, 0).
  std::uint32_t premultiplied;
  // Expected keyedPixel result. The cases show the key below alpha 128, the colour divided back
  // out of alpha from 128 up (128 red at alpha 128 gives 255), and blue near the key pulled to
  // blue 239.
  Rgb keyed;
  // Expected overBlackPixel result: the premultiplied channels as they stand, which is the pixel
  // composited over black, so a soft edge darkens.
  Rgb overBlack;
};

// Makes a failing case show its label instead of a byte dump of the struct.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.what; }

class PixelRule : public ::testing::TestWithParam<PixelCase> {};

// Both rules get the same input, so each row pins the keyed and the over-black result of one
// render pixel together.
TEST_P(PixelRule, KeyedAndOverBlack) {
  const PixelCase& c = GetParam();
  EXPECT_EQ(assetgen::keyedPixel(c.premultiplied), c.keyed) << c.what;
  EXPECT_EQ(assetgen::overBlackPixel(c.premultiplied), c.overBlack) << c.what;
}

// Rows sit on the edges of each rule. Alpha 127 against 128 is the transparent cut. Red and green
// 15 with blue 240 is moved, while red 16 or blue 239 is left, which bounds the range pulled off
// the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelRule,
    ::testing::Values(
        PixelCase{"fully transparent", argb(0, 0, 0, 0), {0, 0, 255}, {0, 0, 0}},
        PixelCase{"just under half covered", argb(127, 127, 0, 0), {0, 0, 255}, {127, 0, 0}},
        PixelCase{"half covered red edge keeps pure red", argb(128, 128, 0, 0), {255, 0, 0}, {128, 0, 0}},
        PixelCase{"white edge stays white, not bluish", argb(160, 160, 160, 160), {255, 255, 255}, {160, 160, 160}},
        PixelCase{"opaque colour unchanged", argb(255, 12, 200, 99), {12, 200, 99}, {12, 200, 99}},
        PixelCase{"opaque pure blue is moved off the key", argb(255, 0, 0, 255), {0, 0, 239}, {0, 0, 255}},
        PixelCase{"edge of a pure blue shape too", argb(200, 0, 0, 200), {0, 0, 239}, {0, 0, 200}},
        PixelCase{"near blue is moved", argb(255, 15, 15, 240), {15, 15, 239}, {15, 15, 240}},
        PixelCase{"blue with some red is left alone", argb(255, 16, 0, 255), {16, 0, 255}, {16, 0, 255}},
        PixelCase{"darker blue is left alone", argb(255, 0, 0, 239), {0, 0, 239}, {0, 0, 239}}));

// A sweep over alpha, blue and a shared red-green level, in steps of 5 and 4, rather than single
// rows, so any render output between the rows is covered too.
TEST(PixelRule, NoOpaqueResultIsNearTheKey) {
  // Whatever a render produces, keyed output is the key exactly where the
  // render was transparent and never near it anywhere else.
  for (unsigned a = 0; a < 256; a += 5) {
    // Blue stays at or below alpha, so only inputs a premultiplied render could produce are tried.
    for (unsigned b = 0; b <= a; b += 5) {
      // Red and green are held at 40 or less (and never above alpha), which keeps the colour
      // bluish, where a result could fall near the key.
      for (unsigned rg = 0; rg <= std::min(a, 40u); rg += 4) {
        const Rgb out = assetgen::keyedPixel(argb(a, rg, rg, b));
        // Below half coverage the output has to be the key exactly, not merely near it.
        if (a < 128) {
          ASSERT_EQ(out, assetgen::kKeyColour);
        } else {
          // From alpha 128 up the output must never count as near the key. The message prints
          // alpha, red-green level and blue so a failure can be replayed.
          ASSERT_FALSE(assetgen::isNearKey(out)) << a << " " << rg << " " << b;
        }
      }
    }
  }
}

// ---- the manifest ----

TEST(Manifest, ReadsNamesSizesAndKeyFlag) {
  // The text mixes a UTF-8 byte-order mark, a comment line, a blank line, a trailing comment,
  // leading spaces, a tab, a CRLF ending and an icons/ output. The path argument is the manifest's
  // own place, against which sources are resolved.
  const auto m = assetgen::parseManifest(
      "\xEF\xBB\xBF# pictures\n"
      "\n"
      "×▲爆発[指]爆発[戦].bmp   markers.svg  300 30  keyed   # sprites\n"
      "  Main-Back.bmp\tback/main.svg 809 603 words\r\n"
      "icons/vantrel-16.png icon.svg 16 16\n",
      "/src/ui/manifest.txt");
  // The comment and blank lines yield no entries, so three content lines give three entries.
  ASSERT_EQ(m.entries.size(), 3u);
  EXPECT_EQ(m.entries[0].output, "×▲爆発[指]爆発[戦].bmp");
  EXPECT_EQ(m.entries[0].source, fs::path("/src/ui/markers.svg"));
  EXPECT_EQ(m.entries[0].width, 300);
  EXPECT_EQ(m.entries[0].height, 30);
  EXPECT_TRUE(m.entries[0].keyed);
  EXPECT_FALSE(m.entries[0].words);
  EXPECT_TRUE(m.entries[1].words);
  // Line numbers count every physical line from 1, the comment and blank ones included, so the
  // marker line is 3.
  EXPECT_EQ(m.entries[0].line, 3);
  EXPECT_EQ(m.entries[1].source, fs::path("/src/ui/back/main.svg"));
  EXPECT_FALSE(m.entries[1].keyed);
  EXPECT_EQ(m.entries[1].height, 603);
  EXPECT_EQ(m.entries[2].output, "icons/vantrel-16.png");
}

// Plain names go under img/, while an icons/ name goes straight under the base folder, not under
// img/icons.
TEST(Manifest, OutputsGoToImgOrIcons) {
  EXPECT_EQ(assetgen::outputPath("/b", "Main-Back.bmp"), fs::path("/b/img/Main-Back.bmp"));
  EXPECT_EQ(assetgen::outputPath("/b", "icons/vantrel-32.png"), fs::path("/b/icons/vantrel-32.png"));
  // The extension test ignores case: .PNG counts as PNG.
  EXPECT_TRUE(assetgen::isPngOutput("icons/vantrel-32.PNG"));
  EXPECT_FALSE(assetgen::isPngOutput("CG0A.bmp"));
}

// One rejected manifest line and a piece of text its error message must contain.
struct BadLine {
  const char* line;
  const char* complaint;
};

void PrintTo(const BadLine& b, std::ostream* os) { *os << "'" << b.line << "'"; }

class ManifestRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(ManifestRejects, NamingTheLine) {
  const std::string text = std::string("ok.bmp ok.svg 10 10\n") + GetParam().line + "\n";
  try {
    assetgen::parseManifest(text, "m.txt");
    // Reached only when parsing returned without throwing; any throw other than std::runtime_error
    // escapes the catch and fails the test instead.
    FAIL() << "accepted: " << GetParam().line;
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("m.txt:2:"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().complaint), std::string::npos) << message;
  }
}

// Rules pinned here: exactly four fields plus options, each option at most once, sides positive,
// whole and not huge (99999 fails), sources must be .svg, outputs .bmp or .png named plainly or
// under icons/, keyed only on BMP, words never on icons, no repeated output, and no @2x in a name
// in any letter case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestRejects,
    ::testing::Values(BadLine{"a.bmp a.svg 10", "expected"}, BadLine{"a.bmp a.svg 10 10 keyed words extra", "expected"},
                      BadLine{"a.bmp a.svg 10 10 keyed keyed", "repeated option"},
                      BadLine{"icons/a.png a.svg 10 10 words", "every language"},
                      BadLine{"a.bmp a.svg 0 10", "picture side"}, BadLine{"a.bmp a.svg 10 -3", "picture side"},
                      BadLine{"a.bmp a.svg 10x 10", "picture side"}, BadLine{"a.bmp a.svg 99999 10", "picture side"},
                      BadLine{"a.bmp a.png 10 10", "not an .svg"}, BadLine{"a.bmp a.svg 10 10 transparent", "unknown option"},
                      BadLine{"a.jpg a.svg 10 10", ".bmp or .png"}, BadLine{"../a.bmp a.svg 10 10", "plain file name"},
                      BadLine{"sub/a.bmp a.svg 10 10", "plain file name"}, BadLine{"icons/../x.png a.svg 10 10", "plain file name"},
                      BadLine{"a.png a.svg 10 10 keyed", "keeps its alpha"}, BadLine{"ok.bmp b.svg 20 20", "listed twice"},
                      BadLine{"a@2x.bmp a.svg 10 10", "reserved"}, BadLine{"A@2X.png a.svg 10 10", "reserved"}));

// @2x goes in before the final extension, whatever precedes it (Unicode, brackets, a -2 suffix);
// an icons/ name maps to the empty string, which callers read as "no double-density file".
TEST(Manifest, DoubleDensityNames) {
  EXPECT_EQ(assetgen::doubleDensityName("Main-Back.bmp"), "Main-Back@2x.bmp");
  EXPECT_EQ(assetgen::doubleDensityName("×▲爆発[指]爆発[戦].bmp"), "×▲爆発[指]爆発[戦]@2x.bmp");
  EXPECT_EQ(assetgen::doubleDensityName("CG0C-2.bmp"), "CG0C-2@2x.bmp");
  EXPECT_EQ(assetgen::doubleDensityName("Badge.png"), "Badge@2x.png");
  EXPECT_EQ(assetgen::doubleDensityName("icons/vantrel-32.png"), "") << "the icons come in their own sizes";
}

// ---- whole runs of the generator ----

class GeneratorRun : public ::testing::Test {
 protected:
  // dir() must exist before svg() writes into it. An invalid temporary folder stops the test here
  // instead of failing later on missing files.
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    fs::create_directories(dir());
  }
  // Every path of a run lies under this folder, so each test starts with an empty output tree.
  fs::path root() const { return fs::path(temp.path().toStdString()); }
  fs::path dir() const { return root() / "group"; }  // the folder of the manifest and its SVGs
  fs::path out() const { return root() / "bin"; }
  // Width, height and viewBox are equal, so at its natural size one SVG unit is one pixel. The
  // name may carry a subfolder or ../, as the embedding test uses.
  void svg(const std::string& name, const std::string& body, int w = 10, int h = 10) {
    imagetest::writeText(dir() / name, "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'"
                                       " width='" + std::to_string(w) + "' height='" + std::to_string(h) +
                                       "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) + "'>" +
                                       body + "</svg>");
  }
  // Writes the manifest (and, when given, the English word table beside the group folder), then
  // runs the generator with --out, optional --words en, and the manifest path last. Returns its
  // exit code; errors receives its messages when a pointer is passed.
  int run(const std::string& manifest, QString* errors = nullptr, const std::string& englishWords = {}) {
    imagetest::writeText(dir() / "manifest.txt", manifest);
    QStringList args{"--out", imagetest::toQString(out())};
    if (!englishWords.empty()) {
      imagetest::writeText(root() / "pictures_en.txt", englishWords);
      args << "--words" << "en" << imagetest::toQString(root() / "pictures_en.txt");
    }
    return imagetest::runGenerator(args << imagetest::toQString(dir() / "manifest.txt"), errors);
  }
  // Goes through outputPath, so names are looked up where the generator put them: img/ for
  // pictures, icons/ for icons.
  QImage image(const std::string& name) { return imagetest::loadImage(assetgen::outputPath(out(), name)); }
  // Owns the folder for the fixture's lifetime; QTemporaryDir removes it by default when
  // destroyed.
  QTemporaryDir temp;
};

// A red disc with soft edges on a transparent ground, beside a pure blue bar.
const char* const kDiscAndBar =
    "<circle cx='3.5' cy='5' r='3' fill='#ff0000'/>"
    "<rect x='7' y='0' width='3' height='10' fill='#0000ff'/>";

// At 40 pixels for 10 units each unit is 4 pixels: the disc spans x 2..26 and the bar x 28..39.
TEST_F(GeneratorRun, KeyedEdgesKeepTheirColourAndOnlyTheBackgroundIsKey) {
  svg("t.svg", kDiscAndBar);
  ASSERT_EQ(run("t.bmp t.svg 40 40 keyed\n"), 0);
  const QImage img = image("t.bmp");
  ASSERT_EQ(img.size(), QSize(40, 40));
  EXPECT_EQ(imagetest::readFormat(assetgen::outputPath(out(), "t.bmp")).bitsPerPixel, 24);
  int red = 0;
  for (int y = 0; y < 40; ++y) {
    // Stops at x 28, where the bar begins, so only the disc and its ground are checked.
    for (int x = 0; x < 28; ++x) {  // the disc and the transparent ground around it
      const Rgb c = imagetest::pixelAt(img, x, y);
      if (c == assetgen::kKeyColour) continue;
      ASSERT_EQ(c, (Rgb{255, 0, 0})) << "disc pixel " << x << "," << y << " was blended";
      ++red;
    }
  }
  // Radius 3 units is 12 pixels, so about 3.14159 × 144 ≈ 452 red pixels; the tolerance of 25
  // absorbs the rounding of edge pixels at the half-coverage cut.
  EXPECT_NEAR(red, 3.14159 * 12 * 12, 25);
  EXPECT_EQ(imagetest::pixelAt(img, 0, 0), assetgen::kKeyColour);
  // Column 35 lies inside the bar at every row, so a whole column tests that opaque pure blue was
  // moved off the key.
  for (int y = 0; y < 40; ++y) {  // the opaque blue bar must not turn transparent
    const Rgb c = imagetest::pixelAt(img, 35, y);
    EXPECT_NE(c, assetgen::kKeyColour);
    EXPECT_FALSE(assetgen::isNearKey(c));
  }
}

// 50 by 20 from a 10 by 10 viewBox scales x by 5 and y by 2, checking that proportions are not
// kept.
TEST_F(GeneratorRun, UnkeyedRendersOverBlackAndStretchesTheViewBoxExactly) {
  svg("t.svg", kDiscAndBar);
  ASSERT_EQ(run("wide.bmp t.svg 50 20\n"), 0);
  const QImage img = image("wide.bmp");
  ASSERT_EQ(img.size(), QSize(50, 20));
  // With no key, the transparent ground becomes black.
  EXPECT_EQ(imagetest::pixelAt(img, 0, 0), (Rgb{0, 0, 0}));
  // The bar covers x 7..10 of the viewBox: exactly x 35..49 at 5 pixels a unit.
  EXPECT_EQ(imagetest::pixelAt(img, 34, 10), (Rgb{0, 0, 0}));
  EXPECT_EQ(imagetest::pixelAt(img, 35, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(imagetest::pixelAt(img, 49, 19), (Rgb{0, 0, 255}));
  // Over black, the soft edge of the disc darkens instead of turning blue.
  bool darkRedEdge = false;
  // Row 10 crosses the disc through its centre; columns below 35 never reach the bar.
  for (int x = 0; x < 35; ++x) {
    const Rgb c = imagetest::pixelAt(img, x, 10);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
    darkRedEdge = darkRedEdge || (c.r > 0 && c.r < 255);
  }
  EXPECT_TRUE(darkRedEdge);
}

// Ink columns [first, last] of a white-on-black picture.
std::pair<int, int> inkColumns(const QImage& img) {
  int first = img.width(), last = -1;
  for (int x = 0; x < img.width(); ++x) {
    for (int y = 0; y < img.height(); ++y) {
      // A pixel counts as ink when its grey level is above the midpoint, which ignores the faint
      // anti-aliased fringe.
      if (qGray(img.pixel(x, y)) > 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

// Same SVG three ways: natural size, half the width, and taller at the same width.
TEST_F(GeneratorRun, TextStaysInPlaceUnderAStretch) {
  // Pictures shown stretched are drawn at their display proportions and
  // squeezed by the generator; their text must squeeze with them.
  svg("t.svg",
      "<rect width='200' height='50' fill='#000'/>"
      "<text x='100' y='38' text-anchor='middle' font-family='DejaVu Sans' font-weight='bold'"
      " font-size='36' fill='#fff'>Continue?</text>",
      200, 50);
  // Several lines may name the same source; each renders on its own.
  ASSERT_EQ(run("same.bmp t.svg 200 50\nsqueezed.bmp t.svg 100 50\ntall.bmp t.svg 200 120\n"), 0);
  const auto [left, right] = inkColumns(image("same.bmp"));
  ASSERT_LT(left, right);
  const auto [sqLeft, sqRight] = inkColumns(image("squeezed.bmp"));
  // Halving the width halves both ink columns, within 2 pixels.
  EXPECT_NEAR(sqLeft, left / 2.0, 2);
  EXPECT_NEAR(sqRight, right / 2.0, 2);
  const auto [tallLeft, tallRight] = inkColumns(image("tall.bmp"));
  // Stretching only the height leaves the ink columns where they were.
  EXPECT_NEAR(tallLeft, left, 2);
  EXPECT_NEAR(tallRight, right, 2);
}

// What Inkscape writes and Qt's own SVG renderer would silently drop.
TEST_F(GeneratorRun, RendersClipPathsMasksFiltersAndJapaneseText) {
  // The red rect is clipped to x below 20. The green rect, shifted up to y 10..30, is masked by a
  // rect given in its own coordinates. The blur spreads a 4-pixel white square.
  svg("t.svg",
      "<defs>"
      "<clipPath id='left'><rect width='20' height='20'/></clipPath>"
      "<mask id='top'><rect width='40' height='10' fill='#fff'/></mask>"
      "<filter id='blur' x='-1' y='-1' width='3' height='3'><feGaussianBlur stdDeviation='3'/></filter>"
      "</defs>"
      "<rect width='40' height='20' fill='#ff0000' clip-path='url(#left)'/>"
      "<rect y='20' width='40' height='20' fill='#00ff00' mask='url(#top)' transform='translate(0 -10)'/>"
      "<rect x='48' y='8' width='4' height='4' fill='#ffffff' filter='url(#blur)'/>"
      "<text x='60' y='35' font-family='IPAPGothic' font-size='30' fill='#ffffff'>戦</text>",
      100, 40);
  // The line is marked words because the SVG holds Japanese text; an unmarked line with Japanese
  // text fails the run, as a GeneratorWords case shows.
  ASSERT_EQ(run("f.bmp t.svg 100 40 words\n"), 0);
  const QImage img = image("f.bmp");
  // Inside the clip region the rect keeps full red.
  EXPECT_EQ(imagetest::pixelAt(img, 5, 5), (Rgb{255, 0, 0}));
  EXPECT_EQ(imagetest::pixelAt(img, 30, 5), (Rgb{0, 0, 0})) << "clip path ignored";
  // Without the mask the shifted green rect would cover this pixel.
  EXPECT_EQ(imagetest::pixelAt(img, 30, 15), (Rgb{0, 0, 0})) << "mask ignored";
  // The square starts at x 48; only the blur can carry light three pixels left of it.
  EXPECT_GT(imagetest::pixelAt(img, 45, 10).r, 0) << "blur ignored";
  int ink = 0;
  for (int y = 0; y < 40; ++y) {
    // The glyph sits from x 60 on, so ink is counted only there.
    for (int x = 60; x < 100; ++x) ink += qGray(img.pixel(x, y)) > 128;
  }
  EXPECT_GT(ink, 60) << "the Japanese glyph was not drawn";
}

// 20 pixels for 10 units gives 2 per unit.
TEST_F(GeneratorRun, PngOutputKeepsAlphaInIcons) {
  svg("t.svg", kDiscAndBar);
  ASSERT_EQ(run("icons/i.png t.svg 20 20\n"), 0);
  const fs::path file = out() / "icons" / "i.png";
  ASSERT_TRUE(fs::exists(file));
  const QImage img = imagetest::loadImage(file);
  ASSERT_EQ(img.size(), QSize(20, 20));
  // A PNG keeps transparency instead of a key or black.
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
  // (7, 10) is unit (3.5, 5), the disc's centre: opaque red, neither premultiplied nor darkened.
  EXPECT_EQ(img.pixel(7, 10), qRgba(255, 0, 0, 255));
}

// Every picture but an icon gets "<base>@2x.<ext>" beside it: the same SVG at
// twice the size, in the same format, made exactly as a line of that size
// would be.
TEST_F(GeneratorRun, WritesTheDoubleDensityFileBesideEachPicture) {
  // Lines k80 and w100 are the size of k and w doubled, so they serve as references for the @2x
  // files.
  svg("t.svg", kDiscAndBar);
  ASSERT_EQ(run("k.bmp t.svg 40 40 keyed\nw.bmp t.svg 50 20\nk80.bmp t.svg 80 80 keyed\n"
                "w100.bmp t.svg 100 40\nicons/i.png t.svg 20 20\n"),
            0);
  struct Case {
    const char* twice;
    const char* sameSizeLine;
    QSize size;
  };
  // Each @2x file must match, pixel for pixel, a picture listed at that size.
  for (const Case& c : {Case{"k@2x.bmp", "k80.bmp", {80, 80}}, Case{"w@2x.bmp", "w100.bmp", {100, 40}}}) {
    SCOPED_TRACE(c.twice);
    const fs::path file = assetgen::outputPath(out(), c.twice);
    ASSERT_TRUE(fs::exists(file));
    const imagetest::FileFormat f = imagetest::readFormat(file);
    EXPECT_EQ(f.kind, imagetest::FileFormat::Bmp);
    EXPECT_EQ(f.bitsPerPixel, 24);
    const QImage twice = image(c.twice);
    const QImage reference = image(c.sameSizeLine);
    ASSERT_EQ(twice.size(), c.size);
    ASSERT_EQ(reference.size(), c.size);
    for (int y = 0; y < c.size.height(); ++y) {
      for (int x = 0; x < c.size.width(); ++x) {
        ASSERT_EQ(imagetest::pixelAt(twice, x, y), imagetest::pixelAt(reference, x, y)) << x << "," << y;
      }
    }
  }
  // Keyed at twice the size: the disc's edge is red or the key, never blended.
  const QImage keyed = image("k@2x.bmp");
  // The disc area now ends at x 56, twice the 28 of the 1x picture, and keying must still leave
  // only red or the key.
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 56; ++x) {
      const Rgb c = imagetest::pixelAt(keyed, x, y);
      ASSERT_TRUE(c == assetgen::kKeyColour || c == (Rgb{255, 0, 0})) << x << "," << y;
    }
  }
  // Icons get no @2x file.
  EXPECT_FALSE(fs::exists(out() / "icons" / "i@2x.png"));
  // A PNG picture keeps its alpha at twice the size too.
  svg("p.svg", kDiscAndBar);
  // A second run in the same folder replaces the manifest; a PNG that is not an icon gets its @2x
  // too.
  ASSERT_EQ(run("p.png p.svg 20 20\n"), 0);
  const QImage alpha = image("p@2x.png");
  ASSERT_EQ(alpha.size(), QSize(40, 40));
  EXPECT_EQ(qAlpha(alpha.pixel(0, 0)), 0);
  // A plain PNG goes under img/, not into an icons folder there.
  EXPECT_FALSE(fs::exists(out() / "img" / "icons"));
}

TEST_F(GeneratorRun, UnicodeOutputNames) {
  svg("t.svg", kDiscAndBar);
  // The output name is the marker strip's UTF-8 name, with multibyte characters and brackets.
  ASSERT_EQ(run("×▲爆発[指]爆発[戦].bmp t.svg 30 30 keyed\n"), 0);
  EXPECT_EQ(image("×▲爆発[指]爆発[戦].bmp").size(), QSize(30, 30));
}

TEST_F(GeneratorRun, AFailingLineFailsTheRunButTheOthersAreStillMade) {
  svg("t.svg", kDiscAndBar);
  imagetest::writeText(dir() / "broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
  QString errors;
  EXPECT_NE(run("a.bmp t.svg 10 10\nmissing.bmp nothing-here.svg 10 10\nbroken.bmp broken.svg 10 10\nb.bmp t.svg 10 10\n",
                &errors),
            0);
  // Each failure is reported with its manifest line.
  EXPECT_TRUE(errors.contains("manifest.txt:2")) << errors.toStdString();
  EXPECT_TRUE(errors.contains("manifest.txt:3")) << errors.toStdString();
  EXPECT_FALSE(fs::exists(out() / "img" / "missing.bmp"));
  EXPECT_FALSE(fs::exists(out() / "img" / "broken.bmp"));
  // A failed line leaves no .part file behind.
  EXPECT_FALSE(fs::exists(out() / "img" / "missing.bmp.part"));
  EXPECT_FALSE(fs::exists(out() / "img" / "missing@2x.bmp"));
  EXPECT_FALSE(fs::exists(out() / "img" / "broken@2x.bmp"));
  EXPECT_TRUE(fs::exists(out() / "img" / "a.bmp"));
  EXPECT_TRUE(fs::exists(out() / "img" / "b.bmp"));
  // Lines after the failures are still rendered, with their @2x files.
  EXPECT_TRUE(fs::exists(out() / "img" / "b@2x.bmp"));
}

TEST_F(GeneratorRun, ABadManifestFailsTheRun) {
  svg("t.svg", kDiscAndBar);
  QString errors;
  EXPECT_NE(run("a.bmp t.svg ten 10\n", &errors), 0);
  EXPECT_TRUE(errors.contains("manifest.txt:1")) << errors.toStdString();
  // --out with no value and no manifest also fails.
  EXPECT_NE(imagetest::runGenerator({"--out"}), 0);
}

// Shared parts: another SVG of the same folder (or below it) can be embedded
// with <image href> (drawn at its own pixel size, then scaled) or with
// <use href="file.svg#id"> (stays vector). Files above the folder are refused.
TEST_F(GeneratorRun, EmbedsSiblingSvgFiles) {
  // part.svg is green with a 4 by 4 yellow element with id dot, for <use> to pick out.
  svg("part.svg", "<rect width='10' height='10' fill='#00ff00'/><rect id='dot' width='4' height='4' fill='#ffff00'/>");
  fs::create_directories(dir() / "parts");
  svg("parts/deep.svg", "<rect width='10' height='10' fill='#ff00ff'/>");
  svg("host.svg",
      "<image x='0' y='0' width='10' height='10' href='part.svg'/>"
      "<image x='10' y='0' width='10' height='10' xlink:href='parts/deep.svg'/>"
      "<use href='part.svg#dot' x='20'/>"
      "<image x='30' y='0' width='10' height='10' href='../outside.svg'/>",
      40, 10);
  // Written one level above the group folder, so the host's ../ reference reaches a real file.
  svg("../outside.svg", "<rect width='10' height='10' fill='#ffffff'/>");
  ASSERT_EQ(run("host.bmp host.svg 40 10\n"), 0);
  const QImage img = image("host.bmp");
  // Pixel 5 shows part.svg, 15 shows parts/deep.svg via xlink:href, 21 shows the dot placed at x
  // 20 by <use>, and 35 must stay black because the file above the folder was refused.
  EXPECT_EQ(imagetest::pixelAt(img, 5, 5), (Rgb{0, 255, 0}));
  EXPECT_EQ(imagetest::pixelAt(img, 15, 5), (Rgb{255, 0, 255}));
  EXPECT_EQ(imagetest::pixelAt(img, 21, 1), (Rgb{255, 255, 0}));
  EXPECT_EQ(imagetest::pixelAt(img, 35, 5), (Rgb{0, 0, 0})) << "a file outside the folder was loaded";
}

// ---- pictures with words: a rendering per language ----

// A big white 戦 on black: its English rendering draws a green W instead.
const char* const kWordPicture =
    "<text x='2' y='34' font-family='IPAPGothic' font-size='36' fill='#ffffff'>戦</text>";
// A [section] names the SVG by group folder and file; each line then gives text | replacement |
// attribute. Here 戦 becomes W and the fill turns green.
const char* const kEnglish = "[group/w.svg]\n戦 | W | fill=#00ff00\n";

// Counts exact matches only, so anti-aliased edge pixels are left out.
int countColour(const QImage& img, Rgb colour) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += imagetest::pixelAt(img, x, y) == colour;
  return n;
}

// Reads the file as raw bytes, so UTF-8 text is searched as written.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Only w.svg is marked words; plain.svg checks that unmarked pictures get no language copy.
TEST_F(GeneratorRun, APictureWithWordsIsDrawnAgainInEachLanguageFromItsTranslatedSource) {
  svg("w.svg", kWordPicture, 40, 40);
  svg("plain.svg", kDiscAndBar);
  ASSERT_EQ(run("w.bmp w.svg 40 40 words\nplain.bmp plain.svg 10 10\n", nullptr, kEnglish), 0);
  const QImage common = image("w.bmp");
  const QImage english = imagetest::loadImage(out() / "img" / "en" / "w.bmp");
  const QImage englishTwice = imagetest::loadImage(out() / "img" / "en" / "w@2x.bmp");
  // The common rendering keeps the white Japanese glyph and no green.
  EXPECT_GT(countColour(common, {255, 255, 255}), 50);
  EXPECT_EQ(countColour(common, {0, 255, 0}), 0);
  EXPECT_EQ(english.size(), QSize(40, 40));
  EXPECT_EQ(englishTwice.size(), QSize(80, 80));
  // The English rendering is green only; no white glyph survives the translation.
  EXPECT_GT(countColour(english, {0, 255, 0}), 20) << "the English rendering is not drawn from the English source";
  EXPECT_EQ(countColour(english, {255, 255, 255}), 0);
  EXPECT_GT(countColour(englishTwice, {0, 255, 0}), 80);
  // The game's renderer reads the same English source, listed in a manifest
  // of the group's pictures with words.
  EXPECT_NE(readText(out() / "svg" / "en" / "group" / "w.svg").find(">W</text>"), std::string::npos);
  // The English manifest holds only pictures with words, so plain.svg is not named in it.
  EXPECT_EQ(readText(out() / "svg" / "en" / "group" / "manifest.txt").find("plain"), std::string::npos);
  const assetgen::Manifest manifest = assetgen::readManifest(out() / "svg" / "en" / "group" / "manifest.txt");
  ASSERT_EQ(manifest.entries.size(), 1u);
  EXPECT_EQ(manifest.entries[0].output, "w.bmp");
  // The English manifest points to the translated SVG, not the group's original.
  EXPECT_EQ(manifest.entries[0].source, out() / "svg" / "en" / "group" / "w.svg");
  EXPECT_TRUE(manifest.entries[0].words);
  // A picture without words has one rendering for every language.
  EXPECT_TRUE(fs::exists(out() / "img" / "plain.bmp"));
  EXPECT_FALSE(fs::exists(out() / "img" / "en" / "plain.bmp"));
}

// thumb.svg has no text of its own; its words come from the w.svg it embeds.
TEST_F(GeneratorRun, AnEmbeddedPictureCarriesItsWordsIntoTheLanguage) {
  svg("w.svg", kWordPicture, 40, 40);
  svg("thumb.svg", "<image x='0' y='0' width='40' height='40' href='w.svg'/>", 40, 40);
  ASSERT_EQ(run("thumb.bmp thumb.svg 40 40 words\n", nullptr, kEnglish), 0);
  EXPECT_GT(countColour(imagetest::loadImage(out() / "img" / "en" / "thumb.bmp"), {0, 255, 0}), 20);
  // The embedded file gets its own translated copy, even though it is not a manifest line.
  EXPECT_TRUE(fs::exists(out() / "svg" / "en" / "group" / "w.svg"));
}

// One faulty setup: a label, the manifest, the English table, and text the error output must
// contain.
struct WordsFault {
  const char* what;
  const char* manifest;
  const char* table;
  const char* complaint;
};

void PrintTo(const WordsFault& f, std::ostream* os) { *os << f.what; }

// Reuses the run helpers of GeneratorRun while taking a parameter per case.
class GeneratorWords : public GeneratorRun, public ::testing::WithParamInterface<WordsFault> {};

TEST_P(GeneratorWords, FailTheRunNamingTheirPlace) {
  svg("w.svg", kWordPicture, 40, 40);
  // other.svg holds only Latin text, for the case whose table translates another file.
  svg("other.svg", "<text x='1' y='9' font-size='8'>OK</text>", 10, 10);
  QString errors;
  // Every case supplies a table, so failures come from its content, not its absence.
  EXPECT_NE(run(GetParam().manifest, &errors, GetParam().table), 0);
  EXPECT_TRUE(errors.contains(QString::fromUtf8(GetParam().complaint))) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratorWords,
    ::testing::Values(
        WordsFault{"Japanese words in a picture not marked", "w.bmp w.svg 40 40\n", kEnglish, "manifest.txt:1"},
        WordsFault{"a Japanese text without its translation", "w.bmp w.svg 40 40 words\n", "[group/other.svg]\nOK | Fine\n",
                   "no translation of '戦' under [group/w.svg]"},
        WordsFault{"a table line for words the picture does not have", "w.bmp w.svg 40 40 words\n",
                   "[group/w.svg]\n戦 | W\n兵 | S\n", "pictures_en.txt:3"},
        WordsFault{"a broken table", "w.bmp w.svg 40 40 words\n", "戦 | W\n", "pictures_en.txt:1"}));

// o.bmp and p.bmp share other.svg, whose Latin OK needs no translation to pass.
TEST_F(GeneratorRun, LatinWordsNeedNoTranslationButMayHaveOne) {
  svg("other.svg", "<text x='1' y='9' font-size='8'>OK</text>", 10, 10);
  ASSERT_EQ(run("o.bmp other.svg 10 10\np.bmp other.svg 10 10 words\n", nullptr, "[group/other.svg]\nOK | Fine\n"), 0);
  // Only lines marked words get an English rendering, even when the table has an entry for their
  // SVG.
  EXPECT_FALSE(fs::exists(out() / "img" / "en" / "o.bmp"));
  EXPECT_TRUE(fs::exists(out() / "img" / "en" / "p.bmp"));
  EXPECT_NE(readText(out() / "svg" / "en" / "group" / "other.svg").find(">Fine</text>"), std::string::npos);
}

}  // namespace
