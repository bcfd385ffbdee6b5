// The gallery menu's background: the Latin name under each of the three
// monitors on the right stands on a band of its own, clear of the portrait
// above it. On a clear band every pixel is the band's colour, the caption's
// colour or an anti-aliased mix of the two; a lock of hair or a shoulder
// crossing the caption adds colours off that mix.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "images_support.h"
#include "manifest.h"

namespace {

const std::filesystem::path kRenderedDir = VANTREL_RENDERED_DIR;

double Distance(QRgb a, QRgb b) {
  return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

// How far c lies from the straight mix between a and b.
double OffMix(QRgb c, QRgb a, QRgb b) {
  const double ab[3] = {double(qRed(b) - qRed(a)), double(qGreen(b) - qGreen(a)), double(qBlue(b) - qBlue(a))};
  const double ac[3] = {double(qRed(c) - qRed(a)), double(qGreen(c) - qGreen(a)), double(qBlue(c) - qBlue(a))};
  const double len2 = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
  const double t = len2 > 0 ? std::clamp((ab[0] * ac[0] + ab[1] * ac[1] + ab[2] * ac[2]) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(ac[0] - t * ab[0], ac[1] - t * ab[1], ac[2] - t * ab[2]);
}

TEST(GalleryMenu, LatinCaptionsAreClearOfThePortraits) {
  const QImage back =
      imagetest::loadImage(assetgen::outputPath(kRenderedDir, "Omake-Back.bmp")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(back.size(), QSize(800, 600));
  // The caption lines of the three monitors (x 556..756 keeps clear of the
  // frame and of the lamp at the right end).
  for (int monitor = 0; monitor < 3; ++monitor) {
    SCOPED_TRACE("monitor " + std::to_string(monitor));
    const QRect caption(556, 72 + monitor * 148 + 118, 200, 15);
    std::map<QRgb, int> count;
    for (int y = caption.top(); y <= caption.bottom(); ++y)
      for (int x = caption.left(); x <= caption.right(); ++x) ++count[back.pixel(x, y) & 0xffffff];
    const QRgb band = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
    QRgb text = band;
    for (const auto& [c, n] : count)
      if (Distance(c, band) > Distance(text, band)) text = c;
    ASSERT_GT(Distance(text, band), 80) << "no caption on the band";
    int off = 0;
    for (const auto& [c, n] : count)
      if (OffMix(c, band, text) > 24) off += n;
    EXPECT_LE(off, 3) << off << " pixels of the caption line are neither band nor lettering";
  }
}

}  // namespace
