/*
 * Builds a desktop-free harness around the game's real windows. StandInProgramDir writes a
 * temporary program folder of flat-coloured BMPs, sized from a fixed table. WindowFixture wires
 * the screen manager and the window factory over recorded sound, scripted dialogs and that folder.
 * The factory makes either the real battle page or StandInBattle, and logs each battle it loads.
 * Helpers find pages and controls by name and click them through QTest, then call Settle so that
 * closed windows are deleted before the next check.
 */
#include "front/window_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include "engine/game_context.h"
#include "engine/match_end.h"
#include "engine/sound_rules.h"
#include "engine/vocabulary.h"
#include "battle/stand_in_pictures.h"
#include "ui/battle/kor_main.h"
#include "ui/front/closing.h"

namespace vantrel::testing {

// The table is built once by a lambda in a static local, and every caller gets the same vector.
const std::vector<StandInProgramDir::Picture>& StandInProgramDir::Pictures() {
  static const std::vector<Picture> pictures = [] {
    std::vector<Picture> list{
        {"img/Title-Back.bmp", 800, 600},   {"img/Title-Chara0.bmp", 264, 58},
        {"img/Title-Chara1.bmp", 264, 58},  {"img/Title-Chara2.bmp", 264, 58},
        {"img/Title-CGMode.bmp", 265, 44},  {"img/Title-Quit.bmp", 265, 44},
        {"img/Continue-Text.bmp", 661, 227}, {"img/Continue-Yes.bmp", 179, 62},
        {"img/Continue-No.bmp", 179, 62},   {"img/Omake-Back.bmp", 800, 600},
        {"img/Omake-Exit.bmp", 132, 44},
    };
    // Page C sizes per character, indexed 0–2: the tall CG's height, the second picture's width
    // and the narrow thumbnail's width.
    const int tallHeight[3] = {1400, 1146, 1220};
    const int secondWidth[3] = {343, 419, 383};
    const int thumbWidth[3] = {57, 69, 65};
    // Three characters times four pages gives twelve CG and thumbnail pairs, and page C adds a
    // second picture. For c=1 and page 'C' this adds img/CG1C.bmp at 800×1146, img/Thumb-1C.bmp at
    // 69×98 and img/CG1C-2.bmp at 419×600.
    for (int c = 0; c < 3; ++c)
      for (char page : {'A', 'B', 'C', 'D'}) {
        const std::string name = std::to_string(c) + page;
        const bool tall = page == 'C';
        list.push_back({"img/CG" + name + ".bmp", 800, tall ? tallHeight[c] : 600});
        list.push_back({"img/Thumb-" + name + ".bmp", tall ? thumbWidth[c] : 130, 98});
        if (tall) list.push_back({"img/CG" + name + "-2.bmp", secondWidth[c], 600});
      }
    return list;
  }();
  return pictures;
}

// `without` is compared with each relative path, so a name that is not in the table leaves every
// picture in.
StandInProgramDir::StandInProgramDir(const std::string& without) {
  QDir(dir_.path()).mkpath("img");
  int shade = 0;
  for (const Picture& picture : Pictures()) {
    if (picture.file == without) continue;
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    // The hue advances 37 degrees per picture and wraps at 360, so consecutive pictures get
    // different colours.
    image.fill(QColor::fromHsv((shade++ * 37) % 360, 120, 200));
    image.save(dir_.filePath(QString::fromStdString(picture.file)), "BMP");
  }
}

StandInBattle::StandInBattle(AppServices& services)
    : services_(services),
      screen_(services.gv, services.sound, services.switches, services.random, services.screens) {
  setObjectName("Kor_Main");
  setFixedSize(809, 603);
}

// Every sound is closed before the main BGM starts, so only that music plays once the page is
// switched to.
void StandInBattle::Form_Activate() {
  services_.sound.CloseAllSnd();
  StartWindowMusic(services_.sound, services_.switches, ProgramFile(services_.gv, snd::MainBGM));
}

// The context pairs the fixture's services with the headless screen_, and ShowStageReward decides
// which page the run goes to next.
void StandInBattle::Win() {
  GameContext ctx{services_.gv, screen_, services_.sound, services_.switches, services_.random,
                  services_.screens};
  ShowStageReward(ctx);
}

// A loss goes straight to the continue page, naming the battle page as the one being left.
void StandInBattle::Lose() { services_.screens.SwitchScreen(ScreenId::Kor_Continue, ScreenId::Kor_Main); }

// The cleanup lambda releases the effect sounds and the main music, and the quit question it may
// raise is answered by ScriptedDialogs.
void StandInBattle::closeEvent(QCloseEvent* event) {
  HandleWindowClose(services_, this, event, [this] {
    services_.sound.CloseEffectSnds();
    services_.sound.CloseSnd(ProgramFile(services_.gv, snd::MainBGM));
  });
}

// The static locals make the folder exist once per test program. The comma expression runs
// WriteStandInPictures only on the first call, and the flag merely records that it ran.
StandInProgramDir& WindowFixture::SharedProgramDir() {
  static StandInProgramDir dir;
  static const bool battlePictures = (WriteStandInPictures(dir.Path()), true);
  (void)battlePictures;
  return dir;
}

WindowFixture::WindowFixture()
    : factory(
          switches,
          [this](AppServices& s) -> QWidget* {
            // Each battle page created records the character and stage from the game state at that
            // moment, so a test can check which match was loaded.
            battleLoads.emplace_back(s.gv.CharacterIndex, s.gv.StageIndex);
            // realBattle must be set before the battle page is first created, because the lambda
            // reads it at creation time.
            if (realBattle) return new Kor_Main(s);
            return new StandInBattle(s);
          },
          [this](const QString& file) { reportedFiles.push_back(file); }),
      services{gv, sound, switches, random, dialogs, exit, screens,
               settingsDir.filePath("Tarvo.ini"), pictures},
      screens(gv, [this](ScreenId id) { return factory.Create(id); }) {
  // This points gv at the shared folder; subclasses may refill the start-up state in their own
  // constructor afterwards.
  FillStartUpState(gv, SharedProgramDir().Path().toStdString());
  factory.Attach(services);
  // The store is attached before Start, so a test's windowState.kept is used when the window first
  // opens.
  screens.TopLevel().SetStateStore(&windowState);
}

// Settling here deletes pages closed during the test while the services they refer to still exist.
WindowFixture::~WindowFixture() { Settle(); }

void WindowFixture::Start() { screens.ShowFirst(ScreenId::Kor_Sub); }

// Only DeferredDelete events are delivered, for every receiver, so pages passed to deleteLater go
// away without running other posted work.
void WindowFixture::Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

Kor_Sub& WindowFixture::Title() const {
  auto* title = dynamic_cast<Kor_Sub*>(Window(ScreenId::Kor_Sub));
  if (!title) throw std::logic_error("the title is not loaded");
  return *title;
}

StandInBattle& WindowFixture::Battle() const {
  auto* battle = dynamic_cast<StandInBattle*>(Window(ScreenId::Kor_Main));
  if (!battle) throw std::logic_error("the battle screen is not loaded");
  return *battle;
}

// The scan assumes ScreenId values run from 0 up to Kor_OmakeCG2D.
ScreenId WindowFixture::Shown() const {
  std::vector<ScreenId> shown;
  for (int i = 0; i <= static_cast<int>(ScreenId::Kor_OmakeCG2D); ++i)
    if (screens.IsShown(static_cast<ScreenId>(i))) shown.push_back(static_cast<ScreenId>(i));
  if (shown.size() != 1) {
    ADD_FAILURE() << shown.size() << " pages on screen";
    // After recording the failure, it returns Kor_Sub when no page is shown and the first page
    // when several are.
    return shown.empty() ? ScreenId::Kor_Sub : shown.front();
  }
  int windows = 0;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) ++windows;
  EXPECT_EQ(windows, 1) << "windows on screen";
  const GameWindow& window = screens.TopLevel();
  const QWidget* page = Window(shown.front());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(page->window(), &window) << "the page is shown inside the game window";
  // The page is shown whole, centred in the window.
  const QRect inWindow(page->pos(), page->size());
  EXPECT_TRUE(window.rect().contains(inWindow)) << "the page fits in the window";
  // One pixel of slack is allowed: a 1000-wide page in a 1001-wide window cannot be centred
  // exactly.
  EXPECT_LE(std::abs(inWindow.center().x() - window.rect().center().x()), 1) << "centred";
  EXPECT_LE(std::abs(inWindow.center().y() - window.rect().center().y()), 1) << "centred";
  EXPECT_EQ(window.windowTitle(), page->windowTitle());
  return shown.front();
}

QAbstractButton* WindowFixture::Button(ScreenId id, const char* name) const {
  QWidget* window = Window(id);
  if (!window) throw std::logic_error(std::string("no window for control ") + name);
  auto* button = window->findChild<QAbstractButton*>(name);
  if (!button) throw std::logic_error(std::string("no control ") + name);
  return button;
}

void WindowFixture::Click(ScreenId id, const char* name) {
  QAbstractButton* button = Button(id, name);
  // A hidden control is recorded as a failure, but the click still goes through.
  EXPECT_TRUE(button->isVisible()) << name << " is clicked while hidden";
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
}

void WindowFixture::MouseClick(QWidget* target) {
  // The middle of the part the player can see: a scrolled picture reaches
  // far above the window.
  const QRect seen = target->visibleRegion().boundingRect();
  // This falls back to the widget's own centre when nothing of it is visible.
  MouseClickAt(target, seen.isEmpty() ? target->rect().center() : seen.center());
}

void WindowFixture::MouseClickAt(QWidget* target, QPoint where) {
  QTest::mouseClick(target, Qt::LeftButton, {}, where);
  Settle();
}

void WindowFixture::MouseClick(ScreenId id, const char* pictureName) {
  QWidget* window = Window(id);
  if (!window) throw std::logic_error(std::string("no window for picture ") + pictureName);
  auto* picture = window->findChild<QWidget*>(pictureName);
  if (!picture) throw std::logic_error(std::string("no picture ") + pictureName);
  MouseClick(picture);
}

std::string WindowFixture::SettingsFileText() const {
  QFile file(services.settingsPath);
  // A file that cannot be opened reads as empty text.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

void WindowFixture::WriteSettingsFile(const std::string& text) {
  QFile file(services.settingsPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.data(), static_cast<qint64>(text.size()));
}

std::vector<std::string> WindowFixture::TakeSoundCalls() {
  std::vector<std::string> calls;
  // The swap leaves sound.calls empty for the next batch.
  calls.swap(sound.calls);
  return calls;
}

}  // namespace vantrel::testing
