// A window the player sizes: the time from a resize of the game window to
// the battle page's first frame at the new size (the page laid out again,
// its pictures fitted), and a full repaint of the battle page in a
// fullscreen window of 3840 × 2160 with its peak memory. The real pages over
// the rendered pictures beside the executable; offscreen unless a display
// is chosen. The pictures above twice the designed size come from the
// vector renderer in the game; here its renderings are not waited for, so
// the repaint is measured with the pictures at hand (the cost of drawing
// them does not depend on where they came from: each is drawn 1:1 from a
// copy scaled once to the screen's pixels).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/resource.h>

#include <chrono>

#include "app/window_factory.h"
#include "bench_support.h"
#include "cpu/random.h"
#include "engine/headless_ports.h"
#include "ui/battle/kor_main.h"
#include "ui/front/title_switches.h"
#include "ui/shell/game_window.h"
#include "ui/shell/page_zoom.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/screen_manager.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

// The game's window and pages with the battle screen shown.
struct Game {
  Game()
      : factory(
            switches, [](AppServices& s) -> QWidget* { return new Kor_Main(s); }, {}),
        services{gv, sound, switches, random, dialogs, exit, screens,
                 QDir::temp().filePath("vantrel-bench-zoom-Tarvo.ini"), pictures},
        screens(gv, [this](ScreenId id) { return factory.Create(id); }) {
    FillStartUpState(gv, QCoreApplication::applicationDirPath().toStdString());
    factory.Attach(services);
    screens.ShowFirst(ScreenId::Kor_Sub);
    exposed = QTest::qWaitForWindowExposed(&screens.TopLevel());
    screens.OpenFromTitle(ScreenId::Kor_Main);
    QCoreApplication::processEvents();
  }
  GameWindow& Window() { return screens.TopLevel(); }
  QWidget& Battle() { return *screens.Window(ScreenId::Kor_Main); }

  Gamevariable gv;
  SilentSound sound;
  TitleSwitches switches;
  SeededRandom random{5};
  bench::NoBoxes dialogs;
  bench::NoExit exit;
  GameWindowFactory factory;
  PictureLibrary pictures{gv.AppPath, nullptr};
  AppServices services;
  ScreenManager screens;
  bool exposed = false;
};

bool PicturesPresent() {
  return bench::PictureBeside("\\img\\Main-Back.bmp");
}

// Notes the first paint of the battle page after it was armed.
class PagePaint final : public QObject {
 public:
  explicit PagePaint(QWidget& page) : page_(page) {}
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w == &page_ || page_.isAncestorOf(w)) painted = true;
    }
    return false;
  }

 private:
  QWidget& page_;
};

// Arg: the zoom the window is sized for, in hundredths. Each iteration
// resizes between that size and one a tenth larger, so every resize lays
// the page out at a new zoom.
void BM_ResizeToFirstFrame(benchmark::State& state) {
  if (!PicturesPresent()) return state.SkipWithError("no rendered pictures beside the benchmark");
  Game game;
  if (!game.exposed) return state.SkipWithError("the game window never showed");
  PagePaint paint(game.Battle());
  qApp->installEventFilter(&paint);
  const qreal zoom = state.range(0) / 100.0;
  bool larger = false;
  for (auto _ : state) {
    const QSize size = Zoomed(GameWindow::LargestPage, larger ? zoom + 0.1 : zoom);
    larger = !larger;
    paint.painted = false;
    const auto t0 = Clock::now();
    game.Window().resize(size);
    while (!paint.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  qApp->removeEventFilter(&paint);
}
BENCHMARK(BM_ResizeToFirstFrame)->Arg(100)->Arg(125)->Arg(150)->Arg(200)
    ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The whole battle page painted again, fullscreen on a 3840 × 2160 screen;
// counter peak_rss_mb: the process's peak resident memory by then.
void BM_FullRepaintAt3840x2160(benchmark::State& state) {
  if (!PicturesPresent()) return state.SkipWithError("no rendered pictures beside the benchmark");
  Game game;
  if (!game.exposed) return state.SkipWithError("the game window never showed");
  game.Window().resize(3840, 2160);
  QCoreApplication::processEvents();
  QWidget& page = game.Battle();
  // Painted into a surface of the screen's pixels, as the window's backing
  // store is; the pictures' copies at the screen's pixels are made once.
  const qreal ratio = page.devicePixelRatioF();
  QImage surface(page.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  surface.setDevicePixelRatio(ratio);
  page.render(&surface);
  for (auto _ : state) {
    page.render(&surface);
    benchmark::DoNotOptimize(surface.constBits());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["zoom"] = ZoomOf(page);
}
BENCHMARK(BM_FullRepaintAt3840x2160)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return vantrel::bench::RunQtBenchmarks(argc, argv); }
