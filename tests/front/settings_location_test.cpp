/*
 * Tests where the settings file is kept and how the game says it when it cannot keep one.
 * IsFolderWritable answers by trying a write, and UserConfigFolders turns a UserEnvironment
 * (XDG_CONFIG_HOME, HOME and the account's home) into an ordered list of candidate folders.
 * ChooseSettingsPlace takes the program folder and that environment and returns a SettingsPlace
 * whose kept, file and why say what was chosen, and SettingsNotKeptMessage turns a failed choice
 * into one line. Cases that rest on permission bits run in a child as another user when the test
 * is root, since root is not stopped by them.
 */
#include "ui/front/settings_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/front/other_user.h"
#include "tests/front/temp_folder.h"
#include "ui/front/ini_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The probe creates a file and removes it again rather than reading permission bits; the reason
// argument is optional and is filled only when the answer is no.
TEST(IsFolderWritableTest, TriesInsteadOfGuessing) {
  TempFolder folder;
  EXPECT_TRUE(IsFolderWritable(folder.path()));
  EXPECT_TRUE(fs::is_empty(folder.path())) << "the probe file is removed again";
  std::string why;
  EXPECT_FALSE(IsFolderWritable(folder.path() / "missing", &why));
  EXPECT_EQ(why, "no such folder");
  std::ofstream(folder.path() / "file") << "x";
  EXPECT_FALSE(IsFolderWritable(folder.path() / "file", &why));
  EXPECT_EQ(why, "not a folder");
}

TEST(IsFolderWritableTest, AReadOnlyFolderIsNotWritable) {
  TempFolder folder;
  // Only read and search are left for the owner, so an ordinary user cannot create entries; the
  // probe write just below finds out whether this user is stopped at all.
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (std::ofstream(folder.path() / "probe")) {
    GTEST_SKIP() << "permissions do not stop writes for this user (root); a read-only home is "
                    "tried as another user below";
  }
  EXPECT_FALSE(IsFolderWritable(folder.path()));
}

// Which configuration folders are tried, in order, for each environment.
TEST(UserConfigFoldersTest, FollowTheDesktopsRules) {
  using Paths = std::vector<fs::path>;
  // An empty optional stands for a variable that is not set, as distinct from one set to an empty
  // string.
  const std::optional<std::string> unset;
  struct Case {
    const char* name;
    UserEnvironment environment;
    Paths folders;
  };
  // Fields run xdgConfigHome, home, accountHome; only absolute values count, HOME falls back to
  // the account's home when unset, empty or relative, and a folder equal to one already listed is
  // not listed twice.
  const std::vector<Case> cases = {
      {"XDG_CONFIG_HOME first, then the home's .config", {"/x/cfg", "/home/p", "/home/acct"},
       Paths{"/x/cfg", "/home/p/.config"}},
      {"a relative XDG_CONFIG_HOME is ignored", {"cfg", "/home/p", "/home/acct"}, Paths{"/home/p/.config"}},
      {"an empty XDG_CONFIG_HOME is ignored", {"", "/home/p", "/home/acct"}, Paths{"/home/p/.config"}},
      {"HOME unset: the account's home", {unset, unset, "/home/acct"}, Paths{"/home/acct/.config"}},
      {"HOME empty: the account's home", {unset, "", "/home/acct"}, Paths{"/home/acct/.config"}},
      {"HOME relative: the account's home", {unset, "p", "/home/acct"}, Paths{"/home/acct/.config"}},
      {"no home known at all", {unset, unset, ""}, Paths{}},
      {"XDG_CONFIG_HOME is the home's .config: tried once", {"/home/p/.config", "/home/p", ""},
       Paths{"/home/p/.config"}},
  };
  // Equality compares the whole ordered list, so an extra, missing or reordered folder fails the
  // case.
  for (const Case& c : cases) EXPECT_EQ(UserConfigFolders(c.environment), c.folders) << c.name;
}

// The real choice, with folders made for each case. The program folder is
// one that cannot take a file (it is not there), as in an installed game.
class ChooseSettingsPlaceTest : public ::testing::Test {
 protected:
  // Never created, so the program folder cannot take a file and every case must fall back to a
  // user folder.
  fs::path Installed() const { return root_.path() / "installed-not-writable"; }
  // Creates the folder, with any parents, if it is not yet there, so several cases can ask for the
  // same name.
  fs::path Folder(const char* name) const {
    fs::create_directories(root_.path() / name);
    return root_.path() / name;
  }
  // A one-byte regular file, used where a path must not be a folder or must block everything below
  // it.
  fs::path AFile(const char* name) const {
    std::ofstream(root_.path() / name) << "x";
    return root_.path() / name;
  }
  TempFolder root_;
};

TEST_F(ChooseSettingsPlaceTest, TheFirstUsableFolderIsChosenAndNothingIsLost) {
  const std::optional<std::string> unset;
  struct Case {
    const char* name;
    // A function, so each case's folders and files are made only when that case runs.
    std::function<UserEnvironment()> environment;
    const char* chosen;  // below the test's root
  };
  // The chosen file is the config folder plus Vantrel/Tarvo.ini; e.g. XDG at root/xdg gives
  // root/xdg/Vantrel/Tarvo.ini, while an XDG naming a file or a relative one falls through to
  // home/.config.
  const std::vector<Case> cases = {
      {"XDG_CONFIG_HOME", [&] { return UserEnvironment{Folder("xdg").string(), Folder("home").string(), ""}; },
       "xdg/Vantrel/Tarvo.ini"},
      {"XDG_CONFIG_HOME not there yet: made",
       [&] { return UserEnvironment{(root_.path() / "new/xdg").string(), Folder("home").string(), ""}; },
       "new/xdg/Vantrel/Tarvo.ini"},
      {"XDG_CONFIG_HOME naming a file",
       [&] { return UserEnvironment{AFile("xdg-file").string(), Folder("home").string(), ""}; },
       "home/.config/Vantrel/Tarvo.ini"},
      {"XDG_CONFIG_HOME relative", [&] { return UserEnvironment{"xdg", Folder("home").string(), ""}; },
       "home/.config/Vantrel/Tarvo.ini"},
      {"HOME unset", [&] { return UserEnvironment{unset, unset, Folder("account").string()}; },
       "account/.config/Vantrel/Tarvo.ini"},
      {"HOME below a file, XDG_CONFIG_HOME usable",
       [&] { return UserEnvironment{Folder("xdg").string(), (AFile("f") / "home").string(), ""}; },
       "xdg/Vantrel/Tarvo.ini"},
  };
  for (const Case& c : cases) {
    const SettingsPlace place = ChooseSettingsPlace(Installed(), c.environment());
    EXPECT_TRUE(place.kept) << c.name << ": " << place.why;
    EXPECT_EQ(place.file, root_.path() / c.chosen) << c.name;
    // Writing a key shows that the chosen file's folders exist and take a file, not only that a
    // path was named.
    EXPECT_TRUE(WriteIniString("1", "SE", "Sound", place.file)) << c.name;
  }
  // This path is relative to the working directory, where a relative XDG_CONFIG_HOME would have
  // been made.
  EXPECT_FALSE(fs::exists("xdg")) << "a relative XDG_CONFIG_HOME is never made";
  // Masking with perms::all drops the special bits, so the folder made for the "not there yet"
  // case must be exactly owner read, write and search.
  EXPECT_EQ(fs::status(root_.path() / "new").permissions() & fs::perms::all, fs::perms::owner_all)
      << "folders made for the configuration are the user's alone";
}

// Nowhere to write: the game plays on, reads the program folder's file, and
// says why in one message that names every place it tried.
TEST_F(ChooseSettingsPlaceTest, NothingWritableIsSaidWithTheReasons) {
  const std::optional<std::string> unset;
  // A regular file used as a parent, so any path below it fails with ENOTDIR, whose text "Not a
  // directory" the first case expects.
  const fs::path blocked = AFile("not-a-folder");
  struct Case {
    const char* name;
    UserEnvironment environment;
    // Fragments each expected somewhere in the message; their order is not checked.
    std::vector<std::string> said;
  };
  const std::vector<Case> cases = {
      {"home below a file", {unset, (blocked / "home").string(), ""},
       {Installed().string(), (blocked / "home/.config/Vantrel").string(), "Not a directory"}},
      {"XDG_CONFIG_HOME and home below a file", {(blocked / "x").string(), (blocked / "h").string(), ""},
       {(blocked / "x/Vantrel").string(), (blocked / "h/.config/Vantrel").string()}},
      {"no home known", {unset, unset, ""}, {Installed().string(), "no home folder is known"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SettingsPlace place = ChooseSettingsPlace(Installed(), c.environment);
    EXPECT_FALSE(place.kept);
    // Even when nothing is kept, file names the program folder's Tarvo.ini, so reads still go
    // there.
    EXPECT_EQ(place.file, Installed() / "Tarvo.ini") << "what the program folder holds is still read";
    const std::string message = SettingsNotKeptMessage(place);
    // rfind starting at 0 can only match at position 0, so this is a prefix test.
    EXPECT_EQ(message.rfind("vantrel: settings and progress will not be kept: ", 0), 0u) << message;
    for (const std::string& part : c.said) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

// A read-only home, as a player meets it (root is not stopped by permission
// bits, so there the choice runs as another user).
TEST_F(ChooseSettingsPlaceTest, AReadOnlyHomeKeepsNothing) {
  const fs::path home = Folder("readonly-home");
  // Write bits are cleared for owner, group and others, so no user but root can create .config
  // inside.
  fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                            fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
  // Succeeds only if nothing is kept and the reason carries the EACCES text "Permission denied".
  const auto choose = [&] {
    const SettingsPlace place = ChooseSettingsPlace(Installed(), UserEnvironment{std::nullopt, home.string(), ""});
    return !place.kept && place.why.find("Permission denied") != std::string::npos;
  };
  if (testing::CanActAsOtherUsers()) {
    EXPECT_TRUE(testing::RunAs(testing::kNobody, choose));
  } else {
    EXPECT_TRUE(choose());
  }
}

// A program folder made read-only after play (or copied from another
// machine) still holds the player's switches and clear flags: the user's file
// starts from it, once, and the program folder's file is never written.
TEST_F(ChooseSettingsPlaceTest, AReadOnlyProgramFoldersFileStartsTheUsersFileOnce) {
  const fs::path installed = Folder("installed");
  const fs::path config = Folder("config");
  // CRLF endings and three sections, so the comparison at the end shows the copy keeps the bytes
  // and changes only BGM.
  const std::string left = "[Sound]\r\nBGM=1\r\nSE=0\r\n[SPEC]\r\nLOW=1\r\n[CLR]\r\nCH0=1\r\nCH1=1\r\nCH2=1\r\n";
  testing::WriteBytes(installed / "Tarvo.ini", left);
  // The program folder loses its write bits, so it cannot be the settings place even though its
  // file is there.
  fs::permissions(installed, fs::perms::owner_read | fs::perms::owner_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  const fs::path user = config / "Vantrel" / "Tarvo.ini";
  // HOME unset and no account home, so config/Vantrel is the only candidate.
  const UserEnvironment environment{config.string(), std::nullopt, ""};

  // As root the folder's permission bits stop nobody, so the game runs as
  // another user there, as a player would.
  const auto play = [&] {
    // The first choice must name the user's file and have copied every key of the program folder's
    // file into it.
    bool ok = ChooseSettingsPlace(installed, environment).file == user;
    for (const char* key : {"CH0", "CH1", "CH2"}) ok = ok && ReadIniString(key, "CLR", user) == "1";
    ok = ok && ReadIniString("BGM", "Sound", user) == "1" && ReadIniString("LOW", "SPEC", user) == "1";
    // The write goes wherever a fresh choice points, so it reaches the user's file only if that
    // choice still names it.
    ok = ok && WriteIniString("0", "BGM", "Sound", ChooseSettingsPlace(installed, environment).file);
    // The next start reads the user's file as it was left: not started again.
    ok = ok && ChooseSettingsPlace(installed, environment).file == user && ReadIniString("BGM", "Sound", user) == "0";
    return ok;
  };
  if (testing::CanActAsOtherUsers()) {
    // The child, running as nobody, must be able to create Vantrel inside config.
    testing::GiveTo(config, testing::kNobody);
    EXPECT_TRUE(testing::RunAs(testing::kNobody, play));
  } else {
    EXPECT_TRUE(play());
  }
  // Read in the parent after the child has ended: the same order and CRLF endings, with only BGM
  // now 0.
  EXPECT_EQ(testing::ReadBytes(user), "[Sound]\r\nBGM=0\r\nSE=0\r\n[SPEC]\r\nLOW=1\r\n[CLR]\r\nCH0=1\r\nCH1=1\r\nCH2=1\r\n");
  EXPECT_EQ(testing::ReadBytes(installed / "Tarvo.ini"), left) << "the program folder's file is never written";
}

// The environment of the process itself is read as it is.
TEST(CurrentUserEnvironmentTest, ReadsTheVariablesAndTheAccount) {
  // HOME is saved so it can be put back for later tests in the same process.
  const char* home = std::getenv("HOME");
  const std::optional<std::string> savedHome = home ? std::optional<std::string>(home) : std::nullopt;
  ::setenv("XDG_CONFIG_HOME", "/somewhere/cfg", 1);
  ::unsetenv("HOME");
  // Read while XDG_CONFIG_HOME is set and HOME unset; both are restored before the checks.
  const UserEnvironment environment = CurrentUserEnvironment();
  ::unsetenv("XDG_CONFIG_HOME");
  if (savedHome) ::setenv("HOME", savedHome->c_str(), 1);
  EXPECT_EQ(environment.xdgConfigHome, "/somewhere/cfg");
  // An unset HOME comes back as no value, not as an empty string.
  EXPECT_EQ(environment.home, std::nullopt);
  EXPECT_FALSE(environment.accountHome.empty()) << "every account has a home in the password database";
}

}  // namespace
}  // namespace vantrel
