// Fuzz target for the picture readers: the header checks, the whole-file
// checks of every accepted layout, the game's own fast BMP decoder and Qt's
// decoders behind them (ui/shell/picture_file.h).
//
// Checks, beyond "never crashes, never reads out of bounds": a picture that
// decodes has the size its header gives, within the game's bounds; reading
// the header from the file's first bytes (as the @2x rule does) gives the
// same size as from the whole file, or asks for more; and the fast decoder
// gives exactly what Qt's BMP reader gives for the same bytes.
#include <QByteArray>
#include <QImage>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/shell/picture_file.h"

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// Qt's decoders warn about every odd input on stderr; the fuzzer's own
// report is what counts.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qInstallMessageHandler(Quiet);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::string_view view(bytes.constData(), size);

  PictureHeader whole;
  const HeaderState state = ParsePictureHeader(view, &whole);
  if (state == HeaderState::Read) {
    Check(whole.size.width() > 0 && whole.size.height() > 0 && whole.size.width() <= kMaxPictureSide &&
              whole.size.height() <= kMaxPictureSide &&
              std::int64_t(whole.size.width()) * whole.size.height() <= kMaxPicturePixels,
          "a header's size is within bounds");
    for (const std::size_t prefix : {std::size_t(2), std::size_t(30), std::size_t(600), std::size_t(4096)}) {
      if (prefix >= size) break;
      PictureHeader part;
      const HeaderState first = ParsePictureHeader(view.substr(0, prefix), &part);
      Check(first == HeaderState::Incomplete || (first == HeaderState::Read && part.size == whole.size),
            "the first bytes give the whole file's size or ask for more");
    }
    (void)IsWholePicture(view, whole);
  }

  const QImage image = DecodePicture(bytes);
  if (!image.isNull()) {
    Check(state == HeaderState::Read && image.size() == whole.size, "a picture has its header's size");
    Check(image.format() == QImage::Format_RGB32, "a picture is RGB32");
  }

  const QImage fast = DecodeRgbBitmap(bytes);
  if (!fast.isNull()) {
    Check(image == fast, "the fast decoder is what DecodePicture gives");
    const QImage qt = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    Check(qt.size() == fast.size(), "the fast decoder's size is Qt's");
    Check(qt == fast, "the fast decoder's pixels are Qt's");
  }
  return 0;
}
