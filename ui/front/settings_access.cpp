/*
 * Reads and writes single settings in the file whose path AppServices carries, through the INI
 * helpers. SettingIsSet reads one key and tests it with IsIniSet; StoreSetting hands the path and
 * the kept flag to StoreSettingIn, which does every write.
 */
#include "ui/front/settings_access.h"

#include <QFile>

#include <cstdio>
#include <filesystem>

#include "ui/front/ini_file.h"

namespace vantrel {
namespace {

std::filesystem::path SettingsFile(const AppServices& services) {
  return std::filesystem::path(services.settingsPath.toStdU16String());
}

}  // namespace

bool SettingIsSet(const AppServices& services, std::string_view key, std::string_view section) {
  return IsIniSet(ReadIniString(key, section, SettingsFile(services)));
}

void StoreSetting(const AppServices& services, std::string_view value, std::string_view key,
                  std::string_view section) {
  StoreSettingIn(services.settingsPath, services.settingsKept, value, key, section);
}

void StoreSettingIn(const QString& settingsPath, bool kept, std::string_view value, std::string_view key,
                    std::string_view section) {
  // Settings that are not kept are never written, and nothing is printed here.
  if (!kept) return;
  // A failed write only prints one line on standard error; the caller is not told.
  if (WriteIniString(value, key, section, std::filesystem::path(settingsPath.toStdU16String()))) return;
  std::fprintf(stderr, "vantrel: cannot write the settings file %s; this change will not be kept\n",
               QFile::encodeName(settingsPath).constData());
}

}  // namespace vantrel
