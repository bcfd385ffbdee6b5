// The windows' way to the settings file named in AppServices.
#pragma once

#include <string>
#include <string_view>

#include "ui/shell/app_services.h"

namespace vantrel {

// Whether `key` in `section` holds exactly "1".
bool SettingIsSet(const AppServices& services, std::string_view key, std::string_view section);

// Stores `value`. A failed write leaves the window in the state the player
// gave it, and is reported in one line on standard error (the change is lost
// at the end of the run); where the settings are not kept at all, which the
// program has said once, nothing is written and nothing more is said.
void StoreSetting(const AppServices& services, std::string_view value, std::string_view key,
                  std::string_view section);

// The same for a settings file named outright, kept or not.
void StoreSettingIn(const QString& settingsPath, bool kept, std::string_view value, std::string_view key,
                    std::string_view section);

}  // namespace vantrel

namespace vantrel::setting {

// Sections and keys of the settings file.
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view BGM = "BGM";
inline constexpr std::string_view SE = "SE";
inline constexpr std::string_view SPEC = "SPEC";
inline constexpr std::string_view LOW = "LOW";
inline constexpr std::string_view CLR = "CLR";
inline constexpr std::string_view CH0 = "CH0";
inline constexpr std::string_view CH1 = "CH1";
inline constexpr std::string_view CH2 = "CH2";
// The game window's size and whether it is fullscreen.
inline constexpr std::string_view Window = "Window";
inline constexpr std::string_view Width = "Width";
inline constexpr std::string_view Height = "Height";
inline constexpr std::string_view FullScreen = "FullScreen";
// The language the player chose on the title ("ja", "en"; empty or missing:
// the desktop's).
inline constexpr std::string_view Language = "Language";
inline constexpr std::string_view LanguageChoice = "Choice";

inline constexpr std::string_view On = "1";
inline constexpr std::string_view Off = "0";

// The clear flag of character 0..2.
constexpr std::string_view ClearFlag(int character) {
  return character == 0 ? CH0 : character == 1 ? CH1 : CH2;
}

}  // namespace vantrel::setting
