// Picture stores for tests, packed the way the build packs the game's: Qt's
// rcc, every file compressed with zstd.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace vantrel::testing {

// Writes a picture store at `storeFile` holding `files` (each its name in the
// store, "img/A.bmp", and its bytes); false, with rcc's complaint in `error`,
// when rcc fails.
bool PackStore(const QString& storeFile, const std::vector<std::pair<QString, QByteArray>>& files,
               QString* error = nullptr);

// The bytes of `image` as a 24-bit BMP, as the picture generator writes them.
QByteArray BmpBytes(const QImage& image);

}  // namespace vantrel::testing
