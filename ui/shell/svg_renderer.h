// The game's vector renderer: the program vantrel-render beside the game,
// run away from the window thread, which renders a picture's SVG source the
// way the picture generator does and keeps each rendering as a PNG in the
// player's cache folder. The PNGs are read back on a thread of their own.
// Nothing of this runs before the first zoom above twice the designed size.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <deque>
#include <memory>

#include "ui/shell/picture_library.h"

class QProcess;

namespace vantrel {

class SvgRenderer final : public VectorRenderer {
 public:
  // `program`: the renderer's executable; `sources`: folders of vector
  // sources, the first that has a picture wins (a request in a language
  // puts each folder's <language>/ subfolder before it); `cache`: where
  // renderings are kept.
  SvgRenderer(QString program, QStringList sources, QString cache);
  ~SvgRenderer() override;

  void Render(const std::vector<Request>& requests,
              std::function<void(const Request&, const QImage&)> done) override;

  // The player's cache folder for the game: $XDG_CACHE_HOME/vantrel when
  // that is an absolute path, else ~/.cache/vantrel.
  static QString DefaultCacheFolder();

 private:
  struct Batch {
    std::vector<Request> requests;
    std::function<void(const Request&, const QImage&)> done;
  };
  void StartNext();
  void Finished(const Batch& batch, const QByteArray& output);

  QString program_;
  QStringList sources_;
  QString cache_;
  std::deque<Batch> batches_;
  QProcess* running_ = nullptr;
  // Last: destroyed first, waiting for any PNG still being read, before the
  // object the results are delivered through goes.
  QObject deliver_;
  QThreadPool readers_;
};

}  // namespace vantrel
