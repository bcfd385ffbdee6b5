#include "ui/shell/pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "engine/match_state.h"

namespace vantrel {

QImage LoadPicture(const QString& programDir, std::string_view relative) {
  return ReadPictureFile(QString::fromStdString(ProgramFile(programDir.toStdString(), relative)));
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
  const QString once = QString::fromStdString(ProgramFile(programDir.toStdString(), relative));
  if (!QFileInfo::exists(twice)) return ReadPictureFile(once);
  const QSize designed = ReadPictureFileSize(once);
  QImage image = ReadPictureFile(twice);
  // Only a picture of exactly twice the pixels keeps the design's logical
  // size at ratio 2; anything else would be drawn at the wrong size.
  if (image.size() != designed * 2) return ReadPictureFile(once);
  image.setDevicePixelRatio(2.0);
  return image;
}

}  // namespace vantrel
