// Screen changes in the one game window: the time from a click to the new
// page's first painted frame, for title → battle, battle → bonus page (the
// click that wins the match; the result box is answered at once) and bonus
// page → battle. The real pages over the rendered pictures beside the
// executable, the clicks delivered through the window system's entry into
// Qt. Offscreen unless a display is chosen (QT_QPA_PLATFORM=xcb under
// Xvfb measures the X server's part too).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <ctime>
#include <vector>

#include "app/window_factory.h"
#include "bench_support.h"
#include "cpu/random.h"
#include "engine/headless_ports.h"
#include "engine/vocabulary.h"
#include "ui/battle/kor_main.h"
#include "ui/battle/map_grid.h"
#include "ui/front/title_switches.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/screen_manager.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

// Notes the first paint of a page other than the one shown at the click.
class FirstPaint final : public QObject {
 public:
  explicit FirstPaint(const GameWindow& window) : window_(window) {}
  void Arm() {
    before_ = window_.CurrentPage();
    painted_ = false;
  }
  bool Painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && !painted_) {
      QWidget* page = window_.CurrentPage();
      auto* w = static_cast<QWidget*>(watched);
      if (page && page != before_ && (w == page || page->isAncestorOf(w))) painted_ = true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const GameWindow& window_;
  QWidget* before_ = nullptr;
  bool painted_ = false;
};

struct Game {
  Game()
      : factory(
            switches, [](AppServices& s) -> QWidget* { return new Kor_Main(s); }, {}),
        services{gv, sound, switches, random, dialogs, exit, screens,
                 QDir::temp().filePath("vantrel-bench-switch-Tarvo.ini"), pictures},
        screens(gv, [this](ScreenId id) { return factory.Create(id); }),
        paint(screens.TopLevel()) {
    FillStartUpState(gv, QCoreApplication::applicationDirPath().toStdString());
    factory.Attach(services);
    qApp->installEventFilter(&paint);
    screens.ShowFirst(ScreenId::Kor_Sub);
    exposed = QTest::qWaitForWindowExposed(&screens.TopLevel());
  }
  ~Game() { qApp->removeEventFilter(&paint); }

  static double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }

  QWindow* Handle() { return screens.TopLevel().windowHandle(); }
  QPoint Centre(QWidget* w) { return w->mapTo(&screens.TopLevel(), w->rect().center()); }
  Kor_Main& Battle() { return *static_cast<Kor_Main*>(screens.Window(ScreenId::Kor_Main)); }

  // A click at `where`, then the event loop until the new page has painted.
  // Returns the wall-clock seconds; `cpuSeconds` the processor time the
  // program's thread spent on it meanwhile.
  double TimedClick(QPoint where) {
    paint.Arm();
    const double cpu0 = ThreadCpu();
    const auto t0 = Clock::now();
    QTest::mouseClick(Handle(), Qt::LeftButton, Qt::NoModifier, where);
    while (!paint.Painted()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    cpuSeconds = ThreadCpu() - cpu0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return seconds;
  }

  double TitleToBattle() {
    return TimedClick(Centre(screens.Window(ScreenId::Kor_Sub)->findChild<QAbstractButton*>("Command4")));
  }

  // Deploys along the bottom row and sinks two of the three command units;
  // the click on the third wins the match.
  double WinningClick() {
    Kor_Main& battle = Battle();
    battle.Events().CpTurn_Timer();
    for (std::int16_t i = 0; i < 7; ++i) {
      battle.SetCurrentCell(GridName::FG_M, Cell{static_cast<std::int16_t>(2 * i), 8});
      battle.Events().FG_M_Click();
    }
    std::vector<Cell> targets;
    for (std::int16_t row = 0; row < MapRows; ++row)
      for (std::int16_t col = 0; col < MapColumns; ++col)
        if (gv.CpBoard(col, row) == cell::Command) targets.push_back(Cell{col, row});
    for (std::size_t i = 0; i + 1 < targets.size(); ++i) {
      battle.SetCurrentCell(GridName::FG_E, targets[i]);
      battle.Events().FG_E_Click();
    }
    MapGrid& map = battle.Grid(GridName::FG_E);
    const QRect cell = map.CellRect(targets.back());
    return TimedClick(map.mapTo(&screens.TopLevel(), cell.center()));
  }

  double PageToBattle() {
    QWidget* page = screens.TopLevel().CurrentPage();
    return TimedClick(Centre(page->findChild<QWidget*>("Image1")));
  }

  void BackToTitle() {
    if (screens.IsShown(ScreenId::Kor_Main)) {
      Battle().RetTitle_Click();
    } else {
      for (int i = 0; i <= static_cast<int>(ScreenId::Kor_OmakeCG2D); ++i)
        if (i != static_cast<int>(ScreenId::Kor_Sub) && screens.IsShown(static_cast<ScreenId>(i)))
          screens.SwitchScreen(ScreenId::Kor_Sub, static_cast<ScreenId>(i));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  Gamevariable gv;
  SilentSound sound;
  TitleSwitches switches;
  SeededRandom random{5};
  bench::NoBoxes dialogs;
  bench::NoExit exit;
  GameWindowFactory factory;
  PictureLibrary pictures{gv.AppPath, nullptr};
  AppServices services;  // refers to `screens`, which goes first: it deletes the pages
  ScreenManager screens;
  FirstPaint paint;
  bool exposed = false;
  double cpuSeconds = 0;
};

// The processor time of the measured clicks, in milliseconds per click.
void ReportCpu(benchmark::State& state, double cpu) {
  state.counters["click_cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

bool PicturesPresent() {
  return bench::PictureBeside("\\img\\Title-Back.bmp");
}

void BM_TitleToBattle(benchmark::State& state) {
  if (!PicturesPresent()) return state.SkipWithError("no rendered pictures beside the benchmark");
  Game game;
  if (!game.exposed) return state.SkipWithError("the game window never showed");
  double cpu = 0;
  for (auto _ : state) {
    state.SetIterationTime(game.TitleToBattle());
    cpu += game.cpuSeconds;
    game.BackToTitle();
  }
  ReportCpu(state, cpu);
}
BENCHMARK(BM_TitleToBattle)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_BattleToPage(benchmark::State& state) {
  if (!PicturesPresent()) return state.SkipWithError("no rendered pictures beside the benchmark");
  Game game;
  if (!game.exposed) return state.SkipWithError("the game window never showed");
  double cpu = 0;
  for (auto _ : state) {
    game.TitleToBattle();
    state.SetIterationTime(game.WinningClick());
    cpu += game.cpuSeconds;
    game.BackToTitle();
  }
  ReportCpu(state, cpu);
}
BENCHMARK(BM_BattleToPage)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_PageToBattle(benchmark::State& state) {
  if (!PicturesPresent()) return state.SkipWithError("no rendered pictures beside the benchmark");
  Game game;
  if (!game.exposed) return state.SkipWithError("the game window never showed");
  double cpu = 0;
  for (auto _ : state) {
    game.TitleToBattle();
    game.WinningClick();
    state.SetIterationTime(game.PageToBattle());
    cpu += game.cpuSeconds;
    game.BackToTitle();
  }
  ReportCpu(state, cpu);
}
BENCHMARK(BM_PageToBattle)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vantrel::bench::RunQtBenchmarks(argc, argv); }
