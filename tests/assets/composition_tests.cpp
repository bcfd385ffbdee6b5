// Where the pictures put what the player looks at, measured on the rendered
// files at both densities against the places the windows show them:
// - page C's second picture: the girl's face stands on the window's centre
//   line. Her face is the largest connected area of skin colour (the skin
//   and its one shade, as every character is painted); its centre is the
//   middle of that area's bounding box. The close-ups are wider than their
//   pictures, hair and shoulders run off both edges, so the face is the part
//   of the figure that can be measured, and the one the eye goes to.
// - the continue screen: the title's lettering and the pair of Yes / No
//   pills (everything brighter than the black background) are centred on
//   the window, although their controls are not.
// - the gallery menu's frame: a bracket in each of the four corners, each
//   the mirror image of the others.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "images_support.h"
#include "manifest.h"
#include "ui/gallery/bonus_pages.h"

namespace {

const std::filesystem::path kRenderedDir = VANTREL_RENDERED_DIR;
constexpr int kWindowWidth = 800;
constexpr int kDensities[] = {1, 2};

QImage Load(const std::string& name, int density) {
  const std::string file = density == 1 ? name : assetgen::doubleDensityName(name);
  return imagetest::loadImage(assetgen::outputPath(kRenderedDir, file)).convertToFormat(QImage::Format_RGB32);
}

// "\img\CG0C-2.bmp" -> "CG0C-2.bmp"
std::string FileName(std::string_view programPath) {
  return std::string(programPath.substr(programPath.find_last_of('\\') + 1));
}

struct Span {
  int left = 0, right = -1;  // inclusive; empty when right < left
  bool empty() const { return right < left; }
  double centre() const { return (left + right + 1) / 2.0; }
};

// The skin of every character and its shade; anti-aliased edges and the
// blush's mix fall outside.
bool IsSkin(QRgb c) {
  static constexpr QRgb kSkins[] = {qRgb(0xfd, 0xe6, 0xd6), qRgb(0xf3, 0xc2, 0xab)};
  return std::any_of(std::begin(kSkins), std::end(kSkins), [c](QRgb s) {
    return std::abs(qRed(c) - qRed(s)) <= 14 && std::abs(qGreen(c) - qGreen(s)) <= 14 &&
           std::abs(qBlue(c) - qBlue(s)) <= 14;
  });
}

// The horizontal extent of the largest 4-connected area of skin colour.
Span FaceSpan(const QImage& image) {
  const int w = image.width(), h = image.height();
  std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
  std::vector<int> stack;
  Span best;
  long bestCount = 0;
  for (int start = 0; start < w * h; ++start) {
    if (seen[start] || !IsSkin(image.pixel(start % w, start / w))) continue;
    seen[start] = 1;
    stack.assign(1, start);
    long count = 0;
    Span span{w, -1};
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % w, y = i / w;
      ++count;
      span.left = std::min(span.left, x);
      span.right = std::max(span.right, x);
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& [nx, ny] : next) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const int j = ny * w + nx;
        if (seen[j] || !IsSkin(image.pixel(nx, ny))) continue;
        seen[j] = 1;
        stack.push_back(j);
      }
    }
    if (count > bestCount) bestCount = count, best = span;
  }
  return best;
}

// The horizontal extent of everything drawn on the black background.
Span InkSpan(const QImage& image) {
  Span span{image.width(), -1};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (std::max({qRed(c), qGreen(c), qBlue(c)}) > 40) {
        span.left = std::min(span.left, x);
        span.right = std::max(span.right, x);
      }
    }
  return span;
}

TEST(PageCSecondPicture, TheFaceStandsOnTheWindowsCentreLine) {
  for (const vantrel::BonusPageInfo& page : vantrel::kBonusPages) {
    if (page.secondPicture.empty()) continue;
    for (int density : kDensities) {
      const std::string name = FileName(page.secondPicture);
      SCOPED_TRACE(name + " at " + std::to_string(density) + "x");
      const QImage picture = Load(name, density);
      ASSERT_EQ(picture.width(), page.second.width * density);
      const Span face = FaceSpan(picture);
      ASSERT_FALSE(face.empty()) << "no skin-coloured area";
      // a face, not a hand or a stray fleck: a good part of the picture's width
      EXPECT_GE(face.right - face.left + 1, picture.width() / 5);
      const double centre = page.second.left * density + face.centre();
      EXPECT_NEAR(centre, kWindowWidth * density / 2.0, 2.0)
          << "face from " << face.left << " to " << face.right << " of the picture";
    }
  }
}

TEST(ContinueScreen, TitleAndButtonsAreCentredOnTheWindow) {
  // the continue screen's controls: the title at x 61, 661 wide; Yes at 184
  // and No at 421, each 179 wide
  struct Shown {
    const char* file;
    int left, width;
  };
  const Shown title{"Continue-Text.bmp", 61, 661};
  const Shown yes{"Continue-Yes.bmp", 184, 179};
  const Shown no{"Continue-No.bmp", 421, 179};
  for (int density : kDensities) {
    SCOPED_TRACE(std::to_string(density) + "x");
    const double middle = kWindowWidth * density / 2.0;
    auto spanOf = [density](const Shown& shown) {
      const QImage picture = Load(shown.file, density);
      EXPECT_EQ(picture.width(), shown.width * density) << shown.file;
      Span span = InkSpan(picture);
      EXPECT_FALSE(span.empty()) << shown.file << " is all black";
      span.left += shown.left * density;
      span.right += shown.left * density;
      return span;
    };
    EXPECT_NEAR(spanOf(title).centre(), middle, 2.0) << "the title";
    const Span left = spanOf(yes), right = spanOf(no);
    const Span pair{left.left, right.right};
    EXPECT_NEAR(pair.centre(), middle, 2.0) << "the pair of buttons";
    // and the two pills alike, so each is where the other's mirror image is
    EXPECT_NEAR(left.centre() + right.centre(), 2 * middle, 2.0) << "the pills' centres";
  }
}

TEST(GalleryMenu, EveryCornerOfTheFrameHasItsBracket) {
  // Brass, as in the battle frame: warm, clearly more red than blue; the
  // navy background and its grid are not.
  auto isBrass = [](QRgb c) { return qRed(c) >= 80 && qRed(c) - qBlue(c) >= 40 && qGreen(c) > qBlue(c); };
  for (int density : kDensities) {
    SCOPED_TRACE(std::to_string(density) + "x");
    const QImage back = Load("Omake-Back.bmp", density);
    ASSERT_EQ(back.width(), kWindowWidth * density);
    const int side = 30 * density;
    // The top-left corner as it is, the others mirrored onto it.
    auto brassAt = [&](int corner, int x, int y) {
      const int px = corner & 1 ? back.width() - 1 - x : x;
      const int py = corner & 2 ? back.height() - 1 - y : y;
      return isBrass(back.pixel(px, py));
    };
    int topLeft = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) topLeft += brassAt(0, x, y);
    EXPECT_GE(topLeft, 20 * density * density) << "no bracket in the top-left corner";
    for (int corner = 1; corner < 4; ++corner) {
      int differ = 0;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) differ += brassAt(corner, x, y) != brassAt(0, x, y);
      EXPECT_LE(differ, 2 * density) << "corner " << corner << " differs from the top-left one";
    }
  }
}

}  // namespace
