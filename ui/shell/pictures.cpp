#include "ui/shell/pictures.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <limits>

#include "engine/match_state.h"

namespace vantrel {
namespace {

quint32 Le32(const QByteArray& b, int at) {
  return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
         quint32(quint8(b[at + 3])) << 24;
}

// Qt's BMP reader accepts a file cut short and leaves the missing rows
// unfilled, so a truncated picture would be shown with garbage rows instead
// of being reported. An uncompressed BMP must hold every row its header
// promises.
bool IsTruncatedBitmap(const QByteArray& bytes) {
  if (bytes.size() < 54 || !bytes.startsWith("BM")) return false;
  const quint32 pixelsAt = Le32(bytes, 10);
  const auto width = static_cast<qint32>(Le32(bytes, 18));
  const auto height = static_cast<qint32>(Le32(bytes, 22));
  const int bitsPerPixel = quint8(bytes[28]) | quint8(bytes[29]) << 8;
  const quint32 compression = Le32(bytes, 30);
  if (compression != 0 || width <= 0 || bitsPerPixel <= 0) return false;  // left to the reader
  const qint64 rowBytes = (qint64(width) * bitsPerPixel + 31) / 32 * 4;
  const qint64 rows = height < 0 ? -qint64(height) : qint64(height);
  return bytes.size() < qint64(pixelsAt) + rowBytes * rows;
}

}  // namespace

QImage DecodeRgbBitmap(const QByteArray& bytes) {
  if (bytes.size() < 54 || !bytes.startsWith("BM") || IsTruncatedBitmap(bytes)) return {};
  const quint32 pixelsAt = Le32(bytes, 10);
  const quint32 headerSize = Le32(bytes, 14);
  const auto width = static_cast<qint32>(Le32(bytes, 18));
  const auto height = static_cast<qint32>(Le32(bytes, 22));
  const int planes = quint8(bytes[26]) | quint8(bytes[27]) << 8;
  const int bitsPerPixel = quint8(bytes[28]) | quint8(bytes[29]) << 8;
  if (headerSize != 40 || planes != 1 || bitsPerPixel != 24 || Le32(bytes, 30) != 0 || width <= 0 ||
      height == 0 || height == std::numeric_limits<qint32>::min() || width > 32767 || height > 32767 ||
      height < -32767 || pixelsAt < 54) {
    return {};
  }
  const int rows = height < 0 ? -height : height;
  QImage image(width, rows, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const qsizetype rowBytes = (qsizetype(width) * 3 + 3) / 4 * 4;
  const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + pixelsAt;
  for (int y = 0; y < rows; ++y) {
    // Rows run bottom-up unless the height is negative.
    const uchar* from = pixels + rowBytes * (height > 0 ? rows - 1 - y : y);
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x, from += 3) to[x] = 0xFF000000u | from[2] << 16 | from[1] << 8 | from[0];
  }
  return image;
}

namespace {

QImage ReadPicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw AssetError(path);
  const QByteArray bytes = file.readAll();
  if (IsTruncatedBitmap(bytes)) throw AssetError(path);
  // The game's own pictures take the fast way; anything else Qt reads.
  if (QImage fast = DecodeRgbBitmap(bytes); !fast.isNull()) return fast;
  QImage image = QImage::fromData(bytes);
  if (image.isNull()) throw AssetError(path);
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage LoadPicture(const QString& programDir, std::string_view relative) {
  return ReadPicture(QString::fromStdString(ProgramFile(programDir.toStdString(), relative)));
}

int PictureDensityFor(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

qreal DevicePixelRatioOf(const QWidget& widget) {
  const QWidget* top = widget.window();
  if (top->isVisible()) {
    if (const QWindow* window = top->windowHandle()) return window->devicePixelRatio();
  }
  // A window being made opens where the game's window on screen is (the
  // screen manager puts it there), so it takes that window's density, on
  // whichever monitor the player has put it.
  const QWidget* active = QApplication::activeWindow();
  if (active && active != top && active->windowHandle()) return active->windowHandle()->devicePixelRatio();
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != top && other->isVisible() && other->windowHandle()) return other->windowHandle()->devicePixelRatio();
  }
  if (const QScreen* screen = widget.screen()) return screen->devicePixelRatio();
  return widget.devicePixelRatioF();
}

std::string DoubleDensityFile(std::string_view relative) {
  const std::size_t dot = relative.rfind('.');
  const std::size_t folder = relative.find_last_of("\\/");
  const bool hasExtension = dot != std::string_view::npos && (folder == std::string_view::npos || dot > folder);
  if (!hasExtension) return std::string(relative) + "@2x";
  return std::string(relative.substr(0, dot)) + "@2x" + std::string(relative.substr(dot));
}

QImage LoadPictureFor(const QString& programDir, std::string_view relative, qreal devicePixelRatio) {
  if (PictureDensityFor(devicePixelRatio) == 1) return LoadPicture(programDir, relative);
  const QString twice =
      QString::fromStdString(ProgramFile(programDir.toStdString(), DoubleDensityFile(relative)));
  if (!QFileInfo::exists(twice)) return LoadPicture(programDir, relative);
  QImage image = ReadPicture(twice);
  image.setDevicePixelRatio(2.0);
  return image;
}

}  // namespace vantrel
