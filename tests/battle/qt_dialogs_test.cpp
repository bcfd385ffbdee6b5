// The real message boxes, answered by clicks, and the real way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "ui/shell/game_window.h"
#include "battle_fixture.h"
#include "ui/shell/qt_dialogs.h"
#include "ui/shell/theme.h"

namespace vantrel::testing {
namespace {

// Runs `answer` on the box once it is open and modal.
void WhenTheBoxIsOpen(std::function<void(QMessageBox&)> answer) {
  // AskQuit and ShowResult do not return until the box is answered, so the answer is scheduled
  // beforehand. A 5 ms timer polls from inside their event loop for the box.
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The box can be the modal widget before it is shown, and polling goes on until it is visible.
    if (!box || !box->isVisible()) return;
    // Stopping first makes the answer run once. deleteLater is used because this code runs inside
    // the timer's own signal.
    poll->stop();
    poll->deleteLater();
    answer(*box);
  });
  poll->start();
}

QStringList ButtonTexts(const QMessageBox& box) {
  QStringList texts;
  // The '&' mnemonic markers are removed so that visible text is compared. Sorting makes the
  // button order irrelevant.
  for (QAbstractButton* b : box.buttons()) texts << b->text().remove('&');
  texts.sort();
  return texts;
}

QAbstractButton* ButtonNamed(QMessageBox& box, const QString& text) {
  for (QAbstractButton* b : box.buttons())
    if (b->text().remove('&') == text) return b;
  // Gives nullptr when no button has that text.
  return nullptr;
}

// The game's panel and nothing of the desktop's: no icon beside the text or
// on a button, the text not indented for an icon that is not there, navy
// inside a brass frame, the game's font.
void ExpectTheGamesLook(QMessageBox& box) {
  for (QAbstractButton* b : box.buttons()) EXPECT_TRUE(b->icon().isNull()) << b->text().toStdString();
  // "qt_msgbox_label" is the object name QMessageBox gives its text label.
  auto* text = box.findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(text, nullptr);
  // Left and right margins are measured in the box's coordinates and must differ by no more than 2
  // pixels.
  const int left = text->mapTo(&box, QPoint(0, 0)).x();
  const int right = box.width() - (left + text->width());
  EXPECT_LE(std::abs(left - right), 2) << "the text sits in the middle, not pushed aside";
  // Any other label, such as the icon label, must be hidden or hold no pixmap.
  for (QLabel* label : box.findChildren<QLabel*>())
    if (label != text) {
      EXPECT_TRUE(label->isHidden() || label->pixmap().isNull());
    }
  // The corner pixel must be the frame colour. Three pixels down at the middle must be the panel
  // colour.
  const QImage look = box.grab().toImage();
  EXPECT_EQ(QColor(look.pixel(0, 0)), theme::Brass);
  EXPECT_EQ(QColor(look.pixel(look.width() / 2, 3)), theme::Navy);
  EXPECT_TRUE(text->font().families().contains("IPAPGothic"));
}

TEST(QtDialogs, TheQuitQuestionAsksInJapanese) {
  struct Case {
    QString click;  // "" closes the box with Escape
    bool expected;
  };
  const Case table[] = {{"はい", true}, {"いいえ", false}, {"", false}};
  QtDialogs dialogs;
  // The box gets a shown parent, as it would in the game.
  QWidget parent;
  parent.show();
  for (const Case& c : table) {
    WhenTheBoxIsOpen([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "確認");
      EXPECT_EQ(box.text(), "終了してよろしいですか？");
      EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
      EXPECT_EQ(ButtonTexts(box), (QStringList{"いいえ", "はい"}));
      EXPECT_TRUE(box.isModal());
      ExpectTheGamesLook(box);
      if (c.click.isEmpty())
        QTest::keyClick(&box, Qt::Key_Escape);
      else
        ButtonNamed(box, c.click)->click();
    });
    // Escape and いいえ both give false. Only はい gives true.
    EXPECT_EQ(dialogs.AskQuit(&parent), c.expected) << c.click.toStdString();
  }
}

TEST(QtDialogs, TheResultBoxHasOneOkButtonAndComesToTheFront) {
  QtDialogs dialogs;
  QWidget parent;
  parent.show();
  for (const QString text : {"You Win", "You Lose"}) {
    bool seen = false;
    WhenTheBoxIsOpen([&](QMessageBox& box) {
      seen = true;
      EXPECT_EQ(box.windowTitle(), "戦闘結果");
      EXPECT_EQ(box.text(), text);
      EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
      ASSERT_EQ(box.buttons().size(), 1);
      EXPECT_EQ(box.standardButton(box.buttons().front()), QMessageBox::Ok);
      ExpectTheGamesLook(box);
      // Activation comes back from the window system later, so this waits up to a second for it.
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &box; }, 1000))
          << "the box is the active window";
      // Clicking OK lets ShowResult return, after which `seen` proves the box was really opened.
      box.buttons().front()->click();
    });
    dialogs.ShowResult(&parent, text);
    EXPECT_TRUE(seen);
  }
}

TEST(QtDialogs, BothBoxesAreModalChildrenOfTheGameWindowCentredOverIt) {
  QtDialogs dialogs;
  GameWindow window;
  auto* page = new QWidget;
  // A fixed page size gives the game window a known size to centre over.
  page->setFixedSize(800, 600);
  window.ShowPage(page);
  window.move(200, 150);
  // Lets the show and the move take effect before geometry is measured.
  QCoreApplication::processEvents();
  using Ask = std::function<void()>;
  const std::pair<const char*, Ask> boxes[] = {
      {"quit question", [&] { dialogs.AskQuit(page); }},
      {"result box", [&] { dialogs.ShowResult(page, "You Win"); }},
  };
  for (const auto& [name, ask] : boxes) {
    bool seen = false;
    // The structured binding is copied into the capture, because a lambda cannot capture a binding
    // directly in C++17.
    WhenTheBoxIsOpen([&, name = name](QMessageBox& box) {
      seen = true;
      EXPECT_TRUE(box.isModal()) << name;
      EXPECT_EQ(box.parentWidget()->window(), &window) << name;
      ASSERT_NE(box.windowHandle(), nullptr) << name;
      // The box's native window must name the game window as its transient parent.
      EXPECT_EQ(box.windowHandle()->transientParent(), window.windowHandle())
          << name << ": kept above the game window by the window manager";
      // The centres of the two frames may differ by at most 4 pixels in x plus y.
      const QPoint off = box.frameGeometry().center() - window.frameGeometry().center();
      EXPECT_LE(off.manhattanLength(), 4) << name << ": centred over the game window, off by " << off.x()
                                          << "," << off.y();
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    ask();
    EXPECT_TRUE(seen) << name;
  }
}

// The real question box over a match in the player's turn: its いいえ leaves
// the match exactly as it was.
class QuitBoxOverAMatch : public BattleWindowFixture {};

TEST_F(QuitBoxOverAMatch, NoKeepsTheMatch) {
  Open();
  Deploy(PlayerUnits);
  // One shot is fired before the question, so the turn is partway through.
  Click(GridName::FG_E, CpCells(false).front());
  const std::string phase = gv.GamePhase;
  const CellBoard cpBoard = gv.CpBoard, playerBoard = gv.PlayerBoard;
  const QImage upper = Grid(GridName::FG_E).grab().toImage();
  QtDialogs real;
  // The fixture's hook runs while its question is open. Here it opens the real box, clicks いいえ,
  // and stores the real answer for the fixture to return.
  dialogs.whileQuestionOpen = [&] {
    WhenTheBoxIsOpen([](QMessageBox& box) {
      ExpectTheGamesLook(box);
      ButtonNamed(box, "いいえ")->click();
    });
    dialogs.answer = real.AskQuit(window);
  };
  // close() returns false when the close was refused.
  EXPECT_FALSE(window->close()) << "the window stays";
  EXPECT_EQ(dialogs.questions, 1);
  // Checks that the window still exists before it is used below.
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(gv.GamePhase, phase);
  for (std::int16_t r = 0; r < MapRows; ++r)
    for (std::int16_t c = 0; c < MapColumns; ++c) {
      EXPECT_EQ(gv.CpBoard(c, r), cpBoard(c, r));
      EXPECT_EQ(gv.PlayerBoard(c, r), playerBoard(c, r));
    }
  // The upper grid must look the same pixel for pixel as it did before the question.
  EXPECT_EQ(Grid(GridName::FG_E).grab().toImage(), upper);
  EXPECT_EQ(exit.calls, 0);
  Click(GridName::FG_E, CpCells(false).back());
  // A count of 2 shows the first shot still counts and the turn was not restarted.
  EXPECT_EQ(gv.PlayerShotsThisTurn, 2) << "the turn goes on where it was";
}

TEST(QtProgramExit, LeavesTheRunningEventLoops) {
  QtProgramExit exit;
  // Parenting the timers to `scope` cancels them when the test ends.
  QObject scope;  // the timers go with the test
  bool afterwards = false;
  QTimer::singleShot(0, &scope, [&] { exit.EndProgram(); });
  // Would fire only if the loop were still running after 3 seconds.
  QTimer::singleShot(3000, &scope, [&] { afterwards = true; });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(afterwards) << "the loop ended at once";
}

}  // namespace
}  // namespace vantrel::testing
