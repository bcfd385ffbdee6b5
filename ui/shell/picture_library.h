// Where every picture a page draws comes from. A page asks for a picture by
// its file name ("\img\Title-Back.bmp") and the screen scale it is drawn at
// (screen pixels per design pixel: the page's zoom times the screen's
// density), and gets a rendering at least as fine as the screen's pixels:
//  - up to 1, the 1x file;
//  - up to 2, the twice-size file (or the 1x file where that is missing or
//    unusable);
//  - above 2, a rendering of the picture's vector source at exactly the
//    size shown. Renderings are made away from the window thread and kept
//    in the player's cache folder, so a size is rendered once. Until one is
//    ready, the best picture at hand is given (the page draws it smoothly
//    scaled), and `onRendered` asks the page shown to fit its pictures again.
// Every picture carries its density as its device pixel ratio, so its
// logical size is always its designed size.
//
// The files come from the program folder's img/ or, where a picture has no
// file of its own there, from the picture store beside them
// (img/pictures.rcc, picture_store.h), opened with the first picture asked
// for and again whenever the program folder changes.
//
// Pictures with words come in a rendering per language, img/<language>/
// beside the common img/ files (and their vector sources in
// svg/<language>/<group>/ before the common svg/<group>/): in a language
// other than the game's own, a picture is read from that language's folder
// where it has one, else from the common one. Each picture is marked with
// the file it was read from, so that after a change of language a picture
// shown is no longer the right one even at the same density.
#pragma once

#include <QHash>
#include <QSet>
#include <QImage>
#include <QSize>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vantrel {

class PictureStore;

// Makes renderings of a picture's vector source.
class VectorRenderer {
 public:
  struct Request {
    QString file;      // the picture's file name, as the game reads it ("\img\Title-Back.bmp")
    QSize size;        // in pixels
    QString language;  // the language whose vector sources come first; empty for the common ones
  };
  virtual ~VectorRenderer() = default;
  // Starts renderings, on another thread or process; `done` is called on the
  // window thread with each one (a null image when it could not be made).
  virtual void Render(const std::vector<Request>& requests,
                      std::function<void(const Request&, const QImage&)> done) = 0;
};

// What a control shows now: the picture's density (its device pixel ratio;
// 0 for none) and the file it was read from (empty when not known: then only
// the density is compared).
struct ShownPicture {
  qreal density = 0;
  QString file;
};

class PictureLibrary {
 public:
  // Pictures are read below `programDir`, the game's program folder as the
  // match state holds it (it is read at every call). `renderer` may be null:
  // above 2 the twice-size file is then the finest.
  PictureLibrary(const std::string& programDir, std::unique_ptr<VectorRenderer> renderer);
  ~PictureLibrary();
  PictureLibrary(const PictureLibrary&) = delete;
  PictureLibrary& operator=(const PictureLibrary&) = delete;

  // The density a picture drawn at `screenScale` is read at: 1, 2, or the
  // scale itself above 2.
  static qreal DensityFor(qreal screenScale);

  // The language the pictures are read in: "" for the game's own words,
  // else a language with renderings of its own in img/<language>/.
  void SetLanguage(const QString& language);
  const QString& Language() const { return language_; }

  // The file `file` ("\img\Title-Back.bmp") is read from in the present
  // language: "\img\<language>\Title-Back.bmp" where that language has
  // its own rendering (a file of its own or in the store), else `file` itself.
  QString FileFor(std::string_view file);

  using Shown = ShownPicture;
  // The marks of a picture this library gave.
  static Shown ShownOf(const QImage& picture);

  // The best rendering at hand of `file` for `screenScale`, or a null image
  // when the one the caller shows now, `shown`, is still the best at hand
  // (the same file in the present language, at the density wanted), so
  // nothing is read again. A missing or broken file raises AssetError.
  QImage Picture(std::string_view file, qreal screenScale, const Shown& shown = {});

  // The same for a strip cut into `cells` equal cells (columns × rows): a
  // vector rendering is made a whole number of pixels per cell, at least
  // as fine as asked.
  QImage Strip(std::string_view file, qreal screenScale, QSize cells, const Shown& shown = {});

  // Picture() for a caller that always wants a picture: `shown` itself
  // when it is still the best at hand.
  QImage Fitted(std::string_view file, qreal screenScale, const QImage& shown);

  // Called on the window thread when a rendering asked for has arrived.
  std::function<void()> onRendered;
  // Told of every file read, as read ("\img\en\Title-Back.bmp"): the
  // tests' way to see which rendering each page took.
  std::function<void(const QString& file)> onRead;

  // Another renderer from now on (a test's).
  void SetRenderer(std::unique_ptr<VectorRenderer> renderer) { renderer_ = std::move(renderer); }

  // How long after the last request renderings are started, so that a
  // window being dragged larger asks only for the size it ends at.
  void SetRenderDelay(int ms) { renderDelayMs_ = ms; }

  // The picture store of the present program folder (empty where it has none).
  const PictureStore& Store();

 private:
  struct Pending;
  QImage Fine(std::string_view file, qreal screenScale, QSize cells, const Shown& shown);
  QImage ReadFile(const QString& key, const QString& file, int density);
  void Ask(const QString& key, const QString& file, const QString& language, QSize size, qreal designWidth);
  void StartRenderings();

  const std::string& programDir_;
  std::unique_ptr<PictureStore> store_;
  std::string storeDir_;  // the program folder store_ belongs to
  QString language_;
  QHash<QString, bool> ownRendering_;  // whole path of a language's file -> whether it is there
  std::unique_ptr<VectorRenderer> renderer_;
  // Renderings that arrived, newest last; only those of the present sizes
  // are kept.
  struct Rendering {
    QString file;
    QImage image;
  };
  std::deque<Rendering> renderings_;
  struct Asked {
    QSize size;
    qreal designWidth = 0;
    QString file;      // as read, in its language's folder or not
    QString language;  // whose vector sources come first
  };
  QHash<QString, Asked> asked_;  // file -> the rendering asked for and not yet arrived
  QSet<QString> onlyOnce_;       // files with no usable twice-size picture
  QHash<QString, QSizeF> designs_;  // each file's designed size, once read
  std::vector<VectorRenderer::Request> queue_;
  std::unique_ptr<Pending> pending_;
  int renderDelayMs_ = 200;
};

}  // namespace vantrel
