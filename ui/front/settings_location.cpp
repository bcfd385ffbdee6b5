/*
 * Chooses where the settings file lives. The program folder is used when a file can be made there;
 * otherwise a "Vantrel" folder under the first usable user configuration folder is used. When
 * neither works, the program folder is returned with kept false. CurrentUserEnvironment gathers
 * the variables and the password database's home, UserConfigFolders turns them into candidates,
 * MakeFolders creates what is missing, and IsFolderWritable proves writing by making a file.
 */
#include "ui/front/settings_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "ui/front/ini_file.h"
#include "ui/front/ini_file.platform.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool IsAbsolute(const std::optional<std::string>& path) {
  return path && !path->empty() && fs::path(*path).is_absolute();
}

// Makes `folder` and the folders above it that are missing, each readable
// and writable by the user alone, as configuration folders are made.
bool MakeFolders(const fs::path& folder, std::string* why) {
  std::error_code ec;
  // A folder that already exists is taken as it is, its mode unchanged.
  if (fs::is_directory(folder, ec)) return true;
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    // Parts that already exist fail with EEXIST and are walked past. For "/home/a/.config/Vantrel"
    // the loop tries "/", "/home", "/home/a", "/home/a/.config", then the folder itself.
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      *why = std::strerror(errno);
      return false;
    }
  }
  // A part that exists as a file also gives EEXIST, so the folder is checked again.
  if (fs::is_directory(folder, ec)) return true;
  *why = "not a folder";
  return false;
}

}  // namespace

UserEnvironment CurrentUserEnvironment() {
  UserEnvironment environment{Variable("XDG_CONFIG_HOME"), Variable("HOME"), {}};
  std::vector<char> buffer(16384);
  passwd entry {};
  passwd* found = nullptr;
  // On any failure, or with no entry for the user, accountHome stays empty.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    environment.accountHome = found->pw_dir;
  }
  return environment;
}

std::vector<fs::path> UserConfigFolders(const UserEnvironment& environment) {
  std::vector<fs::path> folders;
  if (IsAbsolute(environment.xdgConfigHome)) folders.emplace_back(*environment.xdgConfigHome);
  // $HOME wins over the password database only when it is absolute.
  const std::optional<std::string> home =
      IsAbsolute(environment.home) ? environment.home : std::optional<std::string>(environment.accountHome);
  if (IsAbsolute(home)) {
    const fs::path config = fs::path(*home) / ".config";
    // With XDG_CONFIG_HOME=/home/a/.config and HOME=/home/a both give the same folder, and it is
    // listed once.
    if (folders.empty() || folders.front() != config) folders.push_back(config);
  }
  return folders;
}

bool IsFolderWritable(const fs::path& dir, std::string* why) {
  std::string unused;
  std::string& reason = why != nullptr ? *why : unused;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    reason = fs::exists(dir, ec) ? "not a folder" : "no such folder";
    return false;
  }
  std::random_device random;
  // The random suffix makes a clash with an existing file unlikely, and the "x" of the mode asks
  // for a new file only.
  const fs::path probe = dir / (".vantrel-write-test" + std::to_string(random() % 1000000000u));
  // errno is cleared first, so a failure that sets nothing gives the generic reason rather than a
  // stale one.
  errno = 0;
  std::FILE* f = OpenIniFile(probe, "wbx");
  if (f == nullptr) {
    reason = errno != 0 ? std::strerror(errno) : "cannot make a file there";
    return false;
  }
  std::fclose(f);
  // A failed removal of the probe is ignored; the folder has still proved writable.
  fs::remove(probe, ec);
  return true;
}

SettingsPlace ChooseSettingsPlace(const fs::path& programDir, const UserEnvironment& environment) {
  const fs::path besideProgram = programDir / kSettingsFileName;
  std::string why;
  if (IsFolderWritable(programDir, &why)) return {besideProgram, true, {}};
  std::string tried = programDir.string() + " (" + why + ")";

  for (const fs::path& config : UserConfigFolders(environment)) {
    const fs::path folder = config / "Vantrel";
    if (MakeFolders(folder, &why) && IsFolderWritable(folder, &why)) {
      const fs::path chosen = folder / kSettingsFileName;
      // A program folder that can no longer be written may still hold the
      // player's switches and clear flags: the user's file starts from it once.
      SeedIniFile(besideProgram, chosen);
      return {chosen, true, {}};
    }
    tried += ", nor in " + folder.string() + " (" + why + ")";
  }
  // The candidates are listed again only to tell whether any configuration folder was tried at
  // all.
  if (UserConfigFolders(environment).empty()) tried += "; no home folder is known";
  // The program folder is still returned so its file can be read. "why" then reads like "cannot
  // write in /opt/game (Permission denied), nor in /home/a/.config/Vantrel (...)".
  return {besideProgram, false, "cannot write in " + tried};
}

std::string SettingsNotKeptMessage(const SettingsPlace& place) {
  return "vantrel: settings and progress will not be kept: " + place.why;
}

}  // namespace vantrel
