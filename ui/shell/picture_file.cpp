#include "ui/shell/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "files/regular_file.h"

namespace vantrel {
namespace {

std::uint32_t Le16(std::string_view b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}
std::uint32_t Le32(std::string_view b, std::size_t at) {
  return Le16(b, at) | Le16(b, at + 2) << 16;
}
std::uint32_t Be16(std::string_view b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) << 8 | std::uint32_t(std::uint8_t(b[at + 1]));
}
std::uint32_t Be32(std::string_view b, std::size_t at) { return Be16(b, at) << 16 | Be16(b, at + 2); }
std::uint8_t Byte(std::string_view b, std::size_t at) { return std::uint8_t(b[at]); }

// Header arithmetic never wraps: a sum or product that would is out of bounds.
bool Add(std::uint64_t a, std::uint64_t b, std::uint64_t* sum) { return !__builtin_add_overflow(a, b, sum); }
bool Mul(std::uint64_t a, std::uint64_t b, std::uint64_t* product) {
  return !__builtin_mul_overflow(a, b, product);
}

bool WithinBounds(std::int64_t width, std::int64_t height) {
  std::uint64_t pixels = 0;
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         Mul(std::uint64_t(width), std::uint64_t(height), &pixels) && pixels <= std::uint64_t(kMaxPicturePixels);
}

// --- BMP ----------------------------------------------------------------------

constexpr std::uint32_t kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

struct BitmapFields {
  std::uint32_t pixelsAt = 0;
  std::uint32_t headerSize = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: rows run top-down
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
};

HeaderState ParseBitmap(std::string_view b, BitmapFields* f, PictureHeader* header) {
  if (b.size() < 18) return HeaderState::Incomplete;
  f->pixelsAt = Le32(b, 10);
  f->headerSize = Le32(b, 14);
  switch (f->headerSize) {
    case 12: case 40: case 52: case 56: case 108: case 124: break;
    default: return HeaderState::Broken;
  }
  if (b.size() < 14 + std::size_t(f->headerSize)) return HeaderState::Incomplete;
  std::uint32_t planes = 0;
  if (f->headerSize == 12) {  // the old OS/2 header: 16-bit fields, rows bottom-up
    f->width = Le16(b, 18);
    f->height = Le16(b, 20);
    planes = Le16(b, 22);
    f->bitsPerPixel = Le16(b, 24);
    f->compression = kUncompressed;
  } else {
    f->width = static_cast<std::int32_t>(Le32(b, 18));
    f->height = static_cast<std::int32_t>(Le32(b, 22));
    planes = Le16(b, 26);
    f->bitsPerPixel = Le16(b, 28);
    f->compression = Le32(b, 30);
  }
  const std::int64_t rows = f->height < 0 ? -f->height : f->height;
  if (planes != 1 || !WithinBounds(f->width, rows)) return HeaderState::Broken;
  const std::uint32_t bits = f->bitsPerPixel;
  bool accepted = false;
  switch (f->compression) {
    case kUncompressed:
      accepted = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
      break;
    case kRle8: accepted = bits == 8 && f->height > 0; break;
    case kRle4: accepted = bits == 4 && f->height > 0; break;
    case kBitFields: accepted = (bits == 16 || bits == 32) && f->headerSize >= 40; break;
    default: break;
  }
  if (!accepted) return HeaderState::Broken;
  // The pixels come after the headers (and the colour masks that follow a
  // 40-byte header with bit fields).
  const std::uint32_t masks = f->compression == kBitFields && f->headerSize == 40 ? 12 : 0;
  if (f->pixelsAt < 14 + f->headerSize + masks || f->pixelsAt > kMaxPictureFileBytes) return HeaderState::Broken;
  header->layout = f->compression == kRle8 || f->compression == kRle4 ? PictureLayout::RleBitmap
                                                                       : PictureLayout::Bitmap;
  header->size = QSize(int(f->width), int(rows));
  return HeaderState::Read;
}

// Every row the header promises is in the file.
bool HoldsEveryRow(std::string_view b, const BitmapFields& f) {
  const std::uint64_t rows = std::uint64_t(f.height < 0 ? -f.height : f.height);
  std::uint64_t rowBits = 0, rowBytes = 0, pixelBytes = 0, end = 0;
  if (!Mul(std::uint64_t(f.width), f.bitsPerPixel, &rowBits) || !Add(rowBits, 31, &rowBits)) return false;
  rowBytes = rowBits / 32 * 4;
  if (!Mul(rowBytes, rows, &pixelBytes) || !Add(f.pixelsAt, pixelBytes, &end)) return false;
  return b.size() >= end;
}

// The run-length stream reaches its end-of-bitmap mark inside the file.
bool ReachesEndOfBitmap(std::string_view b, const BitmapFields& f) {
  std::uint64_t at = f.pixelsAt;
  const bool fourBits = f.compression == kRle4;
  while (at + 2 <= b.size()) {
    const std::uint8_t count = Byte(b, at), value = Byte(b, at + 1);
    at += 2;
    if (count > 0) continue;  // a run of one value
    switch (value) {
      case 0: break;            // end of a line
      case 1: return true;      // end of the bitmap
      case 2: at += 2; break;   // a move right and down
      default: {                // `value` pixels as they are, padded to whole 16-bit words
        const std::uint64_t bytes = fourBits ? (value + 1u) / 2u : value;
        at += (bytes + 1) / 2 * 2;
      }
    }
  }
  return false;
}

// --- PNG ----------------------------------------------------------------------

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

HeaderState ParsePng(std::string_view b, PictureHeader* header) {
  if (b.size() < 8 + 8 + 13) return HeaderState::Incomplete;
  if (Be32(b, 8) != 13 || b.substr(12, 4) != "IHDR") return HeaderState::Broken;
  const std::int64_t width = Be32(b, 16), height = Be32(b, 20);
  if (!WithinBounds(width, height)) return HeaderState::Broken;
  header->layout = PictureLayout::Png;
  header->size = QSize(int(width), int(height));
  return HeaderState::Read;
}

// Every chunk is whole, up to and including IEND.
bool ReachesPngEnd(std::string_view b) {
  std::uint64_t at = kPngSignature.size();
  while (at + 8 <= b.size()) {
    const std::uint64_t length = Be32(b, at);
    if (length > 0x7FFFFFFFu) return false;
    const std::string_view type = b.substr(at + 4, 4);
    const std::uint64_t end = at + 12 + length;  // length, type, data, CRC
    if (end > b.size()) return false;
    if (type == "IEND") return true;
    at = end;
  }
  return false;
}

// --- JPEG ---------------------------------------------------------------------

bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}
bool StandsAlone(std::uint8_t marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

// The marker at or after `at` (as a JPEG decoder finds it: bytes before a
// marker are skipped, fill bytes 0xFF run into it); its code and the position
// after it, or nothing at the end of the bytes.
bool NextMarker(std::string_view b, std::uint64_t* at, std::uint8_t* marker) {
  for (;;) {
    const void* ff = *at < b.size() ? std::memchr(b.data() + *at, 0xFF, b.size() - *at) : nullptr;
    if (ff == nullptr) return false;
    std::uint64_t i = std::uint64_t(static_cast<const char*>(ff) - b.data());
    while (i < b.size() && Byte(b, i) == 0xFF) ++i;
    if (i >= b.size()) return false;
    if (Byte(b, i) != 0x00) {  // 0xFF 0x00 is a 0xFF inside the coded data
      *marker = Byte(b, i);
      *at = i + 1;
      return true;
    }
    *at = i + 1;
  }
}

HeaderState ParseJpeg(std::string_view b, PictureHeader* header) {
  std::uint64_t at = 2;
  for (;;) {
    if (at >= b.size()) return HeaderState::Incomplete;
    if (Byte(b, at) != 0xFF) return HeaderState::Broken;  // the header's segments follow each other
    std::uint8_t marker = 0;
    if (!NextMarker(b, &at, &marker)) return HeaderState::Incomplete;
    if (StandsAlone(marker)) continue;
    if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return HeaderState::Broken;  // no frame yet
    if (at + 2 > b.size()) return HeaderState::Incomplete;
    const std::uint32_t length = Be16(b, at);
    if (length < 2) return HeaderState::Broken;
    if (IsStartOfFrame(marker)) {
      if (length < 8) return HeaderState::Broken;
      if (at + 7 > b.size()) return HeaderState::Incomplete;
      const std::int64_t height = Be16(b, at + 3), width = Be16(b, at + 5);
      // A height of 0 (given later, by a DNL marker) is not read by Qt's decoder.
      if (!WithinBounds(width, height)) return HeaderState::Broken;
      header->layout = PictureLayout::Jpeg;
      header->size = QSize(int(width), int(height));
      return HeaderState::Read;
    }
    at += length;
  }
}

// The segments and the coded data run on to the end-of-image marker.
bool ReachesEndOfImage(std::string_view b) {
  std::uint64_t at = 2;
  std::uint8_t marker = 0;
  while (NextMarker(b, &at, &marker)) {
    if (marker == 0xD9) return true;
    if (StandsAlone(marker)) continue;
    if (at + 2 > b.size()) return false;
    const std::uint32_t length = Be16(b, at);
    if (length < 2 || at + length > b.size()) return false;
    at += length;  // after a start of scan, the coded data: NextMarker passes over it
  }
  return false;
}

// --- all layouts --------------------------------------------------------------

const char* QtFormatOf(PictureLayout layout) {
  switch (layout) {
    case PictureLayout::Bitmap:
    case PictureLayout::RleBitmap: return "bmp";
    case PictureLayout::Png: return "png";
    case PictureLayout::Jpeg: return "jpeg";
  }
  return "";
}

// How much of a file the header of any accepted layout is read from, before
// a JPEG's metadata in front of its frame header makes it give up.
constexpr std::size_t kFirstHeaderRead = 4096;
constexpr std::size_t kLongestHeaderRead = 1 << 20;

}  // namespace

HeaderState ParsePictureHeader(std::string_view bytes, PictureHeader* header) {
  if (bytes.size() < 2) return HeaderState::Incomplete;
  if (bytes.substr(0, 2) == "BM") {
    BitmapFields fields;
    return ParseBitmap(bytes, &fields, header);
  }
  if (Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8) return ParseJpeg(bytes, header);
  if (bytes.size() < kPngSignature.size()) {
    return kPngSignature.substr(0, bytes.size()) == bytes ? HeaderState::Incomplete : HeaderState::Broken;
  }
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) return ParsePng(bytes, header);
  return HeaderState::Broken;
}

bool IsWholePicture(std::string_view bytes, const PictureHeader& header) {
  switch (header.layout) {
    case PictureLayout::Bitmap:
    case PictureLayout::RleBitmap: {
      BitmapFields fields;
      PictureHeader again;
      if (ParseBitmap(bytes, &fields, &again) != HeaderState::Read) return false;
      return header.layout == PictureLayout::Bitmap ? HoldsEveryRow(bytes, fields)
                                                    : ReachesEndOfBitmap(bytes, fields);
    }
    case PictureLayout::Png: return ReachesPngEnd(bytes);
    case PictureLayout::Jpeg: return ReachesEndOfImage(bytes);
  }
  return false;
}

QImage DecodeRgbBitmap(const QByteArray& bytes) {
  const std::string_view b(bytes.constData(), std::size_t(bytes.size()));
  BitmapFields f;
  PictureHeader header;
  if (b.substr(0, 2) != "BM" || ParseBitmap(b, &f, &header) != HeaderState::Read || f.headerSize != 40 ||
      f.bitsPerPixel != 24 || f.compression != kUncompressed || !HoldsEveryRow(b, f)) {
    return {};
  }
  const int width = header.size.width(), rows = header.size.height();
  QImage image(width, rows, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const qsizetype rowBytes = (qsizetype(width) * 3 + 3) / 4 * 4;
  const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + f.pixelsAt;
  for (int y = 0; y < rows; ++y) {
    // Rows run bottom-up unless the height is negative.
    const uchar* from = pixels + rowBytes * (f.height > 0 ? rows - 1 - y : y);
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x, from += 3) to[x] = 0xFF000000u | from[2] << 16 | from[1] << 8 | from[0];
  }
  return image;
}

QImage DecodePicture(const QByteArray& bytes) {
  const std::string_view b(bytes.constData(), std::size_t(bytes.size()));
  PictureHeader header;
  if (std::int64_t(b.size()) > kMaxPictureFileBytes || ParsePictureHeader(b, &header) != HeaderState::Read ||
      !IsWholePicture(b, header)) {
    return {};
  }
  // The game's own pictures take the fast way; anything else Qt reads.
  if (QImage fast = DecodeRgbBitmap(bytes); !fast.isNull()) return fast;
  QByteArray data = bytes;  // shared, not copied
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer, QtFormatOf(header.layout));
  reader.setDecideFormatFromContent(false);
  reader.setAutoTransform(false);
  reader.setAllocationLimit(int(4 * kMaxPicturePixels / (1024 * 1024)) + 1);
  if (reader.size() != header.size) return {};
  QImage image;
  if (!reader.read(&image) || image.size() != header.size) return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage ReadPictureFile(const QString& path) {
  const std::filesystem::path file(QFile::encodeName(path).toStdString());
  const std::optional<std::string> bytes = ReadRegularFile(file, std::size_t(kMaxPictureFileBytes));
  if (!bytes) throw AssetError(path);
  QImage image = DecodePicture(QByteArray::fromRawData(bytes->data(), qsizetype(bytes->size())));
  if (image.isNull()) throw AssetError(path);
  return image;
}

QSize ReadPictureFileSize(const QString& path) {
  const std::filesystem::path name(QFile::encodeName(path).toStdString());
  std::optional<RegularFile> file = OpenRegularFile(name);
  if (!file || file->size > std::uint64_t(kMaxPictureFileBytes)) throw AssetError(path);
  std::string bytes;
  for (const std::size_t want : {kFirstHeaderRead, kLongestHeaderRead}) {
    bytes.resize(std::size_t(std::min<std::uint64_t>(want, file->size)));
    const long long got = ReadAt(file->handle, 0, bytes.data(), bytes.size());
    if (got < 0) throw AssetError(path);
    bytes.resize(std::size_t(got));
    PictureHeader header;
    switch (ParsePictureHeader(bytes, &header)) {
      case HeaderState::Read: return header.size;
      case HeaderState::Broken: throw AssetError(path);
      case HeaderState::Incomplete:
        if (bytes.size() >= file->size) throw AssetError(path);
        break;
    }
  }
  throw AssetError(path);
}

}  // namespace vantrel
