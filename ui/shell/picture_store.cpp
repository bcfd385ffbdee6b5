#include "ui/shell/picture_store.h"

#include <QFile>
#include <QResource>

#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "files/regular_file.h"
#include "gfx/picture_tiles.h"
#include "ui/shell/picture_file.h"

namespace vantrel {
namespace {

// A store larger than this is not ours (the game's is some 17 MB).
constexpr std::size_t kMaxStoreBytes = std::size_t{1} << 30;
// An index of tiles: a line of a few bytes per tile.
constexpr qint64 kMaxIndexBytes = qint64{16} << 20;

std::uint32_t Be32(const unsigned char* b) {
  return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | std::uint32_t(b[3]);
}

// Whether `b` holds a whole resource file as rcc writes it: its header ("qres",
// the format's version, where the tree of names, the data and the names
// begin), every part inside the file, and the tree, which rcc writes last,
// made of whole entries, so that a file cut short is no store.
bool IsWholeStore(const unsigned char* b, std::size_t size) {
  if (size < 20 || std::memcmp(b, "qres", 4) != 0) return false;
  const std::uint32_t version = Be32(b + 4), tree = Be32(b + 8), data = Be32(b + 12), names = Be32(b + 16);
  if (version < 1 || version > 3) return false;
  const std::size_t header = version >= 3 ? 24 : 20;
  const std::size_t entry = version >= 2 ? 22 : 14;
  if (size < header) return false;
  for (const std::uint32_t at : {tree, data, names}) {
    if (at < header || at >= size) return false;
  }
  return tree > data && tree > names && (size - tree) % entry == 0;
}

}  // namespace

struct PictureStore::Mapping {
  MappedFile file;
  QString root;  // ":/vantrel-pictures-<address>/": where Qt's resource system shows it
  QString mapRoot;
};

QString PictureStore::FileIn(const QString& programDir) { return programDir + QStringLiteral("/img/pictures.rcc"); }

PictureStore::PictureStore(const QString& file) {
  std::optional<MappedFile> mapped = MapRegularFile(QFile::encodeName(file).toStdString(), kMaxStoreBytes);
  if (!mapped || !IsWholeStore(mapped->Data(), mapped->Size())) return;
  auto mapping = std::make_unique<Mapping>();
  mapping->file = std::move(*mapped);
  // Each store where no other can be: under the address it is mapped at.
  mapping->mapRoot = QStringLiteral("/vantrel-pictures-%1").arg(quintptr(mapping->file.Data()), 0, 16);
  mapping->root = QLatin1Char(':') + mapping->mapRoot + QLatin1Char('/');
  if (!QResource::registerResource(mapping->file.Data(), mapping->mapRoot)) return;
  mapping_ = std::move(mapping);
}

PictureStore::~PictureStore() {
  if (mapping_) QResource::unregisterResource(mapping_->file.Data(), mapping_->mapRoot);
}

bool PictureStore::IsOpen() const { return mapping_ != nullptr; }

QByteArray PictureStore::Bytes(const QString& name, qint64 maxBytes) const {
  if (!mapping_) return {};
  const auto unpacked = [&]() -> QByteArray {
    const QResource entry(mapping_->root + name);
    if (!entry.isValid()) return {};
    // A file, not a folder (which has no bytes), its bytes inside the file.
    const unsigned char* begin = mapping_->file.Data();
    const unsigned char* data = entry.data();
    if (data == nullptr || data < begin || entry.size() < 0 ||
        entry.size() > qint64(mapping_->file.Size()) - (data - begin)) {
      return {};
    }
    // Bounded before anything is unpacked.
    const qint64 size = entry.uncompressedSize();
    if (size <= 0 || size > maxBytes) return {};
    QByteArray bytes = entry.uncompressedData();
    if (bytes.size() != size) return {};
    // A picture stored as it is points into the file: a copy outlives the store.
    bytes.detach();
    return bytes;
  };
  QByteArray bytes = unpacked();
  mapping_->file.Release();
  return bytes;
}

bool PictureStore::Holds(const QString& name) const {
  if (!mapping_) return false;
  bool found = false;
  for (const QString& entry : {name, name + QStringLiteral(".tiles")}) {
    const QResource resource(mapping_->root + entry);
    found = found || (resource.isValid() && resource.data() != nullptr);  // a file, not a folder
  }
  mapping_->file.Release();
  return found;
}

QImage PictureStore::Read(const QString& name) const {
  if (const QByteArray whole = Bytes(name, kMaxPictureFileBytes); !whole.isEmpty()) return DecodePicture(whole);
  const QByteArray index = Bytes(name + QStringLiteral(".tiles"), kMaxIndexBytes);
  const std::optional<PictureTiles> tiles = ParseTiles(std::string_view(index.constData(), std::size_t(index.size())));
  if (!tiles) return {};
  // Over a whole picture of the store, never over another of tiles.
  QImage base = DecodePicture(Bytes(QString::fromStdString(tiles->base), kMaxPictureFileBytes));
  if (base.isNull()) return {};
  QImage strip;
  if (!tiles->at.empty()) {
    strip = DecodePicture(Bytes(name + QStringLiteral(".tiles.bmp"), kMaxPictureFileBytes));
    if (strip.isNull()) return {};
  }
  return PutTiles(std::move(base), strip, *tiles);
}

QSize PictureStore::Size(const QString& name) const {
  QByteArray bytes = Bytes(name, kMaxPictureFileBytes);
  if (bytes.isEmpty()) {
    const QByteArray index = Bytes(name + QStringLiteral(".tiles"), kMaxIndexBytes);
    const std::optional<PictureTiles> tiles =
        ParseTiles(std::string_view(index.constData(), std::size_t(index.size())));
    if (!tiles) return {};
    bytes = Bytes(QString::fromStdString(tiles->base), kMaxPictureFileBytes);
  }
  PictureHeader header;
  if (ParsePictureHeader(std::string_view(bytes.constData(), std::size_t(bytes.size())), &header) != HeaderState::Read)
    return {};
  return header.size;
}

}  // namespace vantrel
