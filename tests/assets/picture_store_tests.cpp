// The pictures as this build ships them beside the program (the picture
// store img/pictures.rcc and the files of their own in img/) against the
// generator's renderings from source: every picture the game loads, at both
// densities and in every language, read through the game's own lookup, is
// exactly the rendering's pixels; the pictures the game logic names by their
// files are those files, byte for byte; nothing else lies in img/ to win over
// the store.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/vocabulary.h"
#include "images_support.h"
#include "ui/shell/picture_file.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/picture_store.h"
#include "ui/shell/pictures.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRendered = fs::path(VANTREL_RENDERED_DIR) / "img";
const fs::path kImg = fs::path(VANTREL_RUNTIME_DIR) / "img";

std::string Utf8(const fs::path& p) {
  const std::u8string s = p.generic_u8string();
  return std::string(s.begin(), s.end());
}
fs::path FromUtf8(const std::string& s) { return fs::path(std::u8string(s.begin(), s.end())); }

// Every rendering, by its name below img/ ("CG0A.bmp", "en/CG0A@2x.bmp").
std::vector<std::string> Renderings() {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(kRendered))
    if (e.is_regular_file()) names.push_back(Utf8(e.path().lexically_relative(kRendered)));
  std::sort(names.begin(), names.end());
  return names;
}

// The pictures the game logic reads by their files.
std::set<std::string> NamedByTheGame() {
  std::set<std::string> names;
  for (const std::string_view file : {vantrel::img::PlayerMap, vantrel::img::CpMap, vantrel::img::Sprites,
                                      vantrel::img::Chara0, vantrel::img::Chara1, vantrel::img::Chara2})
    names.insert(std::string(file.substr(file.rfind('\\') + 1)));
  return names;
}

QImage Rendering(const std::string& name) {
  return imagetest::loadImage(kRendered / FromUtf8(name)).convertToFormat(QImage::Format_RGB32);
}

// How many pixels differ (all of them for pictures of different sizes).
long Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return long(std::max(a.width() * a.height(), b.width() * b.height()));
  long n = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) n += (p[x] & 0xFFFFFFu) != (q[x] & 0xFFFFFFu);
  }
  return n;
}

// "en/CG0A.bmp" -> "\\img\\en\\CG0A.bmp"
std::string AsTheGameNamesIt(std::string name) {
  std::replace(name.begin(), name.end(), '/', '\\');
  return "\\img\\" + name;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShippedPictures, TheGameNamesItsOwnFilesAndEverythingElseIsInTheStore) {
  const vantrel::PictureStore store(vantrel::PictureStore::FileIn(QString::fromStdString(Utf8(kImg.parent_path()))));
  ASSERT_TRUE(store.IsOpen()) << "no picture store in " << Utf8(kImg);
  const std::set<std::string> own = NamedByTheGame();
  std::set<std::string> shipped;
  for (const auto& e : fs::directory_iterator(kImg)) shipped.insert(Utf8(e.path().filename()));
  std::set<std::string> expected = own;
  expected.insert("pictures.rcc");
  EXPECT_EQ(shipped, expected) << "img/ holds the store and the files the game names, nothing else";
  const std::vector<std::string> renderings = Renderings();
  ASSERT_GT(renderings.size(), 100u);
  for (const std::string& name : renderings) {
    SCOPED_TRACE(name);
    const bool isOwn = own.count(name) > 0;
    EXPECT_EQ(store.Holds(QString::fromStdString("img/" + name)), !isOwn);
    if (isOwn) {
      EXPECT_EQ(Bytes(kImg / FromUtf8(name)), Bytes(kRendered / FromUtf8(name))) << "not the rendering";
    }
  }
}

// Through the library, as the pages ask for them: each picture at scales 1
// and 2 in the game's own words and in every language it has renderings in.
TEST(ShippedPictures, EveryPictureTheGameLoadsIsItsRenderingPixelForPixel) {
  std::set<std::string> languages{""};
  std::vector<std::string> common;
  for (const std::string& name : Renderings()) {
    const std::size_t slash = name.find('/');
    if (slash != std::string::npos) languages.insert(name.substr(0, slash));
    else if (name.find("@2x.") == std::string::npos) common.push_back(name);
  }
  ASSERT_GE(languages.size(), 2u) << "no language's renderings";
  ASSERT_FALSE(common.empty());
  std::string programDir = Utf8(kImg.parent_path());
  vantrel::PictureLibrary library(programDir, nullptr);
  for (const std::string& language : languages) {
    library.SetLanguage(QString::fromStdString(language));
    for (const std::string& name : common) {
      const std::string asked = "\\img\\" + name;
      const std::string own = language.empty() || !fs::exists(kRendered / FromUtf8(language + "/" + name))
                                  ? name
                                  : language + "/" + name;
      for (const qreal scale : {1.0, 2.0}) {
        SCOPED_TRACE(asked + " in '" + language + "' at scale " + std::to_string(scale));
        const std::string file = scale == 1.0 ? own : vantrel::DoubleDensityFile(own);
        const QImage picture = library.Picture(asked, scale);
        EXPECT_EQ(picture.devicePixelRatio(), scale);
        EXPECT_EQ(vantrel::PictureLibrary::ShownOf(picture).file.toStdString(), AsTheGameNamesIt(own));
        EXPECT_EQ(Differing(picture.convertToFormat(QImage::Format_RGB32), Rendering(file)), 0)
            << "pixels differ from the rendering " << file;
      }
    }
  }
}

}  // namespace
