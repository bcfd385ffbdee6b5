/*
 * Keeps the window's size and fullscreen state under [Window] in the settings file named at
 * construction. Read gives a state only when both sizes pass ReadSize. Write stores the three keys
 * one by one through StoreSettingIn, which writes nothing when kept is false.
 */
#include "ui/front/window_state_settings.h"

#include <charconv>
#include <filesystem>
#include <string>

#include "ui/front/ini_file.h"
#include "ui/front/settings_access.h"

namespace vantrel {
namespace {

std::optional<int> ReadSize(std::string_view key, const std::filesystem::path& file) {
  const std::string value = ReadIniString(key, setting::Window, file);
  int n = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  // The whole value must be digits. "800px" fails, and so does an empty string, which is how a
  // missing key reads.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  // No screen is smaller or larger than this.
  if (n < 100 || n > 32767) return std::nullopt;
  return n;
}

}  // namespace

std::optional<WindowState> WindowStateSettings::Read() {
  const std::filesystem::path file(path_.toStdU16String());
  const std::optional<int> width = ReadSize(setting::Width, file);
  const std::optional<int> height = ReadSize(setting::Height, file);
  if (!width || !height) return std::nullopt;
  WindowState state;
  state.size = QSize(*width, *height);
  // FullScreen reads as windowed unless IsIniSet accepts its value, and a missing key reads the
  // same way.
  state.fullScreen = IsIniSet(ReadIniString(setting::FullScreen, setting::Window, file));
  return state;
}

void WindowStateSettings::Write(const WindowState& state) {
  // Sizes are written as decimal text, the form ReadSize parses back.
  StoreSettingIn(path_, kept_, std::to_string(state.size.width()), setting::Width, setting::Window);
  StoreSettingIn(path_, kept_, std::to_string(state.size.height()), setting::Height, setting::Window);
  StoreSettingIn(path_, kept_, state.fullScreen ? setting::On : setting::Off, setting::FullScreen, setting::Window);
}

}  // namespace vantrel
