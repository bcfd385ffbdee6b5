// The game window's size and fullscreen state, kept in the settings file
// beside the switches, in a section of their own ([Window] Width, Height,
// FullScreen).
#pragma once

#include <QString>

#include "ui/shell/game_window.h"

namespace vantrel {

class WindowStateSettings final : public WindowStateStore {
 public:
  // `kept` false: the settings are not kept anywhere (the program has said
  // so); the state is only read.
  explicit WindowStateSettings(QString settingsPath, bool kept = true)
      : path_(std::move(settingsPath)), kept_(kept) {}
  // Nothing, or a size out of all reason, reads as no state kept.
  std::optional<WindowState> Read() override;
  // A failed write leaves the window as the player made it, for this run.
  void Write(const WindowState& state) override;

 private:
  QString path_;
  bool kept_;
};

}  // namespace vantrel
