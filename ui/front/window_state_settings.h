// The game window's size and fullscreen state, kept in the settings file
// beside the switches, in a section of their own ([Window] Width, Height,
// FullScreen).
#pragma once

#include <QString>

#include "ui/shell/game_window.h"

namespace vantrel {

class WindowStateSettings final : public WindowStateStore {
 public:
  explicit WindowStateSettings(QString settingsPath) : path_(std::move(settingsPath)) {}
  // Nothing, or a size out of all reason, reads as no state kept.
  std::optional<WindowState> Read() override;
  // A failed write leaves the window as the player made it, for this run.
  void Write(const WindowState& state) override;

 private:
  QString path_;
};

}  // namespace vantrel
