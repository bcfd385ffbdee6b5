// Reading one picture file, safely and within bounds. This is the only place
// that opens a picture: what is above it (pictures.h) decides which file to
// read and at which density.
//
// The layouts the game reads are BMP (uncompressed at 1, 4, 8, 16, 24 or 32
// bits a pixel, with bit fields at 16 and 32, or run-length encoded at 4 and
// 8), PNG and JPEG. A file is opened without blocking and only as a regular
// file (a FIFO, a device or a folder in a picture's place is a broken
// picture), read only up to kMaxPictureFileBytes, and its width and height
// are taken from its header and bounded before any memory is taken for its
// pixels. It must be whole: every row of an uncompressed BMP present, the
// run-length stream of a compressed one reaching its end-of-bitmap mark, a
// PNG reaching its IEND chunk, a JPEG its end-of-image marker. Anything else
// (another format, a layout not listed, a file cut short) raises AssetError
// naming the file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace vantrel {

class AssetError : public std::runtime_error {
 public:
  explicit AssetError(const QString& path)
      : std::runtime_error(("cannot read picture file " + path).toStdString()), path_(path) {}
  const QString& Path() const { return path_; }

 private:
  QString path_;
};

// The largest picture the game reads: 16,777,216 pixels (64 MiB decoded),
// no side longer than 16,384. The game's own largest, a tall bonus picture at
// twice the size, is 1,600 × 2,800.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 24;
inline constexpr std::int64_t kMaxPictureSide = 16384;
// The largest picture file read: the largest picture as a 32-bit BMP, and
// room for its headers and palette.
inline constexpr std::int64_t kMaxPictureFileBytes = 4 * kMaxPicturePixels + (std::int64_t{1} << 20);

enum class PictureLayout { Bitmap, RleBitmap, Png, Jpeg };

// What a picture file's header says.
struct PictureHeader {
  PictureLayout layout = PictureLayout::Bitmap;
  QSize size;
};

enum class HeaderState {
  Read,        // the header is whole, its layout accepted and its size within bounds
  Incomplete,  // more of the file is needed to read the header
  Broken,      // not an accepted layout, or out of bounds
};

// Reads the header at the start of `bytes` (a file's first bytes, or all of
// it). Only header fields are read; nothing is allocated.
HeaderState ParsePictureHeader(std::string_view bytes, PictureHeader* header);

// Whether `bytes` hold the whole picture `header` describes.
bool IsWholePicture(std::string_view bytes, const PictureHeader& header);

// The picture in `bytes`, as RGB32; a null image when the bytes are not a
// whole picture of an accepted layout within bounds, or do not decode.
QImage DecodePicture(const QByteArray& bytes);

// The picture in the file at `path`, as RGB32. Raises AssetError naming the
// file when it cannot be read or is broken.
QImage ReadPictureFile(const QString& path);

// The size of the picture in the file at `path`, read from its header only
// (a few bytes, more only for a JPEG with large metadata in front). Raises
// AssetError naming the file when that header cannot be read.
QSize ReadPictureFileSize(const QString& path);

// Decodes an uncompressed 24-bit BMP with the plain 40-byte header, the
// layout the picture generator writes, straight into RGB32 rows; an empty
// image for anything else (other depths, compression, other headers, a file
// cut short, a size out of bounds), which DecodePicture then leaves to Qt's
// reader. Qt converts a BMP pixel by pixel through its general reader, about
// five times slower; the battle screen at scale 2 reads some 13 MB of them
// when it opens.
QImage DecodeRgbBitmap(const QByteArray& bytes);

}  // namespace vantrel
