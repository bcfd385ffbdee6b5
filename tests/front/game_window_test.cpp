// The one game window: every screen is a page inside it, the window stays
// where it is through every change and keeps the keyboard focus, and the
// second press of a double-click does nothing anywhere. Clicks here go
// through the window system as the desktop would deliver them, so a page
// that a first click opens receives the second press.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <functional>

#include "front/window_fixture.h"

namespace vantrel::testing {
namespace {

using S = ScreenId;

class GameWindowTest : public WindowFixture {
 public:
  QWindow* Handle() { return TopLevel().windowHandle(); }

  // The middle of a control, in the game window's coordinates.
  QPoint CentreOf(S screen, const char* name) {
    auto* control = Window(screen)->findChild<QWidget*>(name);
    if (!control) throw std::logic_error(std::string("no control ") + name);
    return control->mapTo(&TopLevel(), control->rect().center());
  }
  // QTest leaves a double-click interval after every click, so two of these
  // in a row are two slow clicks.
  void ClickAt(QPoint where) {
    QTest::mouseClick(Handle(), Qt::LeftButton, Qt::NoModifier, where);
    Settle();
  }
  void DoubleClickAt(QPoint where) {
    QTest::mouseDClick(Handle(), Qt::LeftButton, Qt::NoModifier, where);
    Settle();
  }

  void ReachGallery() {
    WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\nCH2=1\n");
    Title().Form_Activate();
    Click(S::Kor_Sub, "Command_Omake");
    ASSERT_EQ(Shown(), S::Kor_OmakeMode);
  }
  void ReachPageCFromTheGallery() {
    ReachGallery();
    Click(S::Kor_OmakeMode, "Command_Omake(2)");
    ASSERT_EQ(Shown(), S::Kor_OmakeCG0C);
  }
  // The last page of character 0's run, over the stand-in battles.
  void ReachPageDInARun() {
    Click(S::Kor_Sub, "Command4");
    for (S page : {S::Kor_OmakeCG0A, S::Kor_OmakeCG0B}) {
      Battle().Win();
      MouseClick(page, "Image1");
    }
    Battle().Win();
    MouseClick(S::Kor_OmakeCG0C, "Image1");
    MouseClick(S::Kor_OmakeCG0C, "Image2");
    ASSERT_EQ(Shown(), S::Kor_OmakeCG0D);
  }
};

TEST_F(GameWindowTest, OneWindowStaysPutAndKeepsTheFocusThroughEveryScreenChange) {
  WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\nCH2=1\n");
  Start();
  TopLevel().move(140, 90);
  QWindow* handle = Handle();
  ASSERT_NE(handle, nullptr);

  struct Step {
    const char* what;
    std::function<void()> act;
    S shown;
  };
  const Step steps[] = {
      {"a character", [&] { Click(S::Kor_Sub, "Command4"); }, S::Kor_Main},
      {"タイトルに戻る", [&] { services.screens.SwitchScreen(S::Kor_Sub, S::Kor_Main); }, S::Kor_Sub},
      {"a character again", [&] { Click(S::Kor_Sub, "Command5"); }, S::Kor_Main},
      {"a lost match", [&] { Battle().Lose(); }, S::Kor_Continue},
      {"continue: yes", [&] { MouseClick(S::Kor_Continue, "Image2"); }, S::Kor_Main},
      {"a won match", [&] { Battle().Win(); }, S::Kor_OmakeCG1A},
      {"page A", [&] { MouseClick(S::Kor_OmakeCG1A, "Image1"); }, S::Kor_Main},
      {"another lost match", [&] { Battle().Lose(); }, S::Kor_Continue},
      {"continue: no", [&] { MouseClick(S::Kor_Continue, "Image3"); }, S::Kor_Sub},
      {"the gallery", [&] { Click(S::Kor_Sub, "Command_Omake"); }, S::Kor_OmakeMode},
      {"a thumbnail", [&] { Click(S::Kor_OmakeMode, "Command_Omake(6)"); }, S::Kor_OmakeCG1C},
      {"page C's second picture", [&] { MouseClick(S::Kor_OmakeCG1C, "Image1"); }, S::Kor_OmakeCG1C},
      {"page C", [&] { MouseClick(S::Kor_OmakeCG1C, "Image2"); }, S::Kor_OmakeMode},
      {"back to the title", [&] { Click(S::Kor_OmakeMode, "Command_Exit"); }, S::Kor_Sub},
  };
  for (const Step& step : steps) {
    step.act();
    ASSERT_EQ(Shown(), step.shown) << step.what;
    EXPECT_EQ(TopLevel().pos(), QPoint(140, 90)) << step.what;
    EXPECT_EQ(Handle(), handle) << step.what << ": the same window, not a new one";
    EXPECT_EQ(TopLevel().size(), GameWindow::LargestPage) << step.what << ": pages never change the window";
    EXPECT_TRUE(QTest::qWaitForWindowActive(&TopLevel())) << step.what;
    QWidget* focus = QApplication::focusWidget();
    QWidget* page = Window(step.shown);
    EXPECT_TRUE(focus == page || page->isAncestorOf(focus)) << step.what << ": the focus is on the page";
  }
  EXPECT_EQ(dialogs.quitQuestions, 0);
}

TEST_F(GameWindowTest, TheDesktopGivingTheFocusBackActivatesNothing) {
  Start();
  Click(S::Kor_Sub, "Command4");
  TakeSoundCalls();
  for (QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
    QEvent event(type);
    QApplication::sendEvent(&TopLevel(), &event);
  }
  EXPECT_TRUE(TakeSoundCalls().empty()) << "the battle music is not started again";
}

TEST_F(GameWindowTest, StartingWithAMissingTitlePictureShowsNoWindow) {
  StandInProgramDir dir("img/Title-Back.bmp");
  FillStartUpState(gv, dir.Path().toStdString());
  Start();
  EXPECT_TRUE(factory.Failed());
  EXPECT_FALSE(TopLevel().isVisible());
}

// A double-click: the first click acts, the second press does nothing.
struct DoubleClickCase {
  const char* name;
  void (GameWindowTest::*reach)();
  S where;            // the screen the double-click begins on
  const char* control;
  S stays;            // where the game is afterwards
};

void PrintTo(const DoubleClickCase& c, std::ostream* out) { *out << c.name; }

class DoubleClicks : public GameWindowTest, public ::testing::WithParamInterface<DoubleClickCase> {};

const DoubleClickCase kDoubleClicks[] = {
    // The first click opens the page; the second press lands on it.
    {"gallery thumbnail", &GameWindowTest::ReachGallery, S::Kor_OmakeMode, "Command_Omake(0)",
     S::Kor_OmakeCG0A},
    // The first click leads to the title; the second press lands on a
    // character button there.
    {"page D in a run", &GameWindowTest::ReachPageDInARun, S::Kor_OmakeCG0D, "Image1", S::Kor_Sub},
};

TEST_P(DoubleClicks, TheSecondPressDoesNothing) {
  const DoubleClickCase& c = GetParam();
  Start();
  (this->*c.reach)();
  const std::size_t matches = battleLoads.size();
  // Page D's picture covers the window; aim it at the title's first character.
  const QPoint at = c.where == S::Kor_OmakeCG0D ? CentreOf(S::Kor_Sub, "Command4") : CentreOf(c.where, c.control);
  DoubleClickAt(at);
  EXPECT_EQ(Shown(), c.stays) << c.name;
  EXPECT_EQ(battleLoads.size(), matches) << c.name << ": no match started";
}

INSTANTIATE_TEST_SUITE_P(Controls, DoubleClicks, ::testing::ValuesIn(kDoubleClicks), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) if (ch == ' ') ch = '_';
  return name;
});

TEST_F(GameWindowTest, OnPageCTheFirstPressSwapsThePicturesAndTheSecondChangesNothing) {
  Start();
  ReachPageCFromTheGallery();
  auto* first = Window(S::Kor_OmakeCG0C)->findChild<QWidget*>("Image1");
  auto* second = Window(S::Kor_OmakeCG0C)->findChild<QWidget*>("Image2");
  TakeSoundCalls();
  DoubleClickAt(QPoint(400, 300));
  ASSERT_EQ(Shown(), S::Kor_OmakeCG0C);
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(second->isVisible()) << "the second picture stays";
  EXPECT_TRUE(TakeSoundCalls().empty()) << "the music is not stopped";
}

TEST_F(GameWindowTest, ASlowSecondClickIsAClick) {
  Start();
  ReachGallery();
  const QPoint thumbnail = CentreOf(S::Kor_OmakeMode, "Command_Omake(0)");
  ClickAt(thumbnail);
  ASSERT_EQ(Shown(), S::Kor_OmakeCG0A);
  ClickAt(thumbnail);
  EXPECT_EQ(Shown(), S::Kor_OmakeMode) << "the page is left";

  ClickAt(CentreOf(S::Kor_OmakeMode, "Command_Omake(2)"));
  ASSERT_EQ(Shown(), S::Kor_OmakeCG0C);
  ClickAt(QPoint(400, 300));
  ClickAt(QPoint(400, 300));
  EXPECT_EQ(Shown(), S::Kor_OmakeMode) << "page C: swapped, then left";
}

}  // namespace
}  // namespace vantrel::testing
