// The window tests' desktop: Qt's offscreen platform with one screen large
// enough for the game window at its designed size even at QT_SCALE_FACTOR=2
// (the platform's own screen is only 800 × 600), unless the caller chose a
// platform or a screen configuration of its own.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vantrel::testing {

inline void UseOffscreenDesktop() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VANTREL_TEST_SUPPORT_DIR "/desktop_screen.json");
}

}  // namespace vantrel::testing
