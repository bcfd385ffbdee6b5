// Renders a screenshot of every screen of the game into a folder, the way a
// player sees them: the real windows with the real pictures and the game's
// theme, driven by simulated mouse moves, clicks and keys, captured from
// the display with the window manager's frame. Silent: no sound server is
// touched. It speaks the desktop's language (LANGUAGE): run it through
// tools/screenshots.sh, which gives it a private X display under openbox and
// runs it once in Japanese and once in English.
//   vantrel_screens PROGRAM_DIR OUTPUT_DIR
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "app/window_factory.h"
#include "cpu/random.h"
#include "engine/headless_ports.h"
#include "engine/match_state.h"
#include "engine/vocabulary.h"
#include "ui/battle/kor_main.h"
#include "ui/battle/map_grid.h"
#include "ui/front/game_language.h"
#include "ui/front/title_switches.h"
#include "ui/gallery/bonus_pages.h"
#include "ui/shell/app_services.h"
#include "ui/shell/game_window.h"
#include "ui/shell/message_panel.h"
#include "ui/shell/page_zoom.h"
#include "ui/shell/qt_dialogs.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/screen_manager.h"
#include "ui/shell/svg_renderer.h"
#include "ui/shell/theme.h"

namespace vantrel {
namespace {

QString outputDir;
int failures = 0;

// The game window's frame on the display, as the window manager draws it:
// what a player sees of it. `page` is any page of the window.
void Shoot(QWidget* page, const QString& name) {
  QApplication::processEvents();
  QTest::qWait(120);
  const QRect frame = page->window()->frameGeometry();
  const QPixmap shot =
      QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  const QString file = QDir(outputDir).filePath(name + ".png");
  if (!shot.save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    ++failures;
  }
  std::printf("%s\n", qPrintable(file));
}

// The real message panels; each is photographed once it is up, then
// answered (いいえ to the quit question, OK to a result).
class PhotographedDialogs final : public Dialogs {
 public:
  bool AskQuit(QWidget* parent) override {
    AnswerWhenUp(parent, "quit-question", 1);
    return real_.AskQuit(parent);
  }
  void ShowResult(QWidget* over, const QString& text) override {
    AnswerWhenUp(over, text == QLatin1String("You Win") ? "result-win" : "result-lose", 0);
    real_.ShowResult(over, text);
  }

 private:
  static void AnswerWhenUp(QWidget* over, const QString& name, int button) {
    QTimer::singleShot(400, [window = QPointer<QWidget>(over->window()), name, button] {
      MessagePanel* panel = window ? MessagePanel::OpenIn(*window) : nullptr;
      if (!panel) {
        std::fprintf(stderr, "no panel for %s\n", qPrintable(name));
        ++failures;
        return;
      }
      Shoot(window, name);
      panel->Buttons().at(static_cast<std::size_t>(button))->click();
    });
  }
  QtDialogs real_;
};

class NoExit final : public ProgramExit {
 public:
  void EndProgram() override {}
};

struct Game {
  explicit Game(const QString& programDir)
      : factory(
            switches, [](AppServices& s) -> QWidget* { return new Kor_Main(s); },
            [](const QString& file) { std::fprintf(stderr, "cannot read %s\n", qPrintable(file)); }),
        pictures(gv.AppPath, std::make_unique<SvgRenderer>(programDir + "/vantrel-render",
                                                           QStringList{programDir + "/svg"},
                                                           SvgRenderer::DefaultCacheFolder())),
        language(programDir + "/translations", QString(), true, pictures),
        services{gv, sound, switches, random, dialogs, exit, screens, QString(), pictures, true, &language},
        screens(gv, [this](ScreenId id) { return factory.Create(id); }) {
    FillStartUpState(gv, programDir.toStdString());
    language.Start();
    factory.Attach(services);
    pictures.onRendered = [this] { screens.TopLevel().RefitPage(); };
  }
  Gamevariable gv;
  SilentSound sound;
  SeededRandom random{20261213};
  PhotographedDialogs dialogs;
  NoExit exit;
  TitleSwitches switches;
  GameWindowFactory factory;
  PictureLibrary pictures;
  GameLanguage language;  // no settings file: the desktop's language
  AppServices services;
  ScreenManager screens;
};

template <typename T = QWidget>
T* Child(Game& game, ScreenId id, const char* name) {
  QWidget* window = game.screens.Window(id);
  T* child = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  if (!child) {
    std::fprintf(stderr, "no %s\n", name);
    std::exit(1);
  }
  return child;
}

void Click(QWidget* widget, QPoint at = {}) {
  QTest::mouseMove(widget, at.isNull() ? widget->rect().center() : at);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
  QApplication::processEvents();
}

bool WaitFor(const std::function<bool()>& ready, int ms = 5000) { return QTest::qWaitFor(ready, ms); }

void Battle(Game& game) {
  auto& battle = *static_cast<Kor_Main*>(game.screens.Window(ScreenId::Kor_Main));
  MapGrid& lower = battle.Grid(GridName::FG_M);
  MapGrid& upper = battle.Grid(GridName::FG_E);
  WaitFor([&] { return game.gv.GamePhase == phase::CommandDeploy; });
  const Cell units[] = {{2, 6}, {9, 4}, {15, 1}, {4, 2}, {5, 2}, {12, 7}, {17, 5}};
  for (int i = 0; i < 2; ++i) Click(&lower, lower.CellRect(units[i]).center());
  QTest::mouseMove(&lower, lower.CellRect(Cell{6, 5}).center());
  Shoot(&battle, "battle-deployment");
  for (int i = 2; i < 7; ++i) Click(&lower, lower.CellRect(units[i]).center());
  // A few shots at empty cells, then the reticle; the banner has dropped.
  QTest::qWait(2600);
  int fired = 0;
  for (std::int16_t c = 0; c < MapColumns && fired < 3; c += 3) {
    const Cell at{c, 3};
    if (game.gv.CpBoard(at.col, at.row).empty()) {
      Click(&upper, upper.CellRect(at).center());
      ++fired;
    }
  }
  QTest::mouseMove(&upper, upper.CellRect(Cell{8, 5}).center());
  Shoot(&battle, "battle-turn");
  QTest::mouseMove(&upper, upper.CellRect(Cell{0, 3}).center());
  Shoot(&battle, "battle-turn-refused");
  WaitFor([&] { return game.gv.GamePhase == phase::PlayerTurn; }, 15000);
  // A hit: the portrait's reaction and its line.
  for (std::int16_t r = 0; r < MapRows; ++r)
    for (std::int16_t c = 0; c < MapColumns; ++c)
      if (game.gv.GamePhase == phase::PlayerTurn &&
          (game.gv.CpBoard(c, r) == cell::Combat || game.gv.CpBoard(c, r) == cell::Command)) {
        Click(&upper, upper.CellRect(Cell{c, r}).center());
        Shoot(&battle, "battle-reaction");
        r = MapRows;
        break;
      }
  // The turn's last shot has passed the turn: the computer fires, its lamp
  // lit, here once its first shot has landed.
  const int cpShots = game.gv.CpShotsTotal;
  if (WaitFor([&] { return game.gv.GamePhase == phase::CpTurn && game.gv.CpShotsTotal > cpShots; }, 3000))
    Shoot(&battle, "battle-computers-turn");
  // The quit question (answered いいえ) in a window one and a half times the
  // designed size, then a surrender and its result at the designed size.
  QTest::qWait(600);
  GameWindow& window = game.screens.TopLevel();
  const QSize designed = window.size();
  window.resize(Zoomed(GameWindow::LargestPage, 1.5));
  WaitFor([&] { return window.size() == Zoomed(GameWindow::LargestPage, 1.5); }, 2000);
  battle.findChild<QAction*>("EndGame")->trigger();
  window.resize(designed);
  WaitFor([&] { return window.size() == designed; }, 2000);
  QTest::qWait(300);
  battle.findChild<QAction*>("Surrender")->trigger();
}

void Gallery(Game& game) {
  QWidget* menu = game.screens.Window(ScreenId::Kor_OmakeMode);
  Shoot(menu, "gallery");
  QTest::mouseMove(Child(game, ScreenId::Kor_OmakeMode, "Command_Omake(1)"));
  QTest::qWait(50);
  Shoot(menu, "gallery-hover");
  for (const GalleryButtonInfo& button : kGalleryButtons) {
    const int index = button.index;
    Click(Child(game, ScreenId::Kor_OmakeMode, qPrintable(QString("Command_Omake(%1)").arg(index))));
    const ScreenId id = ViewerScreen(index / 4, index % 4);
    const BonusPageInfo& page = *FindBonusPage(id);
    QWidget* viewer = game.screens.Window(id);
    const QString name = QString("bonus-%1%2").arg(index / 4).arg(QChar('A' + index % 4));
    if (page.page != BonusPage::C) {
      Shoot(viewer, name);
      Click(Child(game, id, "Image1"));
    } else {
      QWidget* image1 = Child(game, id, "Image1");
      Shoot(viewer, name + "-1-top");
      WaitFor([&] { return image1->y() <= -page.scrollDistance / 2; }, 10000);
      Shoot(viewer, name + "-2-middle");
      WaitFor([&] { return image1->y() <= -page.scrollDistance; }, 10000);
      Shoot(viewer, name + "-3-end");
      Click(image1);
      Shoot(viewer, name + "-4-second");
      Click(Child(game, id, "Image2"));
    }
    WaitFor([&] { return game.screens.IsShown(ScreenId::Kor_OmakeMode); });
  }
}

int Run(const QString& programDir) {
  Game game(programDir);
  game.screens.ShowFirst(ScreenId::Kor_Sub);
  if (game.factory.Failed()) return 1;
  QWidget* title = game.screens.Window(ScreenId::Kor_Sub);
  QTest::mouseMove(title, QPoint(200, 300));
  Shoot(title, "title");
  QWidget* galleryButton = Child(game, ScreenId::Kor_Sub, "Command_Omake");
  galleryButton->show();  // as it is once all three characters are cleared
  QTest::mouseMove(Child(game, ScreenId::Kor_Sub, "Command6"));
  Shoot(title, "title-gallery-hover");
  // The choice of language, its list open.
  auto* languages = Child<QComboBox>(game, ScreenId::Kor_Sub, "Language");
  languages->showPopup();
  QTest::qWait(200);
  Shoot(title, "title-language");
  languages->hidePopup();
  // The keyboard at work: the focus on a check box, moved there by an arrow.
  QTest::mouseMove(title, QPoint(200, 300));
  Child(game, ScreenId::Kor_Sub, "CheckSE")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  Shoot(title, "title-keyboard-focus");

  Click(Child(game, ScreenId::Kor_Sub, "Command4"));
  Battle(game);
  if (!WaitFor([&] { return game.screens.IsShown(ScreenId::Kor_Continue); })) return 1;
  QWidget* cont = game.screens.Window(ScreenId::Kor_Continue);
  QTest::mouseMove(cont, QPoint(30, 560));
  Shoot(cont, "continue");
  QTest::mouseMove(Child(game, ScreenId::Kor_Continue, "Image2"));
  Shoot(cont, "continue-hover-yes");
  Click(Child(game, ScreenId::Kor_Continue, "Image3"));  // No: back to the title
  WaitFor([&] { return game.screens.IsShown(ScreenId::Kor_Sub); });

  Click(galleryButton);
  WaitFor([&] { return game.screens.IsShown(ScreenId::Kor_OmakeMode); });
  Gallery(game);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vantrel::theme::Apply(app);
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc != 3) {
    std::fprintf(stderr, "usage: vantrel_screens PROGRAM_DIR OUTPUT_DIR\n");
    return 2;
  }
  vantrel::outputDir = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(vantrel::outputDir);
  return vantrel::Run(QString::fromLocal8Bit(argv[1]));
}
