// The pictures the game ships packed in one file, img/pictures.rcc beside
// the program: a Qt binary resource file (rcc --binary), every picture in it
// a BMP compressed with zstd. Qt's resource system finds a picture in it and
// unpacks it (libzstd); the file is mapped into memory, never read whole, so
// opening it costs a few system calls and a picture's unpacking a few
// milliseconds (docs/performance.md).
//
// A language's rendering of a picture with words is kept as the tiles that
// differ from the common picture (gfx/picture_tiles.h): the entry
// "<name>.tiles" is the index, "<name>.tiles.bmp" the strip of tiles.
//
// The store is the game's own file, but it is treated as any of its files: a
// file that is missing, not a regular file, or not a whole store is no store
// (every picture in it is then missing), and a picture is read only within
// the bounds of ReadPictureFile and only when it is whole.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace vantrel {

class PictureStore {
 public:
  // The store's file below a program folder: "<programDir>/img/pictures.rcc".
  static QString FileIn(const QString& programDir);

  // Maps and registers the store at `file`; an empty store when that fails.
  explicit PictureStore(const QString& file);
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  bool IsOpen() const;

  // Whether the store holds the picture `name` ("img/en/Title-Back.bmp"),
  // whole or as tiles.
  bool Holds(const QString& name) const;

  // The picture `name` as RGB32; a null image when the store does not hold
  // it or it is not whole.
  QImage Read(const QString& name) const;

  // The size of the picture `name` (from its header where it is whole); an
  // empty size when the store does not hold it or it is broken.
  QSize Size(const QString& name) const;

 private:
  struct Mapping;
  QByteArray Bytes(const QString& name, qint64 maxBytes) const;
  std::unique_ptr<Mapping> mapping_;
};

}  // namespace vantrel
