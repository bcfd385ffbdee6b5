// Where the settings file lives. Beside the program, as players expect; but
// when the game is installed where the player may not write (system-wide),
// in the player's own configuration folder, so that switches and clear flags
// are kept between runs. Where nothing can be written at all, the game still
// runs, reads what the program folder holds, and says once why nothing will
// be kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// What the choice of the configuration folder depends on.
struct UserEnvironment {
  std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME, when set
  std::optional<std::string> home;           // $HOME, when set
  std::string accountHome;                   // the home folder in the password database
};

// The environment of this process.
UserEnvironment CurrentUserEnvironment();

// The user's configuration folders to try, best first, as desktop programs
// choose them: $XDG_CONFIG_HOME when it is an absolute path; then ".config"
// in the home folder ($HOME when it is an absolute path, else the one the
// password database gives). A folder given that turns out not to be usable
// (a file, a folder nobody may write) gives way to the next.
std::vector<std::filesystem::path> UserConfigFolders(const UserEnvironment& environment);

// Where the settings are read from and written to.
struct SettingsPlace {
  std::filesystem::path file;  // the full path of "Tarvo.ini"
  bool kept = true;            // false: nothing can be written anywhere
  std::string why;             // when not kept, why not
};

// Chooses the place for a program in `programDir`: the program folder when
// files can be made there; else "Vantrel" in the first usable configuration
// folder (made when missing, and its file started, the first time, as a copy
// of a "Tarvo.ini" left in the program folder); else nowhere: the program
// folder's file is still read, and `why` says what was tried.
SettingsPlace ChooseSettingsPlace(const std::filesystem::path& programDir, const UserEnvironment& environment);

// The line the game prints on standard error, once, when nothing is kept.
std::string SettingsNotKeptMessage(const SettingsPlace& place);

// Whether a file can be created in `dir`: tried, not guessed from permission
// bits, so access control lists and read-only mounts count too. When it
// cannot, `why` says why.
bool IsFolderWritable(const std::filesystem::path& dir, std::string* why = nullptr);

}  // namespace vantrel
