#include "ui/shell/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

namespace {

QImage ReadPicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw AssetError(path);
  const QByteArray bytes = file.readAll();
  if (IsTruncatedBitmap(bytes)) throw AssetError(path);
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
  if (const QWindow* window = widget.window()->windowHandle()) return window->devicePixelRatio();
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
