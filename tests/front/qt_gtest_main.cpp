// GoogleTest main for the window tests: one QApplication for the whole run,
// on the offscreen platform unless the caller chose another, in the game's
// own look.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/offscreen_desktop.h"
#include "ui/shell/theme.h"

int main(int argc, char** argv) {
  vantrel::testing::UseOffscreenDesktop();
  QApplication app(argc, argv);
  vantrel::theme::Apply(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
