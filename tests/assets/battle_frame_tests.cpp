// The battle screen's background and strip against the places the battle
// screen gives its maps: each map sits in a gold frame that hugs it on all
// four sides, also where the strip lies over the background, and the strip's
// ornament lies in the rows the player's map leaves uncovered.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "cpu/cells.h"
#include "images_support.h"
#include "manifest.h"
#include "pixels.h"
#include "ui/battle/battle_layout.h"

namespace fs = std::filesystem;
namespace layout = vantrel::battle_layout;

namespace {

const fs::path kRenderedDir = VANTREL_RENDERED_DIR;
const vantrel::TwipsPerPixel kScale{};  // the design resolution, 15 twips per pixel

// A map grid's rectangle in pixels, as the battle screen sets it up: 19 × 9
// cells of 30 px whose size counts the 1 px grid lines as plain twips.
QRect MapRect(int leftTwips, int topTwips) {
  const int cell = vantrel::PixelsToTwipsX(30, kScale);
  return QRect(layout::TwipsToPixelsX(leftTwips, kScale), layout::TwipsToPixelsY(topTwips, kScale),
               layout::TwipsToPixelsX(19 * cell + 18, kScale), layout::TwipsToPixelsY(9 * cell + 8, kScale));
}

// Brass and gold: warm, clearly more red than blue. The navy panels, the
// map wells and both maps' grid lines are not.
bool IsGold(QRgb c) {
  return qRed(c) >= 80 && qRed(c) - qBlue(c) >= 40 && qGreen(c) - qBlue(c) >= 20 && qRed(c) >= qGreen(c);
}

// What the player sees before the maps are drawn: the background with the
// strip over it at its place.
QImage BackgroundWithStrip() {
  QImage back = imagetest::loadImage(assetgen::outputPath(kRenderedDir, "Main-Back.bmp"))
                    .convertToFormat(QImage::Format_RGB32);
  const QImage strip = imagetest::loadImage(assetgen::outputPath(kRenderedDir, "Main-Strip.bmp"));
  QPainter painter(&back);
  painter.drawImage(layout::ToPixels(layout::Picture1, kScale).topLeft(), strip);
  return back;
}

enum class Side { Left, Right, Top, Bottom };

// The share of gold pixels on the line `distance` pixels outside one side of
// `map`, along the whole length of that side.
double GoldShare(const QImage& image, const QRect& map, Side side, int distance) {
  int gold = 0, all = 0;
  const bool vertical = side == Side::Left || side == Side::Right;
  const int fixed = side == Side::Left    ? map.left() - distance
                    : side == Side::Right ? map.right() + distance
                    : side == Side::Top   ? map.top() - distance
                                          : map.bottom() + distance;
  const int from = vertical ? map.top() : map.left();
  const int to = vertical ? map.bottom() : map.right();
  for (int v = from; v <= to; ++v) {
    const QPoint p = vertical ? QPoint(fixed, v) : QPoint(v, fixed);
    if (!image.rect().contains(p)) continue;
    ++all;
    gold += IsGold(image.pixel(p));
  }
  return all == 0 ? 0.0 : static_cast<double>(gold) / all;
}

struct FrameCase {
  const char* map;
  int leftTwips, topTwips;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.map; }

class MapFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(MapFrame, HugsTheMapOnEverySide) {
  const QImage screen = BackgroundWithStrip();
  ASSERT_EQ(screen.size(), QSize(809, 603));
  const QRect map = MapRect(GetParam().leftTwips, GetParam().topTwips);
  ASSERT_EQ(map.size(), QSize(571, 271));
  const struct {
    Side side;
    const char* name;
  } sides[] = {{Side::Left, "left"}, {Side::Right, "right"}, {Side::Top, "top"}, {Side::Bottom, "bottom"}};
  for (const auto& s : sides) {
    // The first line outside the map that is gold along the whole side.
    int nearest = 0;
    for (int d = 1; d <= 12 && nearest == 0; ++d)
      if (GoldShare(screen, map, s.side, d) >= 0.98) nearest = d;
    EXPECT_GE(nearest, 1) << s.name << " side: no gold frame line along it";
    EXPECT_LE(nearest, 2) << s.name << " side: the frame leaves a band of " << nearest - 1
                          << " px between itself and the map";
  }
}

INSTANTIATE_TEST_SUITE_P(BothMaps, MapFrame,
                         ::testing::Values(FrameCase{"FG_E", layout::FG_E_Left, layout::FG_E_Top},
                                           FrameCase{"FG_M", layout::FG_M_Left, layout::FG_M_Top}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.map); });

// The player's map is drawn over the strip's lower rows; its ornament (the
// brightest, most golden pixels) must lie in the rows still seen.
TEST(MainStrip, OrnamentLiesInTheRowsTheMapLeavesUncovered) {
  const QImage strip = imagetest::loadImage(assetgen::outputPath(kRenderedDir, "Main-Strip.bmp"));
  const QRect place = layout::ToPixels(layout::Picture1, kScale);
  ASSERT_EQ(strip.size(), place.size());
  const QRect map = MapRect(layout::FG_M_Left, layout::FG_M_Top);
  const int shown = map.top() - place.top();
  ASSERT_GT(shown, 0);
  ASSERT_LT(shown, strip.height());

  auto warmth = [&](int x, int y) {
    const QRgb c = strip.pixel(x, y);
    return qRed(c) + qGreen(c) - 2 * qBlue(c);
  };
  int shownBest = 0, hiddenBest = 0;
  for (int y = 0; y < strip.height(); ++y)
    for (int x = 0; x < strip.width(); ++x) {
      // Only the columns the map covers are hidden; the strip is narrower.
      const bool hidden = y >= shown && map.contains(place.topLeft() + QPoint(x, y));
      int& best = hidden ? hiddenBest : shownBest;
      best = std::max(best, warmth(x, y));
    }
  EXPECT_GT(shownBest, hiddenBest) << "the strip's most golden pixels lie under the map";
  // The ornament stands over the map's middle column.
  const int middle = map.center().x() - place.left();
  int warmest = 0, warmestX = -1;
  for (int y = 0; y < shown; ++y)
    for (int x = 0; x < strip.width(); ++x)
      if (warmth(x, y) > warmest) warmest = warmth(x, y), warmestX = x;
  EXPECT_NEAR(warmestX, middle, 15) << "the ornament is off the map's centre";
}

}  // namespace
