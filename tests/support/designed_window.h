// A game window kept at the designed size: what the tests of the pages at
// their designed size hand the game window as its kept state, so that every
// page is shown at zoom 1, pixel for pixel as designed. Writes are recorded.
#pragma once

#include <vector>

#include "ui/shell/game_window.h"

namespace vantrel::testing {

class DesignedWindowState final : public WindowStateStore {
 public:
  std::optional<WindowState> kept = WindowState{GameWindow::LargestPage, false};
  std::vector<WindowState> written;
  std::optional<WindowState> Read() override { return kept; }
  void Write(const WindowState& state) override { written.push_back(state); }
};

}  // namespace vantrel::testing
