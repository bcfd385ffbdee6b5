/*
 * Tests ReadIniString, WriteIniString, SeedIniFile and IsIniSet against real files in a fresh
 * temporary folder per test. The reading cases pin down how line ends, case, spaces, quotes,
 * comments, sections, byte order marks, NULs and binary junk are parsed, with the text "ERROR" for
 * anything not found. The writing cases check byte for byte that only the one value changes and
 * that no temporary file stays behind. Further tests cover refused texts, folders, read-only files
 * and folders, links, owners, left-over temporary files, seeding, two processes writing at once, a
 * held lock, and files that are not small regular files.
 */
#include "ui/front/ini_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/front/other_user.h"
#include "tests/front/temp_folder.h"

namespace vantrel {
namespace {

using namespace std::string_literals;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Each test gets its own TempFolder; File() is always Tarvo.ini inside it, and FolderEntries gives
// bare file names so a test can check that nothing else was left there.
class IniFileTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_.path() / "Tarvo.ini"; }
  // The order is whatever the directory yields, so callers only compare the list where a single
  // entry is expected.
  std::vector<fs::path> FolderEntries() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      names.push_back(entry.path().filename());
    return names;
  }
  TempFolder folder_;
};

// ---- Reading ---------------------------------------------------------------

struct ReadCase {
  const char* name;
  std::string file;
  const char* key;
  const char* section;
  std::string expected;
};

// Lets gtest print only the case's name on failure instead of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class Reading : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

// Argument order is key, section, path; the file is written raw so every byte of c.file reaches
// the parser.
TEST_P(Reading, FromTheFileAsWritten) {
  const ReadCase& c = GetParam();
  WriteBytes(File(), c.file);
  EXPECT_EQ(ReadIniString(c.key, c.section, File()), c.expected);
}

// 300 characters, longer than the 254 that ValueLimitedToTheReplyBuffer expects back.
const std::string kLongValue(300, 'v');
// A line of 1 << 20 = 1,048,576 bytes; since VeryLongLine and KeepsAVeryLongLine must still read,
// kMaxSettingsFileBytes has to exceed this line plus the rest of those files.
const std::string kLongLine(1 << 20, 'x');

// Rules pinned here: an empty value is "" and differs from a missing key ("ERROR"); quotes are
// dropped only as a matched pair; a value stops at 254 bytes or at a NUL; an unclosed header
// starts no section, so CH0 still belongs to Sound; only the first key and only the first section
// of a name count.
INSTANTIATE_TEST_SUITE_P(
    Files, Reading,
    ::testing::Values(
        ReadCase{"WindowsCrlf", "[Sound]\r\nBGM=1\r\nSE=0\r\n", "SE", "Sound", "0"},
        ReadCase{"UnixLf", "[Sound]\nBGM=1\nSE=0\n", "BGM", "Sound", "1"},
        ReadCase{"NoFinalLineEnd", "[CLR]\r\nCH0=1", "CH0", "CLR", "1"},
        ReadCase{"NamesIgnoreCase", "[sOUND]\r\nbgm=1\r\n", "BGM", "Sound", "1"},
        ReadCase{"SpacesAroundNamesAndValue", "  [ Sound ]  \r\n\t BGM \t=  1 \t\r\n", "BGM",
                 "Sound", "1"},
        ReadCase{"DoubleQuotesDropped", "[Sound]\r\nBGM=\"1\"\r\n", "BGM", "Sound", "1"},
        ReadCase{"SingleQuotesDropped", "[Sound]\r\nBGM='1'\r\n", "BGM", "Sound", "1"},
        ReadCase{"UnmatchedQuoteKept", "[Sound]\r\nBGM=\"1\r\n", "BGM", "Sound", "\"1"},
        ReadCase{"EmptyValueIsNotMissing", "[Sound]\r\nBGM=\r\n", "BGM", "Sound", ""},
        ReadCase{"MissingKey", "[Sound]\r\nSE=1\r\n", "BGM", "Sound", "ERROR"},
        ReadCase{"MissingSection", "[SPEC]\r\nBGM=1\r\n", "BGM", "Sound", "ERROR"},
        ReadCase{"EmptyFile", "", "BGM", "Sound", "ERROR"},
        ReadCase{"KeyBeforeAnySection", "BGM=1\r\n[Sound]\r\n", "BGM", "Sound", "ERROR"},
        ReadCase{"KeyOfTheNextSection", "[Sound]\r\n[SPEC]\r\nBGM=1\r\n", "BGM", "Sound",
                 "ERROR"},
        ReadCase{"CommentIsNoKey", "[Sound]\r\n;BGM=1\r\n", "BGM", "Sound", "ERROR"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[Sound]\r\nBGM\r\n", "BGM", "Sound", "ERROR"},
        ReadCase{"UnclosedHeaderStartsNoSection", "[Sound]\r\nSE=1\r\n[CLR\r\nCH0=1\r\n", "CH0",
                 "Sound", "1"},
        ReadCase{"FirstOfTwoKeys", "[Sound]\r\nBGM=1\r\nBGM=0\r\n", "BGM", "Sound", "1"},
        ReadCase{"OnlyTheFirstSectionOfAName", "[Sound]\r\nSE=0\r\n[Sound]\r\nBGM=1\r\n", "BGM",
                 "Sound", "ERROR"},
        ReadCase{"ValueLimitedToTheReplyBuffer", "[Sound]\r\nBGM=" + kLongValue + "\r\n", "BGM",
                 "Sound", std::string(254, 'v')},
        ReadCase{"ValueEndsAtNul", "[Sound]\r\nBGM=1\0junk\r\n"s, "BGM", "Sound", "1"},
        ReadCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF[Sound]\r\nBGM=1\r\n", "BGM", "Sound", "1"},
        ReadCase{"BinaryGarbageAround", "\0\x01\xFF\xFE garbage \0\r\n[Sound]\r\n\0\0\0\r\nBGM=1\r\n"s,
                 "BGM", "Sound", "1"},
        ReadCase{"VeryLongLine", kLongLine + "\r\n[Sound]\r\nBGM=1\r\n", "BGM", "Sound", "1"},
        // A comment in Shift-JIS, as a Japanese Windows would keep it.
        ReadCase{"AnsiCodePageComment", "; \x83\x51\x81\x5B\x83\x80\r\n[Sound]\r\nSE=1\r\n", "SE",
                 "Sound", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading a file that is not there gives "ERROR" and does not create the file.
TEST_F(IniFileTest, AMissingFileReadsError) {
  EXPECT_EQ(ReadIniString("BGM", "Sound", File()), "ERROR");
  EXPECT_FALSE(fs::exists(File()));
}

// ---- Writing ---------------------------------------------------------------

struct WriteCase {
  const char* name;
  std::string before;
  const char* value;
  const char* key;
  const char* section;
  std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class Writing : public IniFileTest, public ::testing::WithParamInterface<WriteCase> {};

// Each write is also read back, and the folder must hold only Tarvo.ini afterwards.
TEST_P(Writing, ChangesOnlyTheOneValue) {
  const WriteCase& c = GetParam();
  WriteBytes(File(), c.before);
  EXPECT_TRUE(WriteIniString(c.value, c.key, c.section, File()));
  EXPECT_EQ(ReadBytes(File()), c.after);
  EXPECT_EQ(ReadIniString(c.key, c.section, File()), c.value);
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"Tarvo.ini"}) << "no temporary file left";
}

// A file kept by hand, with a comment before any section, blank lines, an indented comment and
// spaces around an equals sign; three writing cases start from it.
const std::string kPlayersFile =
    "; written by hand\r\n"
    "[Window]\r\n"
    "Left=120\r\n"
    "\r\n"
    "[Sound]\r\n"
    "Volume = 80\r\n"
    "BGM=0\r\n"
    "  ; music off?\r\n"
    "SE=1\r\n"
    "\r\n"
    "\r\n"
    "[CLR]\r\n"
    "CH1=1\r\n";

// Placement rules: a new key goes after the section's last non-blank line, so blank lines stay
// between sections; an empty section takes it right after its header; a missing final line end is
// added; a new section goes at the end with CRLF, even after LF lines. The key's text and spacing
// up to the equals sign are kept, and everything after it, quotes and bytes past a NUL included,
// is replaced.
INSTANTIATE_TEST_SUITE_P(
    Files, Writing,
    ::testing::Values(
        WriteCase{"IntoAnEmptyFile", "", "1", "BGM", "Sound", "[Sound]\r\nBGM=1\r\n"},
        WriteCase{"ReplacesInPlace", "[Sound]\r\nBGM=0\r\nSE=1\r\n", "1", "BGM", "Sound",
                  "[Sound]\r\nBGM=1\r\nSE=1\r\n"},
        WriteCase{"KeepsLfLines", "[Sound]\nBGM=0\nSE=1\n", "1", "BGM", "Sound",
                  "[Sound]\nBGM=1\nSE=1\n"},
        WriteCase{"KeepsTheKeyAsWritten", "[sound]\r\n  bgm = 0 \r\nSE=1\r\n", "1", "BGM",
                  "Sound", "[sound]\r\n  bgm =1\r\nSE=1\r\n"},
        WriteCase{"ReplacesAQuotedValue", "[Sound]\r\nBGM=\"1\"\r\n", "0", "BGM", "Sound",
                  "[Sound]\r\nBGM=0\r\n"},
        WriteCase{"NewKeyAfterTheSectionsLastLine",
                  "[Sound]\r\nBGM=1\r\n\r\n[CLR]\r\nCH0=1\r\n", "0", "SE", "Sound",
                  "[Sound]\r\nBGM=1\r\nSE=0\r\n\r\n[CLR]\r\nCH0=1\r\n"},
        WriteCase{"NewKeyIntoAnEmptySection", "[CLR]\r\n[Sound]\r\nBGM=1\r\n", "1", "CH2", "CLR",
                  "[CLR]\r\nCH2=1\r\n[Sound]\r\nBGM=1\r\n"},
        WriteCase{"NewKeyAtAnUnterminatedEnd", "[Sound]\r\nBGM=1", "0", "SE", "Sound",
                  "[Sound]\r\nBGM=1\r\nSE=0\r\n"},
        WriteCase{"NewSectionAtTheEnd", "[Sound]\r\nBGM=1\r\n", "1", "CH0", "CLR",
                  "[Sound]\r\nBGM=1\r\n[CLR]\r\nCH0=1\r\n"},
        WriteCase{"NewSectionAfterAnUnterminatedEnd", "[Sound]\nBGM=1", "1", "LOW", "SPEC",
                  "[Sound]\nBGM=1\r\n[SPEC]\r\nLOW=1\r\n"},
        WriteCase{"KeepsEveryOtherLine", kPlayersFile, "1", "bgm", "SOUND",
                  "; written by hand\r\n[Window]\r\nLeft=120\r\n\r\n[Sound]\r\nVolume = 80\r\n"
                  "BGM=1\r\n  ; music off?\r\nSE=1\r\n\r\n\r\n[CLR]\r\nCH1=1\r\n"},
        WriteCase{"AddsToAPlayersFile", kPlayersFile, "1", "CH2", "CLR", kPlayersFile + "CH2=1\r\n"},
        WriteCase{"AddsKeyBeforeBlankLines", kPlayersFile, "0", "LOW", "Window",
                  "; written by hand\r\n[Window]\r\nLeft=120\r\nLOW=0\r\n\r\n[Sound]\r\n"
                  "Volume = 80\r\nBGM=0\r\n  ; music off?\r\nSE=1\r\n\r\n\r\n[CLR]\r\nCH1=1\r\n"},
        WriteCase{"FirstOfTwoSections", "[Sound]\r\nSE=0\r\n[Sound]\r\nBGM=0\r\n", "1", "BGM",
                  "Sound", "[Sound]\r\nSE=0\r\nBGM=1\r\n[Sound]\r\nBGM=0\r\n"},
        WriteCase{"KeepsAByteOrderMark", "\xEF\xBB\xBF[Sound]\r\nBGM=0\r\n", "1", "BGM", "Sound",
                  "\xEF\xBB\xBF[Sound]\r\nBGM=1\r\n"},
        WriteCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "1", "BGM", "Sound",
                  "\xEF\xBB\xBF[Sound]\r\nBGM=1\r\n"},
        WriteCase{"KeepsBinaryGarbage", "\0\x01\xFE\r\n[Sound]\r\nBGM=0\0x\r\n\xFF\0\r\n"s, "1",
                  "BGM", "Sound", "\0\x01\xFE\r\n[Sound]\r\nBGM=1\r\n\xFF\0\r\n"s},
        WriteCase{"KeepsAVeryLongLine", kLongLine + "\n[Sound]\nSE=0\n", "1", "SE", "Sound",
                  kLongLine + "\n[Sound]\nSE=1\n"},
        WriteCase{"SameValueChangesNothing", "[Sound]\nBGM=1\n", "1", "BGM", "Sound",
                  "[Sound]\nBGM=1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first write creates the file, with CRLF line ends.
TEST_F(IniFileTest, TheFirstWriteCreatesTheFile) {
  ASSERT_TRUE(WriteIniString("1", "CH0", "CLR", File()));
  EXPECT_EQ(ReadBytes(File()), "[CLR]\r\nCH0=1\r\n");
}

TEST_F(IniFileTest, ClickingTwiceWritesOneThenZero) {
  ASSERT_TRUE(WriteIniString("1", "SE", "Sound", File()));
  EXPECT_EQ(ReadIniString("SE", "Sound", File()), "1");
  ASSERT_TRUE(WriteIniString("0", "SE", "Sound", File()));
  EXPECT_EQ(ReadIniString("SE", "Sound", File()), "0");
  EXPECT_EQ(ReadBytes(File()), "[Sound]\r\nSE=0\r\n");
}

// Sections appear in the order their first key was written, and rewriting BGM leaves every other
// key as it was.
TEST_F(IniFileTest, AllSwitchesAndFlagsLiveSideBySide) {
  const std::vector<std::pair<const char*, const char*>> keys = {
      {"Sound", "BGM"}, {"Sound", "SE"}, {"SPEC", "LOW"},
      {"CLR", "CH0"},   {"CLR", "CH1"},  {"CLR", "CH2"}};
  for (const auto& [section, key] : keys) ASSERT_TRUE(WriteIniString("1", key, section, File()));
  ASSERT_TRUE(WriteIniString("0", "BGM", "Sound", File()));
  for (const auto& [section, key] : keys) {
    EXPECT_EQ(ReadIniString(key, section, File()), std::string(key) == "BGM" ? "0" : "1") << key;
  }
  EXPECT_EQ(ReadBytes(File()),
            "[Sound]\r\nBGM=0\r\nSE=1\r\n[SPEC]\r\nLOW=1\r\n[CLR]\r\nCH0=1\r\nCH1=1\r\nCH2=1\r\n");
}

// Text that would not read back as written is refused, and the file is left.
struct RefusedCase {
  const char* name;
  std::string value, key, section;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedWrites : public IniFileTest, public ::testing::WithParamInterface<RefusedCase> {};

// A refused write returns false and leaves every byte of the file unchanged.
TEST_P(RefusedWrites, ReportFalseAndKeepTheFile) {
  const RefusedCase& c = GetParam();
  const std::string before = "[Sound]\r\nBGM=0\r\n";
  WriteBytes(File(), before);
  EXPECT_FALSE(WriteIniString(c.value, c.key, c.section, File()));
  EXPECT_EQ(ReadBytes(File()), before);
}

// Refused: a value with a line break, a NUL or non-ASCII bytes; a key containing an equals sign,
// starting with a bracket or semicolon, or blank; a section containing a closing bracket, or
// empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedWrites,
    ::testing::Values(RefusedCase{"LineBreakInValue", "1\r\n[CLR]\r\nCH0=1", "BGM", "Sound"},
                      RefusedCase{"NulInValue", "1\0"s, "BGM", "Sound"},
                      RefusedCase{"NonAsciiValue", "\xE3\x82\xA2", "BGM", "Sound"},
                      RefusedCase{"EqualsInKey", "1", "BGM=0", "Sound"},
                      RefusedCase{"KeyLikeASection", "1", "[CLR]", "Sound"},
                      RefusedCase{"KeyLikeAComment", "1", ";BGM", "Sound"},
                      RefusedCase{"EmptyKey", "1", "  ", "Sound"},
                      RefusedCase{"BracketInSection", "1", "BGM", "So]und"},
                      RefusedCase{"EmptySection", "1", "BGM", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Files that are not what they should be --------------------------------

TEST_F(IniFileTest, AFolderInPlaceOfTheFileIsLeftAlone) {
  // A folder takes the file's name.
  fs::create_directory(File());
  EXPECT_EQ(ReadIniString("BGM", "Sound", File()), "ERROR");
  // The folder is neither written into nor replaced by a file.
  EXPECT_FALSE(WriteIniString("1", "BGM", "Sound", File()));
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_TRUE(fs::is_empty(File()));
}

TEST_F(IniFileTest, AReadOnlyFileIsNeitherChangedNorReplaced) {
  const std::string before = "[Sound]\r\nBGM=0\r\n[CLR]\r\nCH0=1\r\n";
  WriteBytes(File(), before);
  // Mode 0444: nobody may write the file.
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(WriteIniString("1", "BGM", "Sound", File()));
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_EQ(ReadIniString("CH0", "CLR", File()), "1");
  // The refusal leaves no temporary file behind either.
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"Tarvo.ini"});
}

// The missing parent folder is not created by the write.
TEST_F(IniFileTest, AMissingFolderFailsWithoutCreatingAnything) {
  const fs::path inside = folder_.path() / "gone" / "Tarvo.ini";
  EXPECT_FALSE(WriteIniString("1", "BGM", "Sound", inside));
  EXPECT_FALSE(fs::exists(inside.parent_path()));
}

TEST_F(IniFileTest, AnUnwritableFolderFailsAndKeepsTheOldFile) {
  const std::string before = "[Sound]\r\nBGM=0\r\n";
  WriteBytes(File(), before);
  // The file itself stays writable and only the folder becomes 0500, so the expected failure shows
  // that a write needs to create an entry in the folder.
  fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  // A user who can still create a file here ignores permission bits (root), so the test is
  // skipped.
  if (std::ofstream(folder_.path() / "probe")) {
    fs::remove(folder_.path() / "probe");
    GTEST_SKIP() << "permissions do not stop writes for this user (root)";
  }
  EXPECT_FALSE(WriteIniString("1", "BGM", "Sound", File()));
  EXPECT_EQ(ReadBytes(File()), before);
}

// Mode 0600 must survive the write rather than turning into whatever a newly created file would
// get.
TEST_F(IniFileTest, AWriteKeepsTheFilesPermissions) {
  WriteBytes(File(), "[Sound]\r\nBGM=0\r\n");
  const auto mode = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(File(), mode);
  ASSERT_TRUE(WriteIniString("1", "BGM", "Sound", File()));
  EXPECT_EQ(fs::status(File()).permissions(), mode);
}

// The link itself must remain a link, while the file it points at gets the new value.
TEST_F(IniFileTest, AWriteThroughALinkChangesTheFileItPointsAt) {
  const fs::path real = folder_.path() / "real.ini";
  WriteBytes(real, "[Sound]\r\nBGM=0\r\n");
  std::error_code ec;
  fs::create_symlink(real, File(), ec);
  if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
  ASSERT_TRUE(WriteIniString("1", "BGM", "Sound", File()));
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(ReadBytes(real), "[Sound]\r\nBGM=1\r\n");
}

// ---- Links, owners and left-over temporary files ----------------------------

// A Tarvo.ini that is a link to a file somewhere else. Writing through it must
// never hand the file to another owner or change its permissions: either the
// file keeps both, or nothing is written.
struct LinkCase {
  const char* name;
  const char* targetFolder;  // below the test folder; "" for the link's own
  // Mode given to that target folder.
  fs::perms targetFolderMode;
  bool targetOfAnotherOwner;  // nobody's file, or the stranger's when nobody writes
  // Mode of the real file the link points at.
  fs::perms mode;
  bool writtenByNobody;  // the game run by another user than the test
  // Whether WriteIniString is expected to return true.
  bool written;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class WritingThroughALink : public IniFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(WritingThroughALink, KeepsTheOwnerAndModeOrWritesNothing) {
  const LinkCase& c = GetParam();
  using namespace testing;
  // Cases with other owners need a process able to change file owners and switch users.
  if ((c.targetOfAnotherOwner || c.writtenByNobody) && !CanActAsOtherUsers()) {
    GTEST_SKIP() << "only root can make files of other owners and act as another user";
  }
  const fs::path folder = folder_.path() / c.targetFolder;
  fs::create_directories(folder);
  fs::permissions(folder, c.targetFolderMode);
  const fs::path real = folder / "real.ini";
  const std::string before = "; kept\r\n[Sound]\r\nBGM=0\r\n";
  WriteBytes(real, before);
  fs::permissions(real, c.mode);
  // The owner to expect: the test's own user, or kStranger when nobody writes, or else kNobody.
  const uid_t owner = !c.targetOfAnotherOwner ? ::geteuid() : c.writtenByNobody ? kStranger : kNobody;
  if (c.targetOfAnotherOwner) GiveTo(real, owner);
  std::error_code ec;
  fs::create_symlink(real, File(), ec);
  if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();

  const auto write = [&] { return WriteIniString("1", "BGM", "Sound", File()); };
  // The write runs as kNobody when the case says so, and its result is compared in both branches.
  EXPECT_EQ(c.writtenByNobody ? RunAs(kNobody, write) : write(), c.written);

  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(ReadBytes(real), c.written ? "; kept\r\n[Sound]\r\nBGM=1\r\n" : before);
  // Whether written or not, the real file keeps its owner and mode.
  EXPECT_EQ(StatOf(real).st_uid, owner);
  EXPECT_EQ(fs::status(real).permissions(), c.mode);
  // Neither the link's folder nor the target's may keep a file with ".tmp" in its name.
  for (const fs::path& f : {folder_.path(), folder}) {
    for (const auto& entry : fs::directory_iterator(f)) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
          << "a temporary file was left: " << entry.path();
    }
  }
  // After root writes a file owned by nobody, that owner must still be able to read the new value.
  if (c.targetOfAnotherOwner && !c.writtenByNobody) {
    EXPECT_TRUE(RunAs(owner, [&] { return ReadIniString("BGM", "Sound", File()) == "1"; }))
        << "the file's owner can still read it";
  }
}

// Modes used below: kPrivate is 0600, kShared 0666, kOpenFolder 0777, kOwnFolder 0755.
constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kShared = fs::perms::owner_read | fs::perms::owner_write |
                              fs::perms::group_read | fs::perms::group_write |
                              fs::perms::others_read | fs::perms::others_write;
constexpr fs::perms kOpenFolder = fs::perms::all;
constexpr fs::perms kOwnFolder = fs::perms::owner_all | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec;

// The last case, a stranger's world-writable file in a 0777 folder written as nobody, must be
// refused; the others must be written.
INSTANTIATE_TEST_SUITE_P(
    Cases, WritingThroughALink,
    ::testing::Values(
        LinkCase{"ToAFileBesideIt", "", kOwnFolder, false, kPrivate, false, true},
        LinkCase{"IntoAnotherFolderOfTheUser", "dotfiles/game", kOwnFolder, false, kPrivate,
                 false, true},
        LinkCase{"ToAnotherUsersPrivateFileAsRoot", "theirs", kOwnFolder, true, kPrivate, false,
                 true},
        LinkCase{"ToAStrangersWritableFileAsNobody", "shared", kOpenFolder, true, kShared, true,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Left-over temporary copies: only the game's own names, old enough that no
// write can still be busy with them, and only plain files are removed.
TEST_F(IniFileTest, TheNextWriteRemovesTemporaryFilesOfWritesThatWereCutOff) {
  // Target of the Link entry; it must still hold its text after the write.
  const fs::path elsewhere = folder_.path() / "elsewhere.txt";
  WriteBytes(elsewhere, "someone's file");
  struct Entry {
    const char* name;
    enum { File, Folder, Link } kind;
    bool old;
    bool removed;
  };
  // Removed only when all hold: the name is ".Tarvo.ini.tmp" followed by digits only, it is old,
  // and it is a plain file. So tmpx1, a bare ".tmp", a name without the leading dot, another base
  // name, ".bak", the recent tmp555, the folder and the link all stay.
  const Entry entries[] = {
      {".Tarvo.ini.tmp123456789", Entry::File, true, true},
      {".Tarvo.ini.tmp7", Entry::File, true, true},
      {".Tarvo.ini.tmp555", Entry::File, false, false},  // another write may be busy with it
      {".Tarvo.ini.tmpx1", Entry::File, true, false},
      {".Tarvo.ini.tmp", Entry::File, true, false},
      {"Tarvo.ini.tmp42", Entry::File, true, false},
      {".Tarvo.ini.bak", Entry::File, true, false},
      {".Other.ini.tmp42", Entry::File, true, false},
      {".Tarvo.ini.tmp43", Entry::Folder, true, false},
      {".Tarvo.ini.tmp44", Entry::Link, true, false},
  };
  // One hour old counts as old here; files not aged keep their fresh write time.
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const Entry& e : entries) {
    const fs::path p = folder_.path() / e.name;
    if (e.kind == Entry::File) WriteBytes(p, "half a file");
    if (e.kind == Entry::Folder) fs::create_directory(p);
    if (e.kind == Entry::Link) fs::create_symlink(elsewhere, p);
    // Links are not aged because last_write_time follows a link and would age elsewhere.txt
    // instead.
    if (e.old && e.kind != Entry::Link) fs::last_write_time(p, longAgo);
  }
  WriteBytes(File(), "[Sound]\r\nSE=0\r\n");

  ASSERT_TRUE(WriteIniString("1", "SE", "Sound", File()));
  for (const Entry& e : entries) {
    // symlink_status checks the entry itself, so a link counts as present whatever it points at.
    EXPECT_EQ(fs::exists(fs::symlink_status(folder_.path() / e.name)), !e.removed) << e.name;
  }
  EXPECT_EQ(ReadBytes(elsewhere), "someone's file");
  EXPECT_EQ(ReadIniString("SE", "Sound", File()), "1");
}

// ---- Starting a file from another one --------------------------------------

struct SeedCase {
  const char* name;
  enum { File, Folder, Missing } from;
  enum { Nothing, AFile, ADanglingLink } atTo;
  bool seeded;
};

void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

class Seeding : public IniFileTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(Seeding, CopiesOnlyIntoAnEmptyPlaceAndNeverChangesTheSource) {
  const SeedCase& c = GetParam();
  // Seeding copies from the program folder's file into the user folder's.
  const fs::path from = folder_.path() / "program" / "Tarvo.ini";
  const fs::path to = folder_.path() / "user" / "Tarvo.ini";
  fs::create_directories(from.parent_path());
  fs::create_directories(to.parent_path());
  // A byte order mark, LF lines and a control byte; a seeded copy must match byte for byte.
  const std::string source = "\xEF\xBB\xBF; mine\n[Sound]\nBGM=1\n[SPEC]\nLOW=1\n[CLR]\nCH0=1\n\x01\n"s;
  if (c.from == SeedCase::File) WriteBytes(from, source);
  if (c.from == SeedCase::Folder) fs::create_directory(from);
  const fs::path linkTarget = folder_.path() / "nowhere.ini";
  if (c.atTo == SeedCase::AFile) WriteBytes(to, "[Sound]\r\nBGM=0\r\n");
  // A dangling link at the destination; seeding must not create its target through it.
  if (c.atTo == SeedCase::ADanglingLink) fs::create_symlink(linkTarget, to);

  // True only when the copy was made.
  EXPECT_EQ(SeedIniFile(from, to), c.seeded);

  if (c.from == SeedCase::File) {
    EXPECT_EQ(ReadBytes(from), source);
  }
  if (c.seeded) {
    EXPECT_EQ(ReadBytes(to), source);
  } else if (c.atTo == SeedCase::AFile) {
    EXPECT_EQ(ReadBytes(to), "[Sound]\r\nBGM=0\r\n");
  } else if (c.atTo == SeedCase::Nothing) {
    EXPECT_FALSE(fs::exists(to));
  }
  EXPECT_FALSE(fs::exists(linkTarget));
  // The user folder may hold only Tarvo.ini (or nothing), so no temporary copy is left.
  for (const auto& entry : fs::directory_iterator(to.parent_path())) {
    EXPECT_EQ(entry.path().filename(), "Tarvo.ini") << "left behind: " << entry.path();
  }
}

// Only a regular source file copied into an empty place seeds; an existing file, a link, a missing
// source or a folder source does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Seeding,
    ::testing::Values(SeedCase{"IntoNothing", SeedCase::File, SeedCase::Nothing, true},
                      SeedCase{"NotOverAFile", SeedCase::File, SeedCase::AFile, false},
                      SeedCase{"NotThroughALink", SeedCase::File, SeedCase::ADanglingLink, false},
                      SeedCase{"NotFromNothing", SeedCase::Missing, SeedCase::Nothing, false},
                      SeedCase{"NotFromAFolder", SeedCase::Folder, SeedCase::Nothing, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What counts as set ----------------------------------------------------

// ---- Two copies of the game at once -----------------------------------------

// Two processes write different keys of the same file as fast as they can;
// each reads its own key back after every write. Without the lock around the
// read, change and replacement, one process's replacement, made from what it
// read before the other's write, undoes the other's key.
TEST_F(IniFileTest, TwoProcessesWritingDifferentKeysLoseNone) {
  // 150 writes per process.
  constexpr int kWrites = 150;
  // Both keys exist before the fork, so each process only ever replaces a value.
  ASSERT_TRUE(WriteIniString("0", "A", "Sound", File()));
  ASSERT_TRUE(WriteIniString("0", "B", "Sound", File()));
  std::vector<pid_t> children;
  for (const char* key : {"A", "B"}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child ends with _exit, skipping atexit handlers and static destructors, and reports
    // through its status: 0 all well, 1 a key read back wrong, 2 a write failed.
    if (child == 0) {
      int lost = 0;
      for (int i = 1; i <= kWrites; ++i) {
        const std::string value = std::to_string(i);
        if (!WriteIniString(value, key, "Sound", File())) ::_exit(2);
        // Read right after its own write: only the other process's replacement, made from a stale
        // copy, could put an older value back.
        if (ReadIniString(key, "Sound", File()) != value) ++lost;
      }
      ::_exit(lost == 0 ? 0 : 1);
    }
    children.push_back(child);
  }
  // The parent waits for both children and checks each status.
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "a process saw its key undone (1) or a write fail (2): " << status;
  }
  // Afterwards each key must hold its last value, 150.
  EXPECT_EQ(ReadIniString("A", "Sound", File()), std::to_string(kWrites));
  EXPECT_EQ(ReadIniString("B", "Sound", File()), std::to_string(kWrites));
}

// Another copy that holds the lock and does not let go: the write gives up
// after a short wait, reports false and changes nothing; once the lock is
// free the next write goes through.
TEST_F(IniFileTest, AWriteThatCannotHaveTheLockGivesUpAndChangesNothing) {
  ASSERT_TRUE(WriteIniString("0", "SE", "Sound", File()));
  const std::string before = ReadBytes(File());
  // The held lock is a flock on the folder itself, opened as a directory; the write's failure
  // while it is held shows that this is the lock the writer needs.
  const int other = ::open(folder_.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  // The write must give up and return rather than wait for ever, which would hang the test.
  EXPECT_FALSE(WriteIniString("1", "SE", "Sound", File()));
  EXPECT_EQ(ReadBytes(File()), before);
  // Giving up leaves no temporary file beside Tarvo.ini.
  EXPECT_EQ(FolderEntries().size(), 1u) << "no temporary file left";
  ::close(other);
  // Closing the descriptor released the flock, so this write succeeds.
  EXPECT_TRUE(WriteIniString("1", "SE", "Sound", File()));
  EXPECT_EQ(ReadIniString("SE", "Sound", File()), "1");
}

// What is not a small regular file reads as missing and is not written:
// opening never waits (a FIFO would wait for a writer for ever).
TEST_F(IniFileTest, WhatIsNotASmallRegularFileReadsAsMissingWithoutBlocking) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  // A FIFO, a link to an endless device, and a file larger than the bound.
  const std::vector<Case> cases = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a file over the bound",
       [](const fs::path& p) {
         // kMaxSettingsFileBytes semicolons after a 15-byte header, so the file is over the bound
         // by those 15 bytes.
         WriteBytes(p, "[Sound]\r\nSE=1\r\n" + std::string(kMaxSettingsFileBytes, ';'));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is made at Tarvo.ini and removed again, so the next case starts with nothing
    // there.
    c.make(File());
    EXPECT_EQ(ReadIniString("SE", "Sound", File()), "ERROR");
    // A write of any key into such a file is refused too.
    EXPECT_FALSE(WriteIniString("1", "BGM", "Sound", File()));
    fs::remove(File());
  }
}

// IsIniSet is true only for the exact text "1"; a leading zero, a trailing space, an empty value
// or the missing-key text "ERROR" are all not set.
TEST(IsIniSetTest, OnlyExactlyOne) {
  EXPECT_TRUE(IsIniSet("1"));
  for (const char* notSet : {"0", "01", "1 ", "true", "", "ERROR", "-1"}) {
    EXPECT_FALSE(IsIniSet(notSet)) << '"' << notSet << '"';
  }
}

}  // namespace
}  // namespace vantrel
