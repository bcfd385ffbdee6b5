// The game window the player sizes: the first start's size for the screen,
// pages scaled to fit and centred whatever the page, sizes and fullscreen
// kept across runs, and F11 / Alt+Enter in and out of fullscreen.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <fstream>

#include "front/window_fixture.h"
#include "ui/front/window_state_settings.h"
#include "ui/shell/game_window.h"
#include "ui/shell/page_zoom.h"

namespace vantrel::testing {
namespace {

using S = ScreenId;

TEST(FirstStart, OpensAtTheLargestStepThatFitsThreeQuartersOfTheScreen) {
  struct Case {
    QSize available;
    qreal factor;
  };
  const Case cases[] = {
      {{800, 600}, 1.0},     // nothing fits: the designed size
      {{1280, 1024}, 1.0},   // 1.25 would be 774 high, more than 768
      {{1920, 1080}, 1.25},  {{1920, 1200}, 1.25}, {{2560, 1440}, 1.5},
      {{2560, 1600}, 1.75},  {{3840, 2160}, 2.0},  {{7680, 4320}, 2.0},  // never beyond twice
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameWindow::FirstStartSize(c.available), Zoomed(GameWindow::LargestPage, c.factor))
        << c.available.width() << "×" << c.available.height();
}

// FitZoom takes the smaller ratio. For 1920×1080 and an 800×600 page, 1920/800 = 2.4 and 1080/600
// = 1.8, so the result is 1.8.
TEST(Fit, APageIsScaledUniformlyToTheLargestSizeThatFits) {
  const QSize page(800, 600);
  EXPECT_DOUBLE_EQ(FitZoom({1600, 1200}, page), 2.0);
  EXPECT_DOUBLE_EQ(FitZoom({1920, 1080}, page), 1.8) << "the height decides";
  EXPECT_DOUBLE_EQ(FitZoom({1000, 2000}, page), 1.25) << "the width decides";
  EXPECT_DOUBLE_EQ(FitZoom({400, 300}, page), 0.5);
  // A window a hair larger than a page shows it at exactly its designed size.
  EXPECT_DOUBLE_EQ(FitZoom(GameWindow::LargestPage, page), 1.0);
  // 839×629 would give a ratio near 1.05, yet it must yield exactly 1.0, while 844×634 must exceed
  // 1.05. Windows slightly larger than the page therefore show it unscaled.
  EXPECT_DOUBLE_EQ(FitZoom({839, 629}, page), 1.0);
  EXPECT_GT(FitZoom({844, 634}, page), 1.05);
}

class WindowSize : public WindowFixture {
 protected:
  // processEvents lets the resize, and the page refit it triggers, run before anything is checked.
  void Resize(QSize size) {
    TopLevel().resize(size);
    QCoreApplication::processEvents();
  }
  // The page shown fills the window as far as its shape allows, centred.
  void ExpectFitted(S screen) {
    // The expected zoom is recomputed from the window size and the page's designed size, with one
    // pixel of rounding allowed on the page's size and centre.
    QWidget* page = Window(screen);
    const QSize design = GameWindow::DesignedPageSize(*page);
    const qreal zoom = FitZoom(TopLevel().size(), design);
    EXPECT_DOUBLE_EQ(ZoomOf(*page), zoom);
    EXPECT_LE(std::abs(page->width() - design.width() * zoom), 1.0);
    EXPECT_LE(std::abs(page->height() - design.height() * zoom), 1.0);
    EXPECT_LE(std::abs(page->geometry().center().x() - TopLevel().rect().center().x()), 1);
    EXPECT_LE(std::abs(page->geometry().center().y() - TopLevel().rect().center().y()), 1);
  }
};

TEST_F(WindowSize, PageChangesLeaveTheWindowAsThePlayerSizedIt) {
  // The real battle page is used so that its fitting is checked too. The window's size and
  // position must survive three page switches.
  realBattle = true;
  Start();
  const QSize sized(1300, 800);
  Resize(sized);
  TopLevel().move(50, 40);
  ExpectFitted(S::Kor_Sub);
  Click(S::Kor_Sub, "Command4");
  ASSERT_EQ(Shown(), S::Kor_Main);
  ExpectFitted(S::Kor_Main);
  // SwitchScreen takes the page to show first and the page being left second.
  services.screens.SwitchScreen(S::Kor_Continue, S::Kor_Main);
  ExpectFitted(S::Kor_Continue);
  services.screens.SwitchScreen(S::Kor_Sub, S::Kor_Continue);
  ExpectFitted(S::Kor_Sub);
  EXPECT_EQ(TopLevel().size(), sized);
  EXPECT_EQ(TopLevel().pos(), QPoint(50, 40));
}

TEST_F(WindowSize, F11AndAltEnterGoFullscreenAndBackToTheSizeAndPlaceBefore) {
  Start();
  Resize({1000, 700});
  TopLevel().move(120, 80);
  const QRect before = TopLevel().geometry();
  // The screen's geometry is read before toggling and is the size fullscreen must reach.
  const QRect screen = TopLevel().screen()->geometry();
  // Each combination is pressed twice, once into fullscreen and once out, and the window must
  // return to its earlier geometry, position included.
  for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F11), QKeyCombination(Qt::ALT, Qt::Key_Return),
                                     QKeyCombination(Qt::ALT, Qt::Key_Enter)}) {
    SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
    QTest::keyClick(TopLevel().windowHandle(), keys.key(), keys.keyboardModifiers());
    QCoreApplication::processEvents();
    EXPECT_TRUE(TopLevel().isFullScreen());
    EXPECT_EQ(TopLevel().size(), screen.size());
    ExpectFitted(S::Kor_Sub);
    QTest::keyClick(TopLevel().windowHandle(), keys.key(), keys.keyboardModifiers());
    QCoreApplication::processEvents();
    EXPECT_FALSE(TopLevel().isFullScreen());
    EXPECT_EQ(TopLevel().geometry(), before);
    ExpectFitted(S::Kor_Sub);
  }
}

TEST_F(WindowSize, ASizeIsKeptOnceThePlayerLetsGoAndFullscreenWithIt) {
  Start();
  ASSERT_TRUE(windowState.written.empty()) << "opening writes nothing";
  Resize({1100, 820});
  Resize({1200, 840});
  // The two resizes must produce a single write holding only the final size. qWaitFor polls for up
  // to three seconds, since nothing is written while resizing goes on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !windowState.written.empty(); }, 3000));
  EXPECT_EQ(windowState.written, (std::vector<WindowState>{{QSize(1200, 840), false}}))
      << "only the size the player ends at";
  TopLevel().ToggleFullScreen();
  // Going fullscreen adds a second write that keeps the windowed size and sets the flag.
  ASSERT_TRUE(QTest::qWaitFor([&] { return windowState.written.size() == 2; }, 3000));
  EXPECT_EQ(windowState.written.back(), (WindowState{QSize(1200, 840), true}))
      << "fullscreen, with the size to come back to";
}

TEST_F(WindowSize, TheNextStartOpensInTheKeptState) {
  // The kept state is set before Start because it is read when the window first opens.
  windowState.kept = WindowState{QSize(1234, 777), false};
  Start();
  EXPECT_EQ(TopLevel().size(), QSize(1234, 777));
  ExpectFitted(S::Kor_Sub);
}

TEST_F(WindowSize, TheNextStartOpensFullscreenWhenLeftSoAndLeavesItForTheKeptSize) {
  windowState.kept = WindowState{QSize(1100, 800), true};
  Start();
  QCoreApplication::processEvents();
  EXPECT_TRUE(TopLevel().isFullScreen());
  ExpectFitted(S::Kor_Sub);
  TopLevel().ToggleFullScreen();
  QCoreApplication::processEvents();
  EXPECT_EQ(TopLevel().size(), QSize(1100, 800));
}

// Works on a real settings file in a temporary folder, read and written with plain streams so the
// test sees the exact bytes.
class WindowStateFile : public ::testing::Test {
 protected:
  std::string Path() const { return (dir.path() + "/Tarvo.ini").toStdString(); }
  void Write(const std::string& text) { std::ofstream(Path()) << text; }
  std::string Text() const {
    std::ifstream in(Path());
    // A missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  QTemporaryDir dir;
  WindowStateSettings settings{dir.path() + "/Tarvo.ini"};
};

TEST_F(WindowStateFile, IsKeptBesideTheSwitchesAndReadBack) {
  Write("[Sound]\r\nSE=1\r\n");
  settings.Write({QSize(1011, 774), true});
  EXPECT_EQ(settings.Read(), (WindowState{QSize(1011, 774), true}));
  // The window state shares the file with other sections, and the existing [Sound] text must still
  // begin the file after a write.
  EXPECT_EQ(Text().rfind("[Sound]\r\nSE=1\r\n", 0), 0u) << "the switches stay as they were";
  settings.Write({QSize(900, 700), false});
  EXPECT_EQ(settings.Read(), (WindowState{QSize(900, 700), false}));
}

TEST_F(WindowStateFile, NothingOrNonsenseReadsAsNothingKept) {
  // The texts are empty, lack a height, or have a non-numeric width, a too-small width, an
  // over-large height or trailing characters; each must read as nullopt.
  for (const char* text : {"", "[Window]\nWidth=1000\n", "[Window]\nWidth=abc\nHeight=700\n",
                           "[Window]\nWidth=20\nHeight=700\n", "[Window]\nWidth=1000\nHeight=99999999\n",
                           "[Window]\nWidth=1000x\nHeight=700\n"}) {
    Write(text);
    EXPECT_EQ(settings.Read(), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace vantrel::testing
