#include "ui/shell/pictures.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <system_error>

#include "engine/match_state.h"
#include "ui/shell/picture_store.h"

namespace vantrel {
namespace {

QString FileBeside(const QString& programDir, std::string_view relative) {
  return QString::fromStdString(ProgramFile(programDir.toStdString(), relative));
}

// Whether anything is at `path` (a link that leads nowhere is nothing); a
// place that cannot be looked at counts as taken, and then fails to be read.
bool Taken(const QString& path) {
  std::error_code error;
  const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), error);
  return status.type() != std::filesystem::file_type::not_found;
}

// Where `relative` is read from: its own file, or the store (`stored`).
QString Place(const QString& programDir, std::string_view relative, const PictureStore* store, bool* stored) {
  const QString path = FileBeside(programDir, relative);
  *stored = store != nullptr && !Taken(path) && store->Holds(StoredName(relative));
  return path;
}

}  // namespace

QString StoredName(std::string_view relative) {
  QString name = QString::fromUtf8(relative.data(), qsizetype(relative.size()));
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
  return name;
}

QImage LoadPicture(const QString& programDir, std::string_view relative, const PictureStore* store) {
  bool stored = false;
  const QString path = Place(programDir, relative, store, &stored);
  if (!stored) return ReadPictureFile(path);
  QImage image = store->Read(StoredName(relative));
  if (image.isNull()) throw AssetError(path);
  return image;
}

bool PictureExists(const QString& programDir, std::string_view relative, const PictureStore* store) {
  bool stored = false;
  return Taken(Place(programDir, relative, store, &stored)) || stored;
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

QImage LoadPictureFor(const QString& programDir, std::string_view relative, qreal devicePixelRatio,
                      const PictureStore* store) {
  if (PictureDensityFor(devicePixelRatio) == 1) return LoadPicture(programDir, relative, store);
  const std::string twice = DoubleDensityFile(relative);
  if (!PictureExists(programDir, twice, store)) return LoadPicture(programDir, relative, store);
  bool stored = false;
  const QString once = Place(programDir, relative, store, &stored);
  QSize designed;
  if (!stored) {
    designed = ReadPictureFileSize(once);
  } else if (designed = store->Size(StoredName(relative)); designed.isEmpty()) {
    throw AssetError(once);
  }
  QImage image = LoadPicture(programDir, twice, store);
  // Only a picture of exactly twice the pixels keeps the design's logical
  // size at ratio 2; anything else would be drawn at the wrong size.
  if (image.size() != designed * 2) return LoadPicture(programDir, relative, store);
  image.setDevicePixelRatio(2.0);
  return image;
}

}  // namespace vantrel
