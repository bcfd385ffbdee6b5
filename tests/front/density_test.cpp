// The windows on a screen of device pixel ratio 2 (run with
// QT_SCALE_FACTOR=2), over the pictures of this build: every picture must
// arrive on the screen's pixels exactly as its @2x file holds it, placed
// where the layout puts it in logical pixels. Text is left out of every
// comparison; everything else is compared pixel for pixel.
#include <QCheckBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QTest>

#include <optional>
#include <string>

#include "engine/vocabulary.h"
#include "front/window_fixture.h"
#include "ui/shell/game_window.h"
#include "ui/battle/image_box.h"
#include "ui/battle/kor_main.h"
#include "ui/battle/map_grid.h"
#include "ui/front/front_pictures.h"
#include "ui/front/picture_controls.h"
#include "ui/gallery/bonus_pages.h"
#include "ui/gallery/kor_omake_cg.h"
#include "ui/shell/pictures.h"

namespace vantrel::testing {
namespace {

using S = ScreenId;
constexpr int kRatio = 2;

QString RuntimeDir() { return QStringLiteral(VANTREL_RUNTIME_DIR); }

// The @2x file of a picture as the generator rendered it (not through the program).
QImage TwiceFile(std::string_view relative) {
  const QString path =
      QString::fromStdString(ProgramFile(std::string(VANTREL_RENDERED_DIR), DoubleDensityFile(relative)));
  QImage image(path);
  if (image.isNull()) ADD_FAILURE() << path.toStdString() << " cannot be read";
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage Grab(QWidget& widget) {
  QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(image.devicePixelRatio(), kRatio);
  return image;
}

// Counts the pixels of `area` (device pixels of `shot`) that differ from
// `expected` read at `from`; reports the first.
int Mismatches(const QImage& shot, QRect area, const QImage& expected, QPoint from, const std::string& what) {
  int wrong = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb want = expected.pixel(from.x() + x - area.left(), from.y() + y - area.top()) | 0xFF000000u;
      const QRgb got = shot.pixel(x, y) | 0xFF000000u;
      if (got != want && wrong++ == 0) {
        ADD_FAILURE() << what << ": first differing pixel at " << x << "," << y << ": " << std::hex << got
                      << " instead of " << want;
      }
    }
  }
  return wrong;
}

QRect Device(QRect logical) {
  return {logical.x() * kRatio, logical.y() * kRatio, logical.width() * kRatio, logical.height() * kRatio};
}

class HighDensityWindows : public WindowFixture {
 protected:
  void SetUp() override {
    gv.AppPath = RuntimeDir().toStdString();
    Start();
    ASSERT_EQ(DevicePixelRatioOf(Title()), kRatio) << "run with QT_SCALE_FACTOR=2";
  }
};

TEST_F(HighDensityWindows, TheTitleShowsItsPicturesAtTheScreensPixels) {
  Kor_Sub& title = Title();
  EXPECT_EQ(title.PictureDensity(), 2);
  EXPECT_EQ(title.size(), QSize(800, 600)) << "the design stays in logical pixels";
  const QImage shot = Grab(title);
  ASSERT_EQ(shot.size(), QSize(1600, 1200));
  const QImage back = TwiceFile(pic::TitleBack);

  struct Button {
    const char* name;
    std::string_view face;
  };
  const Button buttons[] = {{"Command4", pic::TitleChara0},
                            {"Command6", pic::TitleChara2},
                            {"Command5", pic::TitleChara1},
                            {"Command2", pic::TitleQuit}};
  QImage cover(shot.size(), QImage::Format_Mono);  // what the background must show: 1
  cover.fill(1);
  for (const Button& b : buttons) {
    QWidget* button = title.findChild<QWidget*>(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    // Inside its focus frame, the button is its face.
    const QRect area = Device(button->geometry().adjusted(3, 3, -3, -3));
    EXPECT_EQ(Mismatches(shot, area, TwiceFile(b.face), QPoint(6, 6), b.name), 0);
    const QRect whole = Device(button->geometry());
    for (int y = whole.top(); y <= whole.bottom(); ++y)
      for (int x = whole.left(); x <= whole.right(); ++x) cover.setPixel(x, y, 0);
  }
  for (QWidget* box : title.findChildren<QCheckBox*>()) {  // drawn by the style
    const QRect whole = Device(box->geometry());
    for (int y = whole.top(); y <= whole.bottom(); ++y)
      for (int x = whole.left(); x <= whole.right(); ++x) cover.setPixel(x, y, 0);
  }
  int wrong = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (cover.pixelIndex(x, y) == 1 && (shot.pixel(x, y) | 0xFF000000u) != (back.pixel(x, y) | 0xFF000000u))
        ++wrong;
  EXPECT_EQ(wrong, 0) << "background pixels that are not the @2x picture's";
}

// The battle screen: untouched map cells, cells with markers composed at
// density 2 (the key exact), the portrait and an icon of each row.
TEST_F(HighDensityWindows, TheBattleScreenComposesItsCellsInDevicePixels) {
  realBattle = true;
  Click(S::Kor_Sub, "Command4");
  auto* battle = dynamic_cast<Kor_Main*>(Window(S::Kor_Main));
  ASSERT_NE(battle, nullptr);

  struct Marker {
    GridName grid;
    Cell cell;
    std::string_view code;
  };
  const Marker markers[] = {{GridName::FG_E, {3, 2}, cell::Miss},
                            {GridName::FG_E, {18, 8}, cell::CommandDestroyed},
                            {GridName::FG_M, {0, 0}, cell::Combat},
                            {GridName::FG_M, {10, 4}, cell::Adjacent}};
  for (const Marker& m : markers) battle->DrawCell(m.grid, m.cell.col, m.cell.row, std::string(m.code));

  const QImage sprites = TwiceFile(img::Sprites);
  const QImage cpMap = TwiceFile(img::CpMap), playerMap = TwiceFile(img::PlayerMap);
  const auto expectedCell = [&](GridName grid, Cell cell, std::optional<int> sprite) {
    const QImage& map = grid == GridName::FG_E ? cpMap : playerMap;
    QImage tile = map.copy(cell.col * 60, cell.row * 60, 60, 60);
    if (sprite) {
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
          const QRgb s = sprites.pixel(*sprite * 60 + x, y);
          if ((s & 0xFFFFFFu) != 0x0000FFu) tile.setPixel(x, y, s);
        }
    }
    return tile;
  };
  for (const GridName grid : {GridName::FG_E, GridName::FG_M}) {
    MapGrid& g = battle->Grid(grid);
    const QImage shot = Grab(g);
    for (std::int16_t r = 0; r < g.Rows(); ++r)
      for (std::int16_t c = 0; c < g.Cols(); ++c) {
        std::optional<int> sprite;
        for (const Marker& m : markers)
          if (m.grid == grid && m.cell == Cell{c, r}) sprite = Kor_Main::SpriteCellFor(m.code);
        const std::string what = g.Name().toStdString() + " cell " + std::to_string(c) + "," + std::to_string(r);
        ASSERT_EQ(Mismatches(shot, Device(g.CellRect(Cell{c, r})), expectedCell(grid, {c, r}, sprite), {}, what), 0);
      }
  }

  auto* portrait = battle->findChild<ImageBox*>("CharaImg");
  ASSERT_NE(portrait, nullptr);
  const QImage faces = TwiceFile(gv.CharacterTable.at(0).PortraitFile);
  const QRect face(0, 0, std::min(portrait->width() * kRatio, faces.width() / 3),
                   std::min(portrait->height() * kRatio, faces.height()));
  EXPECT_EQ(Mismatches(Grab(*portrait), face, faces, {}, "portrait"), 0);

  struct Icon {
    const char* name;
    std::string_view file;
  };
  for (const Icon& icon : {Icon{"ImageRemShot_P(0)", "\\img\\Icon-Shot_P.bmp"},
                           Icon{"ImageRemSiki_M(0)", "\\img\\Icon-Siki.bmp"},
                           Icon{"ImageRemSen_E(0)", "\\img\\Icon-Sen.bmp"}}) {
    auto* box = battle->findChild<ImageBox*>(icon.name);
    ASSERT_NE(box, nullptr) << icon.name;
    const QImage picture = TwiceFile(icon.file);
    const QRect shown(0, 0, std::min(box->width() * kRatio, picture.width()),
                      std::min(box->height() * kRatio, picture.height()));
    EXPECT_EQ(Mismatches(Grab(*box), shown, picture, {}, icon.name), 0);
  }
}

// A viewer: page A whole, and page C's tall picture after a few scroll steps,
// which stay steps of logical pixels (twice as many of the screen's).
TEST_F(HighDensityWindows, AViewerShowsItsPictureAndScrollsInLogicalSteps) {
  const BonusPageInfo& pageA = kBonusPages[0];
  Kor_OmakeCG a(services, pageA);
  const QImage shotA = Grab(a);
  EXPECT_EQ(Mismatches(shotA, shotA.rect(), TwiceFile(pageA.picture), {}, "page A"), 0);

  const BonusPageInfo& pageC = kBonusPages[2];
  Kor_OmakeCG c(services, pageC);
  c.Timer1().stop();
  for (int i = 0; i < 3; ++i) c.Timer1_Timer();
  const int top = c.Scroll().Top();
  EXPECT_EQ(top, -3 * c.Scroll().Step());
  const QImage shotC = Grab(c);
  EXPECT_EQ(Mismatches(shotC, shotC.rect(), TwiceFile(pageC.picture), QPoint(0, -top * kRatio), "page C"), 0);
}

// With two screens of different density (the offscreen platform configured
// by two_screens.json: 96 and 192 dpi, as X11 reports them), the title switches its pictures when it is moved
// from one to the other and back.
class ScreenChange : public WindowFixture {};

TEST_F(ScreenChange, TheTitleRefitsItsPicturesOnAScreenOfAnotherDensity) {
  QScreen* ordinary = nullptr;
  QScreen* dense = nullptr;
  for (QScreen* s : QGuiApplication::screens()) {
    if (s->name() == "Ordinary") ordinary = s;
    if (s->name() == "Dense") dense = s;
  }
  if (!ordinary || !dense) GTEST_SKIP() << "needs the two-screen offscreen configuration";
  gv.AppPath = RuntimeDir().toStdString();
  Start();
  Kor_Sub& title = Title();
  // The title is a page of the game window, which is what moves.
  QWidget& gameWindow = *title.window();
  QWindow* window = gameWindow.windowHandle();
  ASSERT_NE(window, nullptr);
  struct Step {
    QScreen* screen;
    int density;
  };
  for (const Step step : {Step{ordinary, 1}, Step{dense, 2}, Step{ordinary, 1}}) {
    SCOPED_TRACE(step.screen->name().toStdString());
    window->setScreen(step.screen);
    gameWindow.move(step.screen->geometry().topLeft() + QPoint(10, 10));
    QCoreApplication::processEvents();
    // The offscreen platform keeps a moved window's pixels rather than its
    // logical size; the designed size is what this test looks at.
    gameWindow.resize(GameWindow::LargestPage);
    QCoreApplication::processEvents();
    ASSERT_EQ(DevicePixelRatioOf(title), step.density);
    EXPECT_EQ(title.PictureDensity(), step.density);
    // Every picture button now carries the face for this density, covering
    // the same logical size (how such faces are drawn is checked above).
    for (const char* name : {"Command4", "Command5", "Command6", "Command_Omake", "Command2"}) {
      const QPixmap& face = title.findChild<PictureButton*>(name)->Face();
      EXPECT_EQ(face.devicePixelRatio(), step.density) << name;
      EXPECT_EQ(face.deviceIndependentSize(), QSizeF(title.findChild<PictureButton*>(name)->size())) << name;
    }
  }
  // A window made now opens where the title is and reads the pictures for
  // that screen, whichever of the two is the primary one.
  realBattle = true;
  for (const Step step : {Step{dense, 2}, Step{ordinary, 1}}) {
    SCOPED_TRACE("battle on " + step.screen->name().toStdString());
    window->setScreen(step.screen);
    gameWindow.move(step.screen->geometry().topLeft() + QPoint(10, 10));
    QCoreApplication::processEvents();
    gameWindow.resize(GameWindow::LargestPage);
    QCoreApplication::processEvents();
    Click(S::Kor_Sub, "Command4");
    auto* battle = dynamic_cast<Kor_Main*>(Window(S::Kor_Main));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->Grid(GridName::FG_E).CellPicture(Cell{0, 0}).devicePixelRatio(), step.density);
    EXPECT_EQ(battle->findChild<ImageBox*>("CharaImg")->Picture().devicePixelRatio(), step.density);
    battle->RetTitle_Click();
    Settle();
  }
}

}  // namespace
}  // namespace vantrel::testing
