// The battle screen's window: caption, menu, client area, and every control
// at its place, in the order the banner needs.
#include <QMenuBar>

#include <climits>

#include "battle_fixture.h"
#include "ui/battle/image_box.h"
#include "ui/shell/game_window.h"
#include "ui/shell/pictures.h"

namespace vantrel::testing {
namespace {

// Every test here works on a screen that SetUp has already loaded, shown and activated as the
// first window, so the geometry and pixels it reads are those a player first sees.
class BattleLayout : public BattleWindowFixture {
 protected:
  void SetUp() override { Open(); }
  // findChild searches all descendants by object name; throwing here makes a missing control fail
  // the test with its name instead of dereferencing null.
  QWidget& Child(const QString& name) {
    QWidget* w = window->findChild<QWidget*>(name);
    if (!w) throw std::runtime_error("no control " + name.toStdString());
    return *w;
  }
};

TEST_F(BattleLayout, CaptionMenuAndClientArea) {
  EXPECT_EQ(window->windowTitle(), "Vantrel");
  QStringList commands;
  for (QAction* a : window->menuBar()->actions()) {
    commands << a->text();
    EXPECT_EQ(a->menu(), nullptr) << "each command acts on a click, it opens no menu";
  }
  // QStringList comparison is ordered, so this also checks the commands stand left to right in
  // this order.
  EXPECT_EQ(commands, (QStringList{"ゲーム終了", "タイトルに戻る", "降伏する"}));
  EXPECT_EQ(window->centralWidget()->size(), QSize(809, 602));
  EXPECT_EQ(window->centralWidget()->y(), window->menuBar()->height()) << "the client area is below the menu";
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window has one fixed size";

  // The menu bar is drawn inside the game window, never handed to a
  // desktop's global menu, and the page is menu and client area: the
  // largest page of the game, which a game window of the designed size fits.
  QMenuBar* menu = window->menuBar();
  EXPECT_FALSE(menu->isNativeMenuBar());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->window(), window->window());
  EXPECT_TRUE(window->window()->isWindow());
  EXPECT_FALSE(window->isWindow()) << "the battle screen is a page of the game window";
  // The page is the 809 by 602 client area plus whatever height the style gives the menu bar,
  // which is why the expected size is built from the menu's own height.
  EXPECT_EQ(window->size(), QSize(809, 602 + menu->height()));
  EXPECT_EQ(window->size(), GameWindow::LargestPage);
  EXPECT_EQ(window->window()->size(), GameWindow::LargestPage);
  EXPECT_GT(menu->height(), 0);
}

TEST_F(BattleLayout, EveryControlSitsWhereItBelongs) {
  struct Case {
    const char* name;
    QRect pixels;
  };
  // Twips / 15, rounded to the nearest pixel.
  const Case table[] = {
      {"FG_E", {12, 11, 571, 271}},
      {"FG_M", {12, 318, 571, 271}},
      {"Label_Msg", {32, 291, 528, 18}},
      {"Label_Command", {32, 291, 528, 18}},
      {"Picture1", {33, 312, 529, 13}},
      {"TurnLampCp", {112, 289, 24, 24}},
      {"TurnLampPlayer", {458, 289, 24, 24}},
      {"ResultPlace", {594, 293, 215, 156}},
      {"ImageRemShot_E(0)", {32, 292, 17, 17}},
      {"ImageRemShot_E(1)", {53, 292, 17, 17}},
      {"ImageRemShot_E(2)", {72, 292, 17, 17}},
      {"ImageRemShot_E(3)", {91, 292, 17, 17}},
      {"ImageRemShot_P(0)", {543, 292, 17, 17}},
      {"ImageRemShot_P(1)", {524, 292, 17, 17}},
      {"ImageRemShot_P(2)", {505, 292, 17, 17}},
      {"ImageRemShot_P(3)", {486, 292, 17, 17}},
      {"CharaImg", {594, 6, 215, 443}},
      {"StageNo", {604, 15, 104, 19}},
      {"Label7", {660, 461, 78, 10}},
      {"Label6", {611, 478, 71, 18}},  // to the icons: room for a translation
      {"ImageRemSiki_M(0)", {761, 472, 23, 23}},
      {"ImageRemSiki_M(1)", {736, 472, 23, 23}},
      {"ImageRemSiki_M(2)", {711, 472, 23, 23}},
      {"Label5", {611, 504, 71, 17}},
      {"ImageRemSen_M(0)", {761, 497, 23, 23}},
      {"ImageRemSen_M(1)", {736, 497, 23, 23}},
      {"ImageRemSen_M(2)", {711, 497, 23, 23}},
      {"ImageRemSen_M(3)", {686, 497, 23, 23}},
      {"Line1", {610, 522, 177, 1}},
      {"Label4", {661, 524, 78, 10}},
      {"LabelRemSiki", {612, 541, 71, 18}},
      {"ImageRemSiki_E(0)", {762, 535, 23, 23}},
      {"ImageRemSiki_E(1)", {737, 535, 23, 23}},
      {"ImageRemSiki_E(2)", {712, 535, 23, 23}},
      {"LabelRemSen", {612, 567, 71, 17}},
      {"ImageRemSen_E(0)", {762, 560, 23, 23}},
      {"ImageRemSen_E(1)", {737, 560, 23, 23}},
      {"ImageRemSen_E(2)", {712, 560, 23, 23}},
      {"ImageRemSen_E(3)", {687, 560, 23, 23}},
  };
  // Every control is checked for left edge and width; only labels get a looser check on height,
  // because their font may need more room than the designed box.
  for (const Case& c : table) {
    const QRect got = Child(c.name).geometry();
    EXPECT_EQ(got.left(), c.pixels.left()) << c.name;
    EXPECT_EQ(got.width(), c.pixels.width()) << c.name;
    // qobject_cast yields null for pictures, grids and the line, so those take the exact-rectangle
    // branch.
    if (qobject_cast<QLabel*>(&Child(c.name))) {
      // A caption may reach beyond its box to hold its letters.
      EXPECT_TRUE(got.contains(c.pixels)) << c.name;
      EXPECT_LE(got.top(), c.pixels.top()) << c.name;
    } else {
      EXPECT_EQ(got, c.pixels) << c.name;
    }
  }
  // These controls exist but sit at x 809 or beyond, the width of the client area, so they never
  // show.
  for (const char* hidden : {"CharaNo", "PLShot", "CPShot"})
    EXPECT_GE(Child(hidden).x(), 809) << hidden << " lies outside the client area";
}

TEST_F(BattleLayout, LabelsAndPictures) {
  struct Case {
    const char* name;
    QString text;
    int pixelSize;
    QColor colour;
  };
  const QColor yellow(255, 255, 0), white(255, 255, 255);
  const Case table[] = {
      {"Label_Msg", "", 16, yellow},      {"Label_Command", "", 16, yellow},
      {"StageNo", "Stage 1", 16, yellow}, {"Label7", "< PLAYER >", 12, yellow},
      {"Label6", "指令機", 12, white},    {"Label5", "戦闘車", 12, white},
      {"Label4", "< CP >", 12, yellow},   {"LabelRemSiki", "指令機", 12, white},
      {"LabelRemSen", "攻撃機", 12, white},
  };
  for (const Case& c : table) {
    QLabel& label = Label(c.name);
    EXPECT_EQ(label.text(), c.text) << c.name;
    EXPECT_TRUE(label.font().bold()) << c.name;
    EXPECT_EQ(label.font().pixelSize(), c.pixelSize) << c.name;
    EXPECT_EQ(label.font().families(), (QStringList{"ＭＳ Ｐゴシック", "IPAPGothic"})) << c.name;
    EXPECT_EQ(label.palette().color(QPalette::WindowText), c.colour) << c.name;
  }
  EXPECT_FALSE(Label("Label_Command").isVisible()) << "hidden until deployment starts";
  // The caption keeps its literal line break and carriage return before the digit.
  EXPECT_EQ(Label("CharaNo").text(), "CharaNo \n\r0");

  const QImage client = window->centralWidget()->grab().toImage();
  // Each point lies inside one control of the layout table: (40, 314) is in Picture1 (y 312 to
  // 324), (40, 300) in ImageRemShot_E(0) (x 32 to 48), (772, 483) in ImageRemSiki_M(0), (697, 571)
  // in ImageRemSen_E(3), and (5, 598) in no control, so only the background shows there.
  EXPECT_EQ(client.pixelColor(5, 598), QColor(16, 24, 40)) << "the background picture";
  EXPECT_EQ(client.pixelColor(40, 314), QColor(180, 140, 60)) << "the decorative strip";
  EXPECT_EQ(client.pixelColor(700, 300), QColor::fromRgb(FaceColour(0, 0))) << "the normal face";
  EXPECT_EQ(client.pixelColor(40, 300), QColor(255, 90, 80)) << "a computer's shot icon";
  EXPECT_EQ(client.pixelColor(550, 300), QColor(80, 200, 255)) << "a player's shot icon";
  EXPECT_EQ(client.pixelColor(772, 483), QColor(255, 230, 0)) << "a command unit icon";
  EXPECT_EQ(client.pixelColor(697, 571), QColor(0, 220, 90)) << "a combat unit icon";
  EXPECT_EQ(client.pixelColor(700, 522), QColor(255, 255, 255)) << "the separator line";
}

TEST_F(BattleLayout, TheBannerAtTheEndOfItsSlideIsHiddenBehindTheStripAndThePlayersMap) {
  QLabel& banner = Label("Label_Msg");
  QWidget& client = *window->centralWidget();
  // 4720 / 15 = 314.67, rounded to 315; the 18-pixel banner then spans y 315 to 332, under
  // Picture1 (312 to 324) and FG_M (from 318), so identical grabs show the stacking order hides
  // it.
  banner.move(banner.x(), 315);  // 4720 twips, where the slide ends
  const QImage empty = client.grab().toImage();
  banner.setText("ゲームスタート");
  const QImage hidden = client.grab().toImage();
  EXPECT_EQ(hidden, empty) << "the text is behind the strip and the map";
  banner.move(banner.x(), 291);  // at rest it is in plain sight
  EXPECT_NE(client.grab().toImage(), empty);
}

// The status panel's headings at every zoom a player meets: their letters
// whole, in their colour, and within the box the design gives them.
class Headings : public BattleWindowFixture, public ::testing::WithParamInterface<double> {};

TEST_P(Headings, ShowWholeLettersInsideTheirBoxes) {
  const qreal zoom = GetParam();
  Open();
  // The top-level window is sized to the zoomed largest page; processEvents lets the resize and
  // relayout happen before the zoom is measured.
  screens.TopLevel().resize(Zoomed(GameWindow::LargestPage, zoom));
  QCoreApplication::processEvents();
  ASSERT_NEAR(ZoomOf(*window), zoom, 0.01);
  QWidget& client = *window->centralWidget();
  const QImage shot = client.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The grab is in device pixels while the designed boxes are logical, so every box coordinate is
  // multiplied by this ratio before it is compared.
  const qreal ratio = shot.devicePixelRatio();
  const struct {
    const char* name;
    QRect box;  // as designed, in the client area
  } table[] = {{"Label7", {660, 461, 78, 10}}, {"Label4", {661, 524, 78, 10}}};
  for (const auto& c : table) {
    SCOPED_TRACE(c.name);
    const QLabel& label = Label(c.name);
    const QRect box = Zoomed(c.box, zoom);
    // Every pixel of the letters' yellow near the box: their ink (the icons
    // beside them are another yellow).
    const QRect near = box.adjusted(0, -box.height(), 0, box.height());
    int top = INT_MAX, bottom = INT_MIN;
    for (int y = near.top() * ratio; y <= near.bottom() * ratio; ++y)
      for (int x = near.left() * ratio; x <= near.right() * ratio; ++x) {
        const QColor p = shot.pixelColor(x, y);
        // Yellow ink smoothed into a dark background keeps red and green close; the unit icons'
        // (255, 230, 0) differs by 25 and is left out.
        if (p.red() > 60 && std::abs(p.red() - p.green()) <= 8 && p.blue() < 90) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    // top and bottom start at INT_MAX and INT_MIN, so they cross only if no ink pixel was found.
    ASSERT_LE(top, bottom) << "the heading shows";
    // Inside the box (drawn larger, letters may smooth one pixel over), and
    // in its middle.
    const int slack = zoom == 1.0 ? 0 : 1;
    EXPECT_GE(top, box.top() * ratio - slack);
    EXPECT_LT(bottom, (box.bottom() + 1) * ratio + slack);
    // The ink's middle is that of the inclusive span: top 463 and bottom 470 give 467, against 461
    // + 10 / 2 = 466 for Label7 at zoom 1, within the 1 pixel allowed.
    const qreal middle = (top + bottom + 1) / 2.0, boxMiddle = (box.top() + box.height() / 2.0) * ratio;
    EXPECT_LE(std::abs(middle - boxMiddle), 1.0) << "centred on the box";
    // As tall as the letters are: nothing cut off.
    QFont font = label.font();
    // The ink height comes from the label's own font in logical units; scaled by the ratio, it may
    // exceed the measured span by up to 2 pixels of smoothing.
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(label.text());
    EXPECT_GE(bottom - top + 1, ink.height() * ratio - 2) << "whole letters";
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 255, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, Headings, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

class BattleLoad : public BattleWindowFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BattleLoad, AMissingPictureFailsTheLoadNamingTheFile) {
  const QString picture = QString::fromUtf8(GetParam());
  ASSERT_TRUE(QFile::remove(dir.path() + "/img/" + picture));
  try {
    // Constructing the screen loads its pictures; reaching the next line means it loaded without
    // the removed file.
    Kor_Main w(app);
    ADD_FAILURE() << "loaded without " << GetParam();
  } catch (const AssetError& e) {
    // The error must name the missing file, so its path has to end with the removed name.
    EXPECT_TRUE(e.Path().endsWith(picture)) << e.what();
  }
}

// Each name removes a different kind of picture: the background, an icon, each map, the explosion
// marks and a face.
INSTANTIATE_TEST_SUITE_P(EveryKind, BattleLoad,
                         ::testing::Values("Main-Back.bmp", "Icon-Sen.bmp", "Stage1-FG_E.bmp",
                                           "Stage1-FG_M.bmp", "×▲爆発[指]爆発[戦].bmp", "Chara-0.bmp"));

}  // namespace
}  // namespace vantrel::testing
