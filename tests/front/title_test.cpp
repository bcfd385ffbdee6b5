// The title screen: its controls, the switches it reads and writes, the
// gallery button's unlocking, and its two ways of ending the program.
#include <QCheckBox>

#include "front/window_fixture.h"
#include "engine/vocabulary.h"

namespace vantrel::testing {
namespace {

using S = ScreenId;

// The fixture's Start, Click and Shown and its recorded sound calls, switches, exit count and
// dialog count are all these tests need.
class TitleTest : public WindowFixture {};

TEST_F(TitleTest, ShowsTheControlsAtTheirPlacesOverItsBackground) {
  Start();
  EXPECT_EQ(Shown(), S::Kor_Sub);
  EXPECT_EQ(Title().windowTitle(), "Vantrel");
  EXPECT_EQ(Title().size(), QSize(800, 600));
  struct Place {
    const char* name;
    QRect rect;
    bool visible;
  };
  // Rectangles are x, y, width, height within the 800×600 title; only the gallery button starts
  // hidden.
  const Place places[] = {
      {"Command4", {523, 183, 264, 58}, true},      {"Command6", {523, 245, 264, 58}, true},
      {"Command5", {523, 306, 264, 58}, true},      {"Command_Omake", {523, 413, 265, 44}, false},
      {"CheckSE", {540, 475, 13, 13}, true},        {"CheckBGM", {667, 477, 11, 10}, true},
      {"LowSpecMode", {541, 522, 13, 12}, true},    {"Command2", {523, 551, 265, 44}, true},
  };
  for (const Place& place : places) {
    QAbstractButton* control = Button(S::Kor_Sub, place.name);
    EXPECT_EQ(control->geometry(), place.rect) << place.name;
    EXPECT_EQ(control->isVisible(), place.visible) << place.name;
    EXPECT_TRUE(control->text().isEmpty()) << place.name;
  }
}

TEST_F(TitleTest, WithoutASettingsFileEverySwitchIsOffAndTheGalleryHidden) {
  Start();
  EXPECT_FALSE(switches.CheckSE());
  EXPECT_FALSE(switches.CheckBGM());
  EXPECT_FALSE(switches.LowSpecMode());
  EXPECT_FALSE(Button(S::Kor_Sub, "Command_Omake")->isVisible());
  // With no file, the title's only sound call closes all sound.
  EXPECT_EQ(sound.calls, std::vector<std::string>{"CloseAllSnd"});
}

TEST_F(TitleTest, OnlyAStoredOneChecksABox) {
  struct Case {
    const char* value;
    bool checked;
  };
  // Only the exact text "1" checks a box; "01", "true", the empty string and " 1x" all leave it
  // unchecked.
  for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"01", false}, Case{"true", false},
                        Case{"", false}, Case{" 1x", false}}) {
    WriteSettingsFile(std::string("[Sound]\nBGM=") + c.value + "\nSE=" + c.value + "\n[SPEC]\nLOW=" +
                      c.value + "\n");
    // A separate title for each case, which reads the file when activated.
    Kor_Sub title(services);
    title.Form_Activate();
    EXPECT_EQ(title.CheckBGM(), c.checked) << c.value;
    EXPECT_EQ(title.CheckSE(), c.checked) << c.value;
    EXPECT_EQ(title.LowSpecMode(), c.checked) << c.value;
  }
}

TEST_F(TitleTest, ACheckBoxWritesItsStateAtOnceAndTheNextActivationKeepsIt) {
  Start();
  struct Box {
    const char* name;
    std::string line;
  };
  // Three clicks per box: on writes 1, off writes 0, and on again, so all three end checked.
  for (const Box& box : {Box{"CheckBGM", "BGM="}, Box{"CheckSE", "SE="}, Box{"LowSpecMode", "LOW="}}) {
    Click(S::Kor_Sub, box.name);
    EXPECT_NE(SettingsFileText().find(box.line + "1"), std::string::npos) << box.name;
    Click(S::Kor_Sub, box.name);
    EXPECT_NE(SettingsFileText().find(box.line + "0"), std::string::npos) << box.name;
    Click(S::Kor_Sub, box.name);
  }
  EXPECT_TRUE(switches.CheckBGM());
  EXPECT_TRUE(switches.CheckSE());
  EXPECT_TRUE(switches.LowSpecMode());
  // Both sections are present after the clicks, so a write makes a missing section.
  const std::string text = SettingsFileText();
  EXPECT_NE(text.find("[Sound]"), std::string::npos);
  EXPECT_NE(text.find("[SPEC]"), std::string::npos);

  // Unchecked by the player, a box stays unchecked through the next return
  // to the title, since "0" is now stored.
  Click(S::Kor_Sub, "CheckBGM");
  // Activation reads the file again, so the stored 0 leaves BGM unchecked while SE stays checked.
  Title().Form_Activate();
  EXPECT_FALSE(switches.CheckBGM());
  EXPECT_TRUE(switches.CheckSE());
}

// A switch that cannot be written is not dropped silently: each failed write
// is one line on stderr naming the file. Where the program has already said
// that nothing will be kept, nothing is written and nothing more is said.
TEST_F(TitleTest, AFailedSettingsWriteIsSaidUnlessTheProgramHasSaidSoOnce) {
  Start();
  // The folder does not exist, so every write to this path fails.
  const QString unwritable = settingsDir.filePath("missing-folder/Tarvo.ini");
  struct Case {
    const char* name;
    bool kept;
    int lines;
  };
  // Two clicks are two writes: two lines when the settings are kept, none when the failure was
  // already said.
  for (const Case& c : {Case{"kept, but this write fails", true, 2}, Case{"not kept, said at start-up", false, 0}}) {
    // Changed on the shared services between cases, after Start has run.
    services.settingsPath = unwritable;
    services.settingsKept = c.kept;
    ::testing::internal::CaptureStderr();
    Click(S::Kor_Sub, "CheckSE");
    Click(S::Kor_Sub, "CheckSE");
    const std::string said = ::testing::internal::GetCapturedStderr();
    int lines = 0;
    // Moving one past each match start counts every occurrence of the line's prefix.
    for (std::size_t at = 0; (at = said.find("vantrel: cannot write the settings file ", at)) != std::string::npos; ++at)
      ++lines;
    EXPECT_EQ(lines, c.lines) << c.name << ": " << said;
    if (c.lines > 0) {
      EXPECT_NE(said.find(unwritable.toStdString()), std::string::npos) << said;
    }
  }
}

TEST_F(TitleTest, ACharacterButtonStartsStageOneAgainstThatCharacter) {
  struct Case {
    const char* button;
    int character;
  };
  for (const Case& c : {Case{"Command4", 0}, Case{"Command5", 1}, Case{"Command6", 2}}) {
    Start();
    // The stage is set to 2 first, so a load at stage 0 shows the button starts from the first
    // stage.
    gv.StageIndex = 2;
    TopLevel().move(120, 80);
    Click(S::Kor_Sub, c.button);
    EXPECT_EQ(Shown(), S::Kor_Main) << c.button;
    EXPECT_EQ(gv.CharacterIndex, c.character);
    EXPECT_EQ(battleLoads.back(), std::make_pair(c.character, 0));
    EXPECT_EQ(TopLevel().pos(), QPoint(120, 80)) << "the game window stays where it was";
    EXPECT_FALSE(Title().isVisible());
    EXPECT_NE(Window(S::Kor_Sub), nullptr) << "the title only hides";
    // Losing and answering no returns to the title before the next case.
    Battle().Lose();
    MouseClick(S::Kor_Continue, "Image3");  // a no: back to the title
  }
}

TEST_F(TitleTest, CheckingTheMusicSwitchKeepsTheBattleSilent) {
  Start();
  Click(S::Kor_Sub, "CheckBGM");
  // Drops the checkbox's calls so only the battle's start is compared.
  TakeSoundCalls();
  Click(S::Kor_Sub, "Command4");
  // Only CloseAllSnd: with the switch set, the battle plays no music.
  EXPECT_EQ(TakeSoundCalls(), std::vector<std::string>{"CloseAllSnd"});
}

TEST_F(TitleTest, QuitButtonAndClosingEndTheProgramWithoutAQuestion) {
  Start();
  // Clears the CloseAllSnd from Start so each way of ending is compared alone.
  sound.calls.clear();
  Click(S::Kor_Sub, "Command2");
  EXPECT_EQ(exit.ends, 1);
  EXPECT_EQ(sound.calls, std::vector<std::string>{"CloseAllSnd"});

  sound.calls.clear();
  // close() returning true means the close is accepted; the count of ends carries over from the
  // button.
  EXPECT_TRUE(TopLevel().close());
  EXPECT_EQ(exit.ends, 2);
  EXPECT_EQ(sound.calls, std::vector<std::string>{"CloseAllSnd"});
  EXPECT_EQ(dialogs.quitQuestions, 0);
}

// The clear flags and the gallery button.
struct FlagsCase {
  // Raw text placed after the "[CLR]" header line.
  const char* clr;
  bool galleryShown;
};

class GalleryUnlock : public WindowFixture, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(GalleryUnlock, TheButtonShowsOnlyWhenAllThreeAreCleared) {
  WriteSettingsFile(std::string("[CLR]\n") + GetParam().clr);
  Start();
  EXPECT_EQ(Button(S::Kor_Sub, "Command_Omake")->isVisible(), GetParam().galleryShown)
      << GetParam().clr;
}

// Only CH0, CH1 and CH2 all exactly "1", in any order, show the button; the index names are used
// because the texts are not valid test names.
INSTANTIATE_TEST_SUITE_P(Flags, GalleryUnlock, ::testing::Values(
    FlagsCase{"", false},
    FlagsCase{"CH0=1\nCH1=1\n", false},
    FlagsCase{"CH0=1\nCH2=1\n", false},
    FlagsCase{"CH0=1\nCH1=1\nCH2=0\n", false},
    FlagsCase{"CH0=1\nCH1=1\nCH2=true\n", false},
    FlagsCase{"CH0=1\nCH1=1\nCH2=1\n", true},
    FlagsCase{"CH2=1\nCH0=1\nCH1=1\n", true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(TitleTest, AGalleryButtonOnceShownStaysForTheRun) {
  WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\n");
  Start();
  EXPECT_FALSE(Button(S::Kor_Sub, "Command_Omake")->isVisible());

  WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\nCH2=1\n");
  // A second activation, after the third flag is stored, shows the button without a restart.
  Title().Form_Activate();
  EXPECT_TRUE(Button(S::Kor_Sub, "Command_Omake")->isVisible());

  // The player deletes the section by hand while the game runs.
  WriteSettingsFile("[Sound]\nBGM=0\n");
  // The file no longer has a [CLR] section, yet the button opens the gallery and is still shown on
  // the way back.
  Click(S::Kor_Sub, "Command_Omake");
  EXPECT_EQ(Shown(), S::Kor_OmakeMode);
  Click(S::Kor_OmakeMode, "Command_Exit");
  EXPECT_EQ(Shown(), S::Kor_Sub);
  EXPECT_TRUE(Button(S::Kor_Sub, "Command_Omake")->isVisible());
}

TEST_F(TitleTest, BackOnTheTitleTheRunIsNoLongerInTheGallery) {
  // Cleared, into the gallery; then the flags vanish from the file before
  // the player returns to the title and starts a run.
  WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\nCH2=1\n");
  Start();
  Click(S::Kor_Sub, "Command_Omake");
  EXPECT_TRUE(gv.GalleryMode);
  WriteSettingsFile("");
  Click(S::Kor_OmakeMode, "Command_Exit");
  // Leaving the gallery clears the flag, so the next run's page A goes on to a battle rather than
  // to the gallery menu.
  EXPECT_FALSE(gv.GalleryMode);

  Click(S::Kor_Sub, "Command4");
  Battle().Win();
  EXPECT_EQ(Shown(), S::Kor_OmakeCG0A);
  MouseClick(S::Kor_OmakeCG0A, "Image1");
  EXPECT_EQ(Shown(), S::Kor_Main) << "page A leads on to the second stage, not to the menu";
  // StageIndex counts from 0, so 1 is the second stage.
  EXPECT_EQ(gv.StageIndex, 1);
}

}  // namespace
}  // namespace vantrel::testing
