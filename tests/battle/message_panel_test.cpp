// The game's own message panels inside the game window, answered by clicks
// and keys, and the real way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "battle_fixture.h"
#include "ui/shell/game_window.h"
#include "ui/shell/message_panel.h"
#include "ui/shell/qt_dialogs.h"
#include "support/panel_answer.h"
#include "ui/shell/theme.h"

namespace vantrel::testing {
namespace {

// Returns the first panel button whose text matches, or nullptr when none does.
QAbstractButton* ButtonNamed(MessagePanel& panel, const QString& text) {
  for (QAbstractButton* b : panel.Buttons())
    if (b->text() == text) return b;
  return nullptr;
}

// Counts visible top-level widgets. A panel that opened its own window would raise this above one.
int VisibleTopLevelWindows() {
  int count = 0;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) ++count;
  return count;
}

// The game's panel, a child of the game window and nothing of the desktop's:
// the only window on screen is the game window; the panel's box is navy in
// a brass frame, inside the page.
void ExpectAPanelOfTheGame(MessagePanel& panel, QWidget& window) {
  EXPECT_FALSE(panel.isWindow());
  EXPECT_EQ(panel.window(), &window);
  EXPECT_EQ(VisibleTopLevelWindows(), 1) << "no window of its own";
  const QRect box = panel.Box();
  EXPECT_TRUE(panel.rect().contains(box)) << "inside the page";
  const QImage look = panel.grab().toImage();
  // The grab is at the device pixel ratio, so logical points are scaled by it before sampling.
  const qreal ratio = look.devicePixelRatio();
  const auto at = [&](int x, int y) { return look.pixelColor(QPoint(x, y) * ratio); };
  // The midpoints of the box's four edges must be drawn in the brass frame colour.
  for (const QPoint edge : {QPoint(box.left(), box.center().y()), QPoint(box.right(), box.center().y()),
                            QPoint(box.center().x(), box.top()), QPoint(box.center().x(), box.bottom())})
    EXPECT_EQ(at(edge.x(), edge.y()), theme::Brass) << edge.x() << "," << edge.y();
  const QColor inside = at(box.left() + box.width() / 5, box.bottom() - 6);
  // A sample inside the box near its bottom must be dark (lightness under 70) and more blue than
  // red.
  EXPECT_LT(inside.lightness(), 70) << "a dark navy panel";
  EXPECT_GT(inside.blue(), inside.red());
}

// A page in the game window: its menu bar with one command, a button that
// counts its clicks, and the keys that reach it.
class Page final : public QMainWindow {
 public:
  Page() {
    setObjectName("Page");
    auto* action = menuBar()->addAction("Command");
    // Switching off the native menu bar keeps the menu inside the window, where clicks sent to the
    // window can reach it.
    menuBar()->setNativeMenuBar(false);
    connect(action, &QAction::triggered, [this] { ++commands; });
    button = new QPushButton("Behind");
    setCentralWidget(button);
    connect(button, &QPushButton::clicked, [this] { ++clicks; });
    setFixedSize(800, 600);
    // Strong focus lets keys reach keyPressEvent, so keys counts anything that gets past the
    // panel.
    setFocusPolicy(Qt::StrongFocus);
  }
  QPushButton* button;
  int clicks = 0, commands = 0, keys = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

class MessagePanels : public ::testing::Test {
 protected:
  MessagePanels() {
    // The page is shown in the game window before each test. The wait ensures clicks and grabs
    // land on a window that is on screen.
    window.ShowPage(page);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  GameWindow window;
  Page* page = new Page;
  QtDialogs dialogs;
};

TEST_F(MessagePanels, TheQuitQuestionIsAnsweredByMouseAndKeys) {
  struct Case {
    const char* how;
    std::vector<int> keys;  // pressed in turn; none: はい or いいえ clicked
    QString click;
    bool expected;
  };
  // はい is the default, so Return and Enter answer yes. Right or Tab moves to いいえ, Left moves back,
  // Tab wraps round and Backtab goes the other way.
  const Case table[] = {
      {"はい clicked", {}, "はい", true},
      {"いいえ clicked", {}, "いいえ", false},
      {"Escape", {Qt::Key_Escape}, "", false},
      {"Return: the default", {Qt::Key_Return}, "", true},
      {"Enter: the default", {Qt::Key_Enter}, "", true},
      {"Right, Return", {Qt::Key_Right, Qt::Key_Return}, "", false},
      {"Down, Left, Enter", {Qt::Key_Down, Qt::Key_Left, Qt::Key_Enter}, "", true},
      {"Tab, Space", {Qt::Key_Tab, Qt::Key_Space}, "", false},
      {"Tab twice, Return: Tab goes round", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, "", true},
      {"Backtab, Return", {Qt::Key_Backtab, Qt::Key_Return}, "", false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.how);
    bool seen = false;
    // The callback runs while the panel is open, during AskQuit below. It must answer the panel,
    // or AskQuit does not return.
    WhenThePanelIsOpen(window, [&](MessagePanel& panel) {
      seen = true;
      EXPECT_EQ(panel.objectName(), "QuitQuestion");
      EXPECT_EQ(panel.Asked().title, "確認");
      EXPECT_EQ(panel.Asked().text, "終了してよろしいですか？");
      EXPECT_EQ(ButtonTexts(panel), (QStringList{"はい", "いいえ"}));
      EXPECT_TRUE(ButtonNamed(panel, "はい")->hasFocus()) << "the default button has the focus";
      ExpectAPanelOfTheGame(panel, window);
      if (c.keys.empty()) {
        // The focused button shows it.
        QAbstractButton* yes = ButtonNamed(panel, "はい");
        // The picture with はい focused must differ from the one after the focus moves to いいえ. The
        // focus is then put back so the click case starts from the default.
        const QImage focused = yes->grab().toImage();
        ButtonNamed(panel, "いいえ")->setFocus(Qt::TabFocusReason);
        EXPECT_NE(yes->grab().toImage(), focused) << "the focus shows on a panel's button";
        yes->setFocus(Qt::TabFocusReason);
      }
      if (c.keys.empty()) {
        ButtonNamed(panel, c.click)->click();
        return;
      }
      // Each key goes to whatever widget has focus at that moment, so arrow and Tab moves take
      // effect before the next key.
      for (int key : c.keys) QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    });
    // Each case ends with AskQuit returning the answer given inside the callback.
    EXPECT_EQ(dialogs.AskQuit(page), c.expected);
    EXPECT_TRUE(seen);
    EXPECT_EQ(MessagePanel::OpenIn(window), nullptr) << "gone once answered";
  }
  EXPECT_EQ(page->keys, 0) << "no key reached the page";
}

TEST_F(MessagePanels, TheResultPanelHasOneOkButtonAndBringsTheGameToTheFront) {
  for (const QString text : {"You Win", "You Lose"}) {
    bool seen = false;
    WhenThePanelIsOpen(window, [&](MessagePanel& panel) {
      seen = true;
      EXPECT_EQ(panel.objectName(), "ResultBox");
      EXPECT_EQ(panel.Asked().title, "戦闘結果");
      EXPECT_EQ(panel.Asked().text, text);
      EXPECT_EQ(ButtonTexts(panel), QStringList{"OK"});
      ExpectAPanelOfTheGame(panel, window);
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 1000))
          << "the game window is the active window";
      // Return and Escape must each close the one-button panel.
      QTest::keyClick(QApplication::focusWidget(), text == "You Win" ? Qt::Key_Return : Qt::Key_Escape);
    });
    // ShowResult returns only after the panel is answered, so seen shows the callback ran before
    // it came back.
    dialogs.ShowResult(page->button, text);
    EXPECT_TRUE(seen);
  }
}

TEST_F(MessagePanels, ThePageBehindTakesNoClickNoKeyAndNoCommandAndTheWindowStays) {
  page->button->setFocus();
  QAction* command = page->menuBar()->actions().front();
  // Eight pixels into the button, in window coordinates, because the clicks go to the native
  // window.
  const QPoint onButton = page->button->mapTo(&window, page->button->rect().topLeft() + QPoint(8, 8));
  const QPoint onCommand =
      page->menuBar()->mapTo(&window, page->menuBar()->actionGeometry(command).center());
  bool seen = false;
  WhenThePanelIsOpen(window, [&](MessagePanel& panel) {
    seen = true;
    // The point must be off the panel's box, so only blocking by the panel can keep the click from
    // the button.
    ASSERT_FALSE(panel.Box().contains(panel.mapFrom(&window, onButton))) << "the point is beside the panel";
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, onCommand);
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageDown})
      QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_FALSE(page->menuBar()->isEnabled()) << "the menu bar is switched off";
    // Closing is refused while the question waits.
    EXPECT_FALSE(window.close()) << "closing waits for the answer";
    EXPECT_EQ(MessagePanel::OpenIn(window), &panel) << "the panel is still up";
    EXPECT_TRUE(panel.isAncestorOf(QApplication::focusWidget())) << "the focus stays on the panel";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  // Escape in the callback means AskQuit answers no.
  EXPECT_FALSE(dialogs.AskQuit(page));
  EXPECT_TRUE(seen);
  EXPECT_EQ(page->clicks, 0);
  EXPECT_EQ(page->commands, 0);
  EXPECT_EQ(page->keys, 0);
  EXPECT_TRUE(page->menuBar()->isEnabled()) << "and on again afterwards";
  // Once answered, the menu bar is on again and the focus is back on the button that had it
  // before.
  EXPECT_EQ(QApplication::focusWidget(), page->button) << "the focus goes back where it was";
  // The same point, clicked again now, must reach the button.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
  EXPECT_EQ(page->clicks, 1) << "the page works again";
}

TEST_F(MessagePanels, APanelFitsALongerText) {
  const QString text = QStringLiteral("Do you really want to leave the game now?");
  MessagePanel::Question question;
  question.title = "Question";
  question.text = text;
  question.buttons = {"Yes, leave", "No, stay"};
  // Escape is mapped to button 1, No, stay, which Ask must return.
  question.escapeButton = 1;
  WhenThePanelIsOpen(window, [&](MessagePanel& panel) {
    const QFontMetrics metrics(theme::PanelFont(theme::panel::TextPixels, 1.0));
    // At zoom 1, the box must fit the text plus padding on both sides, and each button its text
    // plus its own padding.
    EXPECT_GE(panel.DesignedBox().width(), metrics.horizontalAdvance(text) + 2 * theme::panel::Padding);
    for (QAbstractButton* b : panel.Buttons())
      EXPECT_GE(DesignedGeometry(*b).width(), metrics.horizontalAdvance(b->text()) + 2 * theme::panel::ButtonTextPadding);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(MessagePanel::Ask(*page, question), 1);
}

// At every zoom a player meets, and when the window is resized while the
// panel waits: the panel is laid out at the page's zoom from its design.
class ZoomedPanels : public MessagePanels, public ::testing::WithParamInterface<double> {};

TEST_P(ZoomedPanels, ArePlacedAndDrawnAtThePagesZoom) {
  const qreal zoom = GetParam();
  // The window is resized to the design size times the zoom, and the page's zoom must follow
  // within 0.01.
  window.resize(Zoomed(QSize(800, 600), zoom));
  QCoreApplication::processEvents();
  ASSERT_NEAR(ZoomOf(*page), zoom, 0.01);
  bool seen = false;
  WhenThePanelIsOpen(window, [&](MessagePanel& panel) {
    seen = true;
    const auto expectLaidOutAt = [&](qreal z) {
      // The box and every button must equal their designed geometry scaled by z, and the panel
      // must cover the whole page.
      EXPECT_EQ(panel.Box(), Zoomed(panel.DesignedBox(), z));
      EXPECT_EQ(panel.geometry(), page->rect()) << "the panel covers the page";
      for (QAbstractButton* b : panel.Buttons()) EXPECT_EQ(b->geometry(), Zoomed(DesignedGeometry(*b), z));
      // The message's letters at the zoom fit the box.
      const QFontMetrics metrics(theme::PanelFont(theme::panel::TextPixels, z));
      // The text, measured with the font at zoom z, must fit the box minus the scaled padding.
      EXPECT_LE(metrics.horizontalAdvance(panel.Asked().text), panel.Box().width() - Zoomed(2 * theme::panel::Padding, z));
      ExpectAPanelOfTheGame(panel, window);
    };
    expectLaidOutAt(zoom);
    const QPoint centre = panel.Box().center();
    // A distance of 2 allows for rounding when the box is centred over the page.
    EXPECT_LE((centre - page->rect().center()).manhattanLength(), 2) << "centred over the page";
    // The player makes the window twice the designed size while it waits.
    window.resize(Zoomed(QSize(800, 600), 2.0));
    QCoreApplication::processEvents();
    expectLaidOutAt(2.0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_FALSE(dialogs.AskQuit(page));
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedPanels, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

// The real panels over a match.
class PanelsOverAMatch : public BattleWindowFixture, public ::testing::WithParamInterface<double> {
 protected:
  QtDialogs real;
};

TEST_P(PanelsOverAMatch, TheResultCoversNeitherMapAndTheRevealStaysInSight) {
  const qreal zoom = GetParam();
  Open();
  // The largest page size times the zoom gives the battle page that zoom, checked below.
  screens.TopLevel().resize(Zoomed(GameWindow::LargestPage, zoom));
  QCoreApplication::processEvents();
  ASSERT_NEAR(ZoomOf(*window), zoom, 0.01);
  WaitForDeployment();
  bool seen = false;
  // The fake dialogs' result hook shows the real result panel over the widget the result was asked
  // over.
  dialogs.whileResultOpen = [&](const QString& text) {
    WhenThePanelIsOpen(screens.TopLevel(), [&](MessagePanel& panel) {
      seen = true;
      EXPECT_EQ(panel.parentWidget(), window.data()) << "a child of the battle page";
      EXPECT_EQ(VisibleTopLevelWindows(), 1);
      const QImage shot = screens.TopLevel().grab().toImage();
      for (GridName map : {GridName::FG_E, GridName::FG_M}) {
        MapGrid& grid = Grid(map);
        // The map's rect in page coordinates, to test against the panel box, which is in the same
        // coordinates.
        const QRect onPage(grid.mapTo(window.data(), QPoint(0, 0)), grid.size());
        EXPECT_FALSE(panel.Box().intersects(onPage)) << grid.Name().toStdString();
        // What the window shows of the map is the map itself.
        const QRect inWindow(grid.mapTo(&screens.TopLevel(), QPoint(0, 0)), grid.size());
        const qreal ratio = shot.devicePixelRatio();
        // The map's area is cropped at device pixels and compared with the map's own grab, so any
        // panel pixel over it would fail.
        const QImage shown = shot.copy(QRect(inWindow.topLeft() * ratio, inWindow.size() * ratio))
                                 .convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == grid.grab().toImage().convertToFormat(QImage::Format_RGB32))
            << grid.Name().toStdString() << " is unobscured";
      }
      ButtonNamed(panel, "OK")->click();
    });
    real.ShowResult(dialogs.askedOver, text);
  };
  // Surrendering during deployment brings up the result, as in the match tests.
  window->Surrender_Click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(dialogs.results, std::vector<QString>{"You Lose"});
  EXPECT_TRUE(screens.IsShown(ScreenId::Kor_Continue));
}

INSTANTIATE_TEST_SUITE_P(Zooms, PanelsOverAMatch, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

// The real question over a match in the player's turn: its いいえ leaves the
// match exactly as it was.
class QuitBoxOverAMatch : public BattleWindowFixture {};

TEST_F(QuitBoxOverAMatch, NoKeepsTheMatch) {
  Open();
  Deploy(PlayerUnits);
  // One miss on a unit-free cell leaves the turn going with one shot taken.
  Click(GridName::FG_E, CpCells(false).front());
  const std::string phase = gv.GamePhase;
  // The boards are copied so every cell can be compared after the question closes.
  const CellBoard cpBoard = gv.CpBoard, playerBoard = gv.PlayerBoard;
  const QImage upper = Grid(GridName::FG_E).grab().toImage();
  QtDialogs real;
  dialogs.whileQuestionOpen = [&] {
    WhenThePanelIsOpen(screens.TopLevel(), [&](MessagePanel& panel) {
      ExpectAPanelOfTheGame(panel, screens.TopLevel());
      // Clicks on the map behind (through the window, as a player's) and keys
      // go nowhere.
      MapGrid& map = Grid(GridName::FG_E);
      // This click is sent through the native window at the centre of another unit-free cell. If
      // it got through, the shot count checked at the end would change.
      QTest::mouseClick(screens.TopLevel().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        map.mapTo(&screens.TopLevel(), CentreOf(map, CpCells(false).back())));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
      ButtonNamed(panel, "いいえ")->click();
    });
    // The real panel's answer is fed back as the fake's answer, so close() follows what was
    // clicked.
    dialogs.answer = real.AskQuit(window);
  };
  EXPECT_FALSE(window->close()) << "the window stays";
  EXPECT_EQ(dialogs.questions, 1);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(gv.GamePhase, phase);
  for (std::int16_t r = 0; r < MapRows; ++r)
    for (std::int16_t c = 0; c < MapColumns; ++c) {
      EXPECT_EQ(gv.CpBoard(c, r), cpBoard(c, r));
      EXPECT_EQ(gv.PlayerBoard(c, r), playerBoard(c, r));
    }
  EXPECT_EQ(exit.calls, 0);
  Click(GridName::FG_E, CpCells(false).back());
  // Two shots show the turn resumed after the first one, and that the click made while the panel
  // was open did not count.
  EXPECT_EQ(gv.PlayerShotsThisTurn, 2) << "the turn goes on where it was";
}

TEST(QtProgramExit, LeavesTheRunningEventLoops) {
  QtProgramExit exit;
  QObject scope;  // the timers go with the test
  bool afterwards = false;
  // EndProgram runs inside the loop started below. exec must return 0 before the 3 s timer sets
  // afterwards.
  QTimer::singleShot(0, &scope, [&] { exit.EndProgram(); });
  QTimer::singleShot(3000, &scope, [&] { afterwards = true; });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(afterwards) << "the loop ended at once";
}

}  // namespace
}  // namespace vantrel::testing
