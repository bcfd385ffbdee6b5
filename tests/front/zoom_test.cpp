// Every page at the zooms a player meets, at the density of the run (1, or
// 2 with QT_SCALE_FACTOR=2): each picture a page holds is read at least as
// fine as the screen pixels it covers — the 1x file up to 1, the twice-size
// file up to 2, above that a rendering of its vector source at the size
// shown — and a rendering is drawn on the screen's pixels as it is, not
// smoothed up. A click at the zoomed centre of a map cell acts on that cell.
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <cmath>

#include "battle/stand_in_pictures.h"
#include "engine/vocabulary.h"
#include "front/window_fixture.h"
#include "ui/battle/image_box.h"
#include "ui/battle/kor_main.h"
#include "ui/battle/map_grid.h"
#include "ui/front/picture_controls.h"
#include "ui/gallery/kor_omake_cg.h"
#include "ui/shell/game_window.h"
#include "ui/shell/page_zoom.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/pictures.h"

namespace vantrel::testing {
namespace {

using S = ScreenId;

// A rendering whose every pixel differs from its neighbours: drawn 1:1 it
// shows as a checkerboard of the screen's pixels, smoothed it turns grey.
QImage Checkerboard(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) line[x] = (x + y) % 2 ? 0xFFF0F0F0u : 0xFF101010u;
  }
  return image;
}

class PatternRenderer final : public VectorRenderer {
 public:
  explicit PatternRenderer(int& requests) : requests_(requests) {}
  void Render(const std::vector<Request>& requests,
              std::function<void(const Request&, const QImage&)> done) override {
    for (const Request& r : requests) {
      ++requests_;
      done(r, Checkerboard(r.size));
    }
  }

 private:
  int& requests_;
};

class PageZoom : public WindowFixture, public ::testing::WithParamInterface<double> {
 protected:
  // The stand-in program folder with a twice-size file beside every picture.
  static QString ProgramDirWithTwiceSizeFiles() {
    static QTemporaryDir dir;
    static const bool written = [] {
      const QDir from(SharedProgramDir().Path() + "/img");
      QDir(dir.path()).mkpath("img");
      for (const QString& name : from.entryList(QDir::Files)) {
        const QImage picture(from.filePath(name));
        picture.save(dir.path() + "/img/" + name, "BMP");
        const QString twice = QString::fromStdString(DoubleDensityFile(name.toStdString()));
        picture.scaled(picture.size() * 2).save(dir.path() + "/img/" + twice, "BMP");
      }
      return true;
    }();
    (void)written;
    return dir.path();
  }

  PageZoom() {
    FillStartUpState(gv, ProgramDirWithTwiceSizeFiles().toStdString());
    pictures.SetRenderer(std::make_unique<PatternRenderer>(renderings));
    pictures.SetRenderDelay(0);
    pictures.onRendered = [this] { TopLevel().RefitPage(); };
    realBattle = true;
  }

  qreal Density() const { return qApp->devicePixelRatio(); }
  qreal Zoom() const { return GetParam(); }

  // Sizes the window so that a page of `design` size is shown at the zoom.
  void ZoomFor(QSize design) {
    TopLevel().resize(Zoomed(design, Zoom()));
    QCoreApplication::processEvents();
    // Renderings asked for arrive on later turns of the event loop.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  // Every picture the page holds, with what holds it.
  std::vector<std::pair<QString, QImage>> HeldPictures(QWidget& page) {
    std::vector<std::pair<QString, QImage>> held;
    // These controls carry no type information of Qt's own: dynamic_cast.
    for (QWidget* w : page.findChildren<QWidget*>()) {
      if (auto* box = dynamic_cast<ImageBox*>(w); box && !box->Picture().isNull())
        held.emplace_back(w->objectName(), box->Picture());
      if (auto* button = dynamic_cast<PictureButton*>(w)) held.emplace_back(w->objectName(), button->Face().toImage());
      if (auto* picture = dynamic_cast<ClickablePicture*>(w))
        held.emplace_back(w->objectName(), picture->pixmap().toImage());
      if (auto* grid = dynamic_cast<MapGrid*>(w)) held.emplace_back(w->objectName() + " cell", grid->CellPicture(Cell{3, 4}));
    }
    return held;
  }

  // Each held picture is at least as fine as the screen's pixels: exactly
  // the file's density up to 2, a rendering of the size shown above it.
  void ExpectFineEnough(QWidget& page) {
    const qreal shown = ZoomOf(page) * Density();
    ASSERT_NEAR(ZoomOf(page), Zoom(), 0.01) << "the page is shown at the zoom";
    for (const auto& [what, picture] : HeldPictures(page)) {
      const qreal density = picture.devicePixelRatio();
      if (shown <= 1.0)
        EXPECT_EQ(density, 1.0) << what.toStdString();
      else if (shown <= 2.0)
        EXPECT_EQ(density, 2.0) << what.toStdString();
      else
        EXPECT_GE(density, shown - 1e-6) << what.toStdString() << " is drawn from a rendering of the size shown";
    }
  }

  int renderings = 0;
};

TEST_P(PageZoom, EveryPageReadsItsPicturesAtLeastAsFineAsTheScreen) {
  WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\nCH2=1\n");
  Start();
  ZoomFor(QSize(800, 600));
  ExpectFineEnough(Title());

  struct Visit {
    const char* what;
    S screen;
    QSize design;
  };
  Click(S::Kor_Sub, "Command4");
  ZoomFor(GameWindow::LargestPage);
  ExpectFineEnough(*Window(S::Kor_Main));
  const Visit visits[] = {
      {"continue", S::Kor_Continue, QSize(800, 600)},
      {"gallery", S::Kor_OmakeMode, QSize(800, 600)},
      {"page A", S::Kor_OmakeCG0A, QSize(800, 600)},
      {"page C", S::Kor_OmakeCG1C, QSize(800, 600)},
  };
  S shown = S::Kor_Main;
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.what);
    services.screens.SwitchScreen(visit.screen, shown);
    shown = visit.screen;
    ZoomFor(visit.design);
    ASSERT_EQ(Shown(), visit.screen);
    ExpectFineEnough(*Window(visit.screen));
  }
  if (Zoom() * Density() > 2.0) {
    EXPECT_GT(renderings, 0);
  }
}

TEST_P(PageZoom, ARenderingIsDrawnOnTheScreensPixelsAsItIs) {
  if (Zoom() * Density() <= 2.0) GTEST_SKIP() << "the files serve up to twice the design";
  Start();
  ZoomFor(QSize(800, 600));
  // A stretch of the title's background with nothing over it.
  const QImage shot = TopLevel().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint design(100, 100);
  const QPoint at = Title().mapTo(&TopLevel(), QPoint(Zoomed(design.x(), Zoom()), Zoomed(design.y(), Zoom()))) *
                    Density();
  int alternating = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (shot.pixel(at + QPoint(x, y)) != shot.pixel(at + QPoint(x + 1, y))) ++alternating;
  EXPECT_EQ(alternating, 64) << "every screen pixel differs from its neighbour, as the rendering has it";
}

TEST_P(PageZoom, AClickAtACellsZoomedCentreActsOnThatCell) {
  Start();
  Click(S::Kor_Sub, "Command4");
  ZoomFor(GameWindow::LargestPage);
  auto& battle = *dynamic_cast<Kor_Main*>(Window(S::Kor_Main));
  battle.SetCpTurnInterval(2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return gv.GamePhase == phase::CommandDeploy; }, 3000));
  MapGrid& map = battle.Grid(GridName::FG_M);
  QWindow* window = TopLevel().windowHandle();
  for (const Cell cell : {Cell{0, 0}, Cell{18, 8}, Cell{9, 4}}) {
    const QPoint centre = map.mapTo(&TopLevel(), map.CellRect(cell).center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(gv.PlayerBoard(cell.col, cell.row), cell::Command) << cell.col << "," << cell.row;
  }
  // The cells cover the grid as at the designed size, only larger.
  EXPECT_NEAR(map.CellRect(Cell{18, 8}).right(), Zoomed(570, Zoom()), 2);
}

TEST_P(PageZoom, TheBattleMenuIsDrawnAtThePagesZoomAndFitsItsBar) {
  Start();
  ZoomFor(GameWindow::LargestPage);  // the page is made at the zoom
  Click(S::Kor_Sub, "Command4");
  auto& battle = *dynamic_cast<Kor_Main*>(Window(S::Kor_Main));
  QMenuBar& bar = *battle.menuBar();
  const auto expectZoomed = [&](const char* when) {
    SCOPED_TRACE(when);
    const qreal zoom = ZoomOf(battle);
    EXPECT_EQ(bar.font().pixelSize(), qRound(12 * zoom));
    const QList<QAction*> commands = bar.actions();
    ASSERT_EQ(commands.size(), 3);
    const QRect last = bar.actionGeometry(commands.back());
    // Text is drawn at the size shown, so its width follows the font's hinting.
    EXPECT_NEAR(last.right(), 228 * zoom, 0.07 * 228 * zoom) << "the commands stand where they do at the designed size";
    EXPECT_LE(last.bottom(), bar.height()) << "every command shows whole in the bar";
    EXPECT_EQ(battle.centralWidget()->y(), bar.height());
  };
  expectZoomed("made at the zoom");
  TopLevel().resize(3840, 2160);
  QCoreApplication::processEvents();
  expectZoomed("fullscreen on a large screen");
  ZoomFor(GameWindow::LargestPage);
  expectZoomed("back");
}

INSTANTIATE_TEST_SUITE_P(Zooms, PageZoom, ::testing::Values(1.0, 1.25, 1.5, 2.0, 2.5, 3.0),
                         [](const auto& info) {
                           std::string name = std::to_string(info.param);
                           name = name.substr(0, name.find_last_not_of('0') + 1);
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return "zoom_" + name;
                         });

}  // namespace
}  // namespace vantrel::testing
