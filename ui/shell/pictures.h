// Loading the game's picture files. A missing or unreadable picture is not
// something the game can play on without: it raises AssetError naming the
// file, which the program reports to the player before it ends cleanly.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <string>
#include <string_view>

#include "ui/shell/picture_file.h"  // AssetError, DecodeRgbBitmap

class QWidget;

namespace vantrel {

class PictureStore;

// Where a picture is read from: its own file beside the program
// (`programDir` followed by `relative`, "\img\…"), or else the copy in the
// picture store of that program folder (`store`, picture_store.h; may be
// null). A file of its own always wins, so a player or a test can put a
// picture in the store's place; anything in its place (a broken file, a
// folder, a FIFO, a device) is then that picture, and broken; a link that
// leads nowhere is nothing. A picture in neither place is missing. Either
// way AssetError names the file beside the program.
QImage LoadPicture(const QString& programDir, std::string_view relative, const PictureStore* store = nullptr);

// Whether the picture `relative` is there, as a file of its own or in the store.
bool PictureExists(const QString& programDir, std::string_view relative, const PictureStore* store = nullptr);

// The name a picture has in the store: `relative` without its leading
// separator, with '/' between folders ("\img\en\X.bmp" -> "img/en/X.bmp").
QString StoredName(std::string_view relative);

// The pictures come in two densities: the 1x files, and "<base>@2x.bmp"
// beside each, drawn from the same source at twice the width and height.
// A screen of device pixel ratio 1 (or less) reads the 1x files only; any
// higher ratio reads the @2x files and lets Qt draw them at the screen's
// pixels: 1:1 at 2, smoothly scaled down at 1.25 or 1.5, never scaled up.
int PictureDensityFor(qreal devicePixelRatio);

// The device pixel ratio `widget` is drawn at: its window's once that is on
// screen; for a window still being made, that of the game window on screen
// (where the new one will be placed), or else of the primary screen.
qreal DevicePixelRatioOf(const QWidget& widget);

// The relative name of the @2x file of `relative`
// ("\img\Main-Back.bmp" -> "\img\Main-Back@2x.bmp").
std::string DoubleDensityFile(std::string_view relative);

// Loads the picture for a screen of `devicePixelRatio`: at density 1 exactly
// LoadPicture; at density 2 the @2x file, marked with device pixel ratio 2
// so that every size and position stays in logical pixels. An install
// without the @2x file, or with an @2x file that is not exactly twice the
// width and height of its 1x file (a 1x picture copied in its place), gets
// the 1x picture instead, which Qt draws smoothly scaled up; of the 1x file
// only its header is read to tell. A broken @2x file (or 1x header) raises
// AssetError like any other picture. Each of the two files is looked for as
// LoadPicture looks for it.
QImage LoadPictureFor(const QString& programDir, std::string_view relative, qreal devicePixelRatio,
                      const PictureStore* store = nullptr);

}  // namespace vantrel
