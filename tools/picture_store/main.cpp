// vantrel-pack-pictures: lays out the rendered pictures as the game reads
// them, and lists what goes into its picture store.
//
//   vantrel-pack-pictures --rendered <folder> --out <img folder> --work <folder> [--loose <name>]...
//
// <folder>/img/ holds the generator's renderings (both densities, every
// language in img/<language>/). The pictures named with --loose (names below
// img/, "Stage1-FG_M.bmp") are copied into <img folder> as files of their
// own; everything else there is removed but the store, pictures.rcc, which
// rcc writes from <work>/pictures.qrc, the list this program writes: every
// other rendering under its name ("img/CG0A.bmp", "img/en/CG0A.bmp"). A
// language's rendering that differs from the common one in at most half of
// its tiles is listed as those tiles instead (gfx/picture_tiles.h), written
// into <work>/img/: "<name>.tiles", the index, and "<name>.tiles.bmp", the
// strip, a 24-bit BMP as the generator writes them.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QXmlStreamWriter>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/picture_tiles.h"
#include "pixels.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTileSide = 16;
constexpr int kTileColumns = 64;

int usage() {
  std::cerr << "usage: vantrel-pack-pictures --rendered <folder> --out <img folder> --work <folder> "
               "[--loose <name>]...\n";
  return 2;
}

std::string utf8(const fs::path& p) {
  const std::u8string s = p.generic_u8string();
  return std::string(s.begin(), s.end());
}

fs::path fromUtf8(const std::string& s) { return fs::path(std::u8string(s.begin(), s.end())); }

QString qt(const fs::path& p) { return QString::fromStdString(utf8(p)); }

bool isPicture(const fs::path& p) {
  const std::string extension = p.extension().string();
  return extension == ".bmp" || extension == ".png";
}

// Every rendering below `img`, by its name there ("en/CG0A.bmp"), sorted.
std::vector<std::string> renderings(const fs::path& img) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(img)) {
    if (entry.is_regular_file() && isPicture(entry.path())) names.push_back(utf8(entry.path().lexically_relative(img)));
  }
  std::sort(names.begin(), names.end());
  return names;
}

QImage load(const fs::path& file) {
  QImage image(qt(file));
  if (image.isNull()) throw std::runtime_error(utf8(file) + ": cannot be read");
  return image.convertToFormat(QImage::Format_RGB32);
}

void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error(utf8(file) + ": cannot be written");
}

void writeStrip(const fs::path& file, const QImage& strip) {
  std::vector<assetgen::Rgb> pixels;
  pixels.reserve(std::size_t(strip.width()) * std::size_t(strip.height()));
  for (int y = 0; y < strip.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
    for (int x = 0; x < strip.width(); ++x)
      pixels.push_back({std::uint8_t(qRed(row[x])), std::uint8_t(qGreen(row[x])), std::uint8_t(qBlue(row[x]))});
  }
  fs::create_directories(file.parent_path());
  assetgen::writeBmp24(file, strip.width(), strip.height(), pixels);
}

// A language's rendering as tiles over the common one, where that is worth
// it: the entries to list, or none.
struct Entry {
  std::string name;  // in the store, "img/…"
  fs::path file;
};

std::vector<Entry> asTiles(const fs::path& img, const std::string& name, const std::set<std::string>& loose,
                           const fs::path& work) {
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return {};
  const std::string common = name.substr(slash + 1);
  if (loose.count(common) || !fs::exists(img / fromUtf8(common))) return {};
  const QImage base = load(img / fromUtf8(common));
  const QImage own = load(img / fromUtf8(name));
  if (base.size() != own.size()) return {};
  vantrel::PictureTiles tiles{kTileSide, kTileColumns, "img/" + common, vantrel::DifferingTiles(base, own, kTileSide)};
  if (tiles.at.size() * kTileSide * kTileSide * 2 > std::size_t(own.width()) * std::size_t(own.height())) return {};
  // Checked here as the game will put it together.
  const QImage strip = vantrel::TileStrip(own, tiles);
  if (vantrel::PutTiles(base, strip, tiles) != own) throw std::runtime_error(name + ": its tiles do not make it");
  const fs::path index = work / "img" / fromUtf8(name + ".tiles");
  writeText(index, vantrel::FormatTiles(tiles));
  std::vector<Entry> entries{{"img/" + name + ".tiles", index}};
  if (!tiles.at.empty()) {
    const fs::path stripFile = work / "img" / fromUtf8(name + ".tiles.bmp");
    writeStrip(stripFile, strip);
    entries.push_back({"img/" + name + ".tiles.bmp", stripFile});
  }
  return entries;
}

void writeList(const fs::path& file, const std::vector<Entry>& entries) {
  QFile out(qt(file));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error(utf8(file) + ": cannot be written");
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeDTD(QStringLiteral("<!DOCTYPE RCC>"));
  xml.writeStartElement(QStringLiteral("RCC"));
  xml.writeStartElement(QStringLiteral("qresource"));
  xml.writeAttribute(QStringLiteral("prefix"), QStringLiteral("/"));
  for (const Entry& e : entries) {
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("alias"), QString::fromStdString(e.name));
    xml.writeCharacters(qt(fs::absolute(e.file)));
    xml.writeEndElement();
  }
  xml.writeEndDocument();
  if (xml.hasError() || !out.flush()) throw std::runtime_error(utf8(file) + ": cannot be written");
}

void pack(const fs::path& rendered, const fs::path& out, const fs::path& work, const std::set<std::string>& loose) {
  const fs::path img = rendered / "img";
  const std::vector<std::string> names = renderings(img);
  for (const std::string& name : loose) {
    if (!std::binary_search(names.begin(), names.end(), name)) throw std::runtime_error(name + ": no such rendering");
  }
  // The folder holds only what this run puts there (an older build's loose
  // pictures would win over the store's).
  fs::create_directories(out);
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string name = utf8(entry.path().filename());
    if (name != "pictures.rcc" && !loose.count(name)) fs::remove_all(entry.path());
  }
  fs::remove_all(work / "img");
  fs::create_directories(work);
  std::vector<Entry> entries;
  for (const std::string& name : names) {
    if (loose.count(name)) {
      fs::copy_file(img / fromUtf8(name), out / fromUtf8(name), fs::copy_options::overwrite_existing);
      continue;
    }
    std::vector<Entry> tiles = asTiles(img, name, loose, work);
    if (tiles.empty()) tiles.push_back({"img/" + name, img / fromUtf8(name)});
    entries.insert(entries.end(), tiles.begin(), tiles.end());
  }
  writeList(work / "pictures.qrc", entries);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  fs::path rendered, out, work;
  std::set<std::string> loose;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool more = i + 1 < args.size();
    if (args[i] == "--rendered" && more) {
      rendered = args[++i];
    } else if (args[i] == "--out" && more) {
      out = args[++i];
    } else if (args[i] == "--work" && more) {
      work = args[++i];
    } else if (args[i] == "--loose" && more) {
      loose.insert(args[++i]);
    } else {
      return usage();
    }
  }
  if (rendered.empty() || out.empty() || work.empty()) return usage();
  try {
    pack(rendered, out, work, loose);
  } catch (const std::exception& ex) {
    std::cerr << "vantrel-pack-pictures: " << ex.what() << '\n';
    return 1;
  }
  return 0;
}
