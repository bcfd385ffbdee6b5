// What the window benchmarks share: message boxes that never open, an exit
// that never ends the program, running the event loop for a while, a probe
// for a widget's first paint, whether the rendered pictures lie beside the
// benchmark, and the benchmark program's start.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <string_view>

#include "ui/shell/app_services.h"
#include "ui/shell/picture_store.h"
#include "ui/shell/pictures.h"

namespace vantrel::bench {

class NoBoxes final : public Dialogs {
 public:
  bool AskQuit(QWidget*) override { return false; }
  void ShowResult(QWidget*, const QString&) override {}
};

class NoExit final : public ProgramExit {
 public:
  void EndProgram() override {}
};

// Whether the game would find `picture` ("\\img\\Title-Back.bmp") beside the
// benchmark: a file of its own or in the picture store there.
inline bool PictureBeside(std::string_view picture) {
  const QString dir = QCoreApplication::applicationDirPath();
  const PictureStore store(PictureStore::FileIn(dir));
  return PictureExists(dir, picture, &store);
}

inline void RunEventLoopFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Installed as an event filter: notes the first paint of the watched widget.
class FirstPaint final : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// Runs the benchmarks in a Qt application, offscreen unless the caller
// chose a platform.
inline int RunQtBenchmarks(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace vantrel::bench
