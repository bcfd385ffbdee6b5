// Closing the game window by its frame: on every screen but the title the
// game asks first; いいえ keeps the screen as it was, はい silences
// everything and ends the program. A screen closed by a switch never asks.
#include "front/window_fixture.h"
#include "ui/gallery/kor_omake_cg.h"

namespace vantrel::testing {
namespace {

using S = ScreenId;

// Fixture whose parameter indexes kKinds; after Start, each Reach method drives the game from the
// title to one screen through the fixture's Click, Battle and MouseClick helpers.
class ClosingTest : public WindowFixture, public ::testing::WithParamInterface<int> {
 public:
  void ReachContinue() {
    Click(S::Kor_Sub, "Command4");
    // Losing the match started from Command4 is what leads to Kor_Continue.
    Battle().Lose();
  }
  void ReachGallery() {
    // All three CLR flags are written first and Form_Activate runs afterwards, so the title acts
    // on them before its gallery button is clicked.
    WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\nCH2=1\n");
    Title().Form_Activate();
    Click(S::Kor_Sub, "Command_Omake");
  }
  void ReachPageAInARun() {
    Click(S::Kor_Sub, "Command5");
    Battle().Win();
  }
  void ReachPageCFromTheGallery() {
    ReachGallery();
    Click(S::Kor_OmakeMode, "Command_Omake(10)");
  }
  void ReachPageDFromTheGallery() {
    ReachGallery();
    Click(S::Kor_OmakeMode, "Command_Omake(3)");
  }
};

struct WindowKind {
  const char* name;
  S window;
  // Member pointer to one of the Reach methods, called on the running test as (this->*reach)().
  void (ClosingTest::*reach)();
};

// Five entries; the Range(0, 5) in INSTANTIATE_TEST_SUITE_P must cover exactly these indexes.
const WindowKind kKinds[] = {
    {"continue", S::Kor_Continue, &ClosingTest::ReachContinue},
    {"gallery menu", S::Kor_OmakeMode, &ClosingTest::ReachGallery},
    {"page A in a run", S::Kor_OmakeCG1A, &ClosingTest::ReachPageAInARun},
    {"page C from the gallery", S::Kor_OmakeCG2C, &ClosingTest::ReachPageCFromTheGallery},
    {"page D from the gallery", S::Kor_OmakeCG0D, &ClosingTest::ReachPageDFromTheGallery},
};

TEST_P(ClosingTest, NoKeepsTheWindowAndYesEndsTheProgramInSilence) {
  const WindowKind& kind = kKinds[GetParam()];
  Start();
  (this->*kind.reach)();
  ASSERT_EQ(Shown(), kind.window) << kind.name;
  const int questionsBefore = dialogs.quitQuestions;
  EXPECT_EQ(questionsBefore, 0) << "switching never asks";

  auto* viewer = dynamic_cast<Kor_OmakeCG*>(Window(kind.window));
  // For a picture viewer, two timer ticks move its scroll first, so the check after answering no
  // can show the position kept; other screens record 0. The comma operator runs both ticks before
  // reading Top().
  const int scrolledTo = viewer ? (viewer->Timer1_Timer(), viewer->Timer1_Timer(), viewer->Scroll().Top()) : 0;
  // Cleared here so the later checks see only the sound calls that closing makes.
  sound.calls.clear();

  // The queued answer is no to the quit question.
  dialogs.answers = {false};
  // close() returning false means the frame's close was refused and the window stays.
  EXPECT_FALSE(TopLevel().close()) << kind.name;
  Settle();
  EXPECT_EQ(dialogs.quitQuestions, 1);
  EXPECT_EQ(Shown(), kind.window);
  EXPECT_EQ(exit.ends, 0);
  EXPECT_TRUE(sound.calls.empty());
  if (viewer) {
    EXPECT_EQ(viewer->Scroll().Top(), scrolledTo);
    // After a refusal only page C's Timer1 is expected running again, while TimerSnd runs on every
    // viewer.
    EXPECT_EQ(viewer->Timer1().isActive(), viewer->Page().page == BonusPage::C);
    EXPECT_TRUE(viewer->TimerSnd().isActive());
  }

  dialogs.answers = {true};
  EXPECT_TRUE(TopLevel().close());
  EXPECT_EQ(dialogs.quitQuestions, 2);
  EXPECT_EQ(exit.ends, 1);
  EXPECT_EQ(sound.calls, std::vector<std::string>{"CloseAllSnd"});
  if (viewer) {
    EXPECT_FALSE(viewer->TimerSnd().isActive());
    EXPECT_FALSE(viewer->Timer1().isActive());
  }
  // Ending the program must not leave the screen-switching flag raised.
  EXPECT_FALSE(gv.ScreenSwitching);
}

// Test names take the kind's name with spaces turned to underscores, because gtest names allow
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, ClosingTest, ::testing::Range(0, 5), [](const auto& info) {
  std::string name = kKinds[info.param].name;
  for (char& ch : name) if (ch == ' ') ch = '_';
  return name;
});

// Image3 on the continue screen switches away and closes it; a screen closed that way asks no quit
// question and ends nothing.
TEST_F(WindowFixture, SwitchClosingLeavesTheFlagClearedAndAsksNothing) {
  Start();
  Click(S::Kor_Sub, "Command4");
  Battle().Win();
  MouseClick(S::Kor_OmakeCG0A, "Image1");
  Battle().Lose();
  MouseClick(S::Kor_Continue, "Image3");
  EXPECT_EQ(dialogs.quitQuestions, 0);
  EXPECT_FALSE(gv.ScreenSwitching);
  EXPECT_EQ(exit.ends, 0);
}

}  // namespace
}  // namespace vantrel::testing
