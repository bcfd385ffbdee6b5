// Widget tests need an application object; without a display they run on
// the offscreen platform, in the game's own look.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/offscreen_desktop.h"
#include "ui/shell/theme.h"

namespace {

// The offscreen platform says so each time a window is raised or sized by
// its hints; that is expected here and only hides real warnings.
QtMessageHandler defaultHandler = nullptr;
void QuietAboutThePlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  vantrel::testing::UseOffscreenDesktop();
  defaultHandler = qInstallMessageHandler(QuietAboutThePlatform);
  QApplication app(argc, argv);
  vantrel::theme::Apply(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
