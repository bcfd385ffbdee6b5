// Vantrel: the program. It takes no command line: it finds its pictures, its
// sounds and its settings file beside the executable, shows the title screen
// in its one window and runs until a screen ends it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <cstdio>
#include <filesystem>

#include "app/window_factory.h"
#include "app/sound_warm_up_driver.h"
#include "audio/snd_module.h"
#include "audio/sound_module.h"
#include "cpu/random.h"
#include "engine/match_state.h"
#include "ui/battle/kor_main.h"
#include "ui/front/game_language.h"
#include "ui/front/settings_location.h"
#include "ui/front/window_state_settings.h"
#include "ui/front/title_switches.h"
#include "ui/shell/app_services.h"
#include "ui/shell/first_paint_probe.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/qt_dialogs.h"
#include "ui/shell/screen_manager.h"
#include "ui/shell/svg_renderer.h"
#include "ui/shell/theme.h"

namespace vantrel {
namespace {

void ReportUnreadablePicture(const QString& file) {
  std::fprintf(stderr, "vantrel: cannot read picture file %s\n",
               QFile::encodeName(QDir::toNativeSeparators(file)).constData());
  //: Shown when a picture file of the game is missing or broken; the file's name follows.
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Vantrel"),
                  QCoreApplication::translate("Program", "画像ファイルを読み込めません。ゲームを終了します。") +
                      QStringLiteral("\n\n") + QDir::toNativeSeparators(file),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

// Where the settings are kept; where nothing can be written, the game says
// so here, once, and plays on without keeping them.
SettingsPlace ChooseSettingsFor(const QString& programDir) {
  const std::filesystem::path folder(QFile::encodeName(programDir).toStdString());
  const SettingsPlace place = ChooseSettingsPlace(folder, CurrentUserEnvironment());
  if (!place.kept) std::fprintf(stderr, "%s\n", SettingsNotKeptMessage(place).c_str());
  return place;
}

// Above twice the designed size, pictures are rendered from their vector
// sources by the renderer beside the program.
std::unique_ptr<VectorRenderer> RendererFor(const QString& programDir) {
  return std::make_unique<SvgRenderer>(programDir + QStringLiteral("/vantrel-render"),
                                       QStringList{programDir + QStringLiteral("/svg")},
                                       SvgRenderer::DefaultCacheFolder());
}

// Everything the screens share, in the order it must be built; the screen
// manager comes last so that it is the first to go, taking the game window
// and its pages with it.
struct Game {
  explicit Game(const QString& programDir)
      : speakers(QFile::encodeName(programDir + QLatin1Char('/') + QLatin1String(kSoundModuleFile)).toStdString(),
                 programDir.toStdString()),
        sound(programDir.toStdString(), speakers),
        warmUp(speakers),
        pictures(gv.AppPath, RendererFor(programDir)),
        settings(ChooseSettingsFor(programDir)),
        language(programDir + QStringLiteral("/translations"), QFile::decodeName(settings.file.c_str()), settings.kept,
                 pictures),
        windowState(QFile::decodeName(settings.file.c_str()), settings.kept),
        factory(
            switches, [](AppServices& services) -> QWidget* { return new Kor_Main(services); },
            ReportUnreadablePicture),
        services{gv,
                 sound,
                 switches,
                 random,
                 dialogs,
                 exit,
                 screens,
                 QFile::decodeName(settings.file.c_str()),
                 pictures,
                 settings.kept,
                 &language},
        screens(gv, [this](ScreenId id) { return factory.Create(id); }) {
    FillStartUpState(gv, programDir.toStdString());
    // Before the first page: it shows its texts and pictures in the
    // language the desktop or the player chose.
    language.Start();
    factory.Attach(services);
    screens.TopLevel().SetStateStore(&windowState);
    // A finer rendering arrived: the page shown takes it.
    pictures.onRendered = [this] { screens.TopLevel().RefitPage(); };
  }

  Gamevariable gv;
  // Destroyed with the game, before the application object: the audio device
  // is closed before anything of Qt is torn down.
  ModuleSpeakers speakers;
  SndModule sound;
  SoundWarmUpDriver warmUp;
  TimeMixedRandom random;
  PictureLibrary pictures;
  SettingsPlace settings;
  GameLanguage language;
  WindowStateSettings windowState;
  QtDialogs dialogs;
  QtProgramExit exit;
  TitleSwitches switches;
  GameWindowFactory factory;
  AppServices services;
  ScreenManager screens;
};

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vantrel::theme::Apply(app);
  vantrel::InstallFirstPaintProbe();  // the start-up benchmark's stopwatch; idle otherwise
  // The game ends only through its own windows: the title's quit, or a
  // confirmed quit question. A window switch never leaves it windowless.
  QApplication::setQuitOnLastWindowClosed(false);

  vantrel::Game game(QCoreApplication::applicationDirPath());
  vantrel::InstallSwitchProbe(game.screens.TopLevel());  // the screen-change benchmark's; idle otherwise
  vantrel::InstallPageProbe(game.screens.TopLevel());    // the end-to-end tests'; idle otherwise
  game.screens.ShowFirst(vantrel::ScreenId::Kor_Sub);
  if (game.factory.Failed()) return 1;
  const int status = QApplication::exec();
  return game.factory.Failed() ? 1 : status;
}
