// The game's screens and message panels on a Wayland compositor, driven
// from inside: the real pages over the rendered pictures beside this
// program, the real message panels answered by clicks, no sound. On the
// title, the window's fullscreen toggle (F11's) makes it fullscreen, the
// compositor's output's size, and the toggle again gives back its size; then
// it goes title → battle → (surrender) → continue → title and quits, asking the quit
// question once on the way (answered いいえ). The protocol log
// (WAYLAND_DEBUG=client) is read by wayland.sh.
//
// Exit status 0 when every screen came up in turn.
#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "app/window_factory.h"
#include "cpu/random.h"
#include "engine/headless_ports.h"
#include "engine/match_state.h"
#include "ui/battle/kor_main.h"
#include "ui/front/title_switches.h"
#include "ui/shell/app_services.h"
#include "ui/shell/first_paint_probe.h"
#include "ui/shell/message_panel.h"
#include "ui/shell/qt_dialogs.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/screen_manager.h"

namespace {

using namespace vantrel;

class NoExit final : public ProgramExit {
 public:
  int ends = 0;
  void EndProgram() override { ++ends; }
};

// Clicks the button `text` of the next message panel once it is open.
void AnswerNextPanel(QWidget& window, const QString& text) {
  auto* poll = new QTimer;
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [poll, &window, text] {
    MessagePanel* panel = MessagePanel::OpenIn(window);
    if (!panel) return;
    // Long enough for the compositor to show it.
    QTest::qWait(200);
    for (QAbstractButton* b : panel->Buttons())
      if (b->text() == text) {
        poll->stop();
        poll->deleteLater();
        b->click();
        return;
      }
  });
  poll->start();
}

int Fail(const char* what) {
  std::fprintf(stderr, "wayland_run: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  Gamevariable gv;
  SilentSound sound;
  TitleSwitches switches;
  SeededRandom random{3};
  QtDialogs dialogs;
  NoExit exit;
  GameWindowFactory factory(
      switches, [](AppServices& s) -> QWidget* { return new Kor_Main(s); },
      [](const QString& file) { std::fprintf(stderr, "cannot read %s\n", qPrintable(file)); });
  ScreenManager screens(gv, [&](ScreenId id) { return factory.Create(id); });
  PictureLibrary pictures(gv.AppPath, nullptr);
  AppServices services{gv, sound, switches, random, dialogs, exit, screens, QString(), pictures};
  FillStartUpState(gv, QCoreApplication::applicationDirPath().toStdString());
  factory.Attach(services);
  InstallPageProbe(screens.TopLevel());

  const auto settle = [] { QTest::qWait(300); };
  const auto shown = [&](ScreenId id) { return screens.IsShown(id); };

  screens.ShowFirst(ScreenId::Kor_Sub);
  if (factory.Failed()) return Fail("no pictures beside the program");
  if (!QTest::qWaitForWindowExposed(&screens.TopLevel(), 5000)) return Fail("the window never showed");
  settle();

  // Fullscreen and back, as F11 does. The headless compositor has no
  // keyboard, so it activates no window and no key's shortcut can fire:
  // the window's own toggle, which F11 and Alt+Enter run, is called here.
  GameWindow& window = screens.TopLevel();
  const QSize before = window.size();
  const QSize output = window.screen()->geometry().size();
  window.ToggleFullScreen();
  if (!QTest::qWaitFor([&] { return window.isFullScreen() && window.size() == output; }, 5000))
    return Fail("fullscreen did not make the window fill the output");
  std::printf("wayland_run: fullscreen %dx%d on a %dx%d output\n", window.width(), window.height(), output.width(),
              output.height());
  std::fflush(stdout);
  settle();
  window.ToggleFullScreen();
  if (!QTest::qWaitFor([&] { return !window.isFullScreen() && window.size() == before; }, 5000))
    return Fail("leaving fullscreen did not give back the window's size");
  std::printf("wayland_run: back to %dx%d\n", window.width(), window.height());
  std::fflush(stdout);
  settle();

  QTest::mouseClick(screens.Window(ScreenId::Kor_Sub)->findChild<QAbstractButton*>("Command4"), Qt::LeftButton);
  if (!shown(ScreenId::Kor_Main)) return Fail("no battle screen");
  settle();

  AnswerNextPanel(screens.TopLevel(), "OK");
  static_cast<Kor_Main*>(screens.Window(ScreenId::Kor_Main))->Surrender_Click();
  if (!shown(ScreenId::Kor_Continue)) return Fail("no continue screen");
  settle();

  AnswerNextPanel(screens.TopLevel(), "いいえ");
  if (screens.TopLevel().close()) return Fail("the quit question let the window close");
  if (!shown(ScreenId::Kor_Continue)) return Fail("いいえ did not keep the continue screen");
  settle();

  QWidget* no = screens.Window(ScreenId::Kor_Continue)->findChild<QWidget*>("Image3");
  QTest::mouseClick(no, Qt::LeftButton, {}, no->rect().center());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!shown(ScreenId::Kor_Sub)) return Fail("no title after the continue screen's no");
  settle();

  if (!screens.TopLevel().close() || exit.ends != 1) return Fail("closing on the title did not end the game");
  std::printf("wayland_run: title, battle, continue, title; quit\n");
  return 0;
}
