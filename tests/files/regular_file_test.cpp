// Reading a whole file within its bound: every byte of it, whatever its
// size against the first read's; one byte over the bound refused; a file
// that grew since its size was taken read as it is now, still bounded.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/regular_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "vantrel-files-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(root_); }
  fs::path Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
    return root_ / name;
  }

 private:
  fs::path root_;
};

std::string Bytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) bytes[i] = char(i * 131 % 251);
  return bytes;
}

TEST(RegularFile, ReadsEveryByteAndNoMoreThanItsBound) {
  Folder folder;
  struct Case {
    const char* name;
    std::size_t size;
    std::size_t bound;
    bool read;
  };
  const std::vector<Case> cases = {
      {"empty", 0, 100, true},
      {"small", 10, 100, true},
      {"exactly the bound", 100, 100, true},
      {"one byte over the bound", 101, 100, false},
      {"larger than one read", 300'000, 1'000'000, true},
      {"a large file at its bound", 1'000'000, 1'000'000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Bytes(c.size);
    const fs::path file = folder.Write("f", bytes);
    std::string why;
    const std::optional<std::string> got = ReadRegularFile(file, c.bound, &why);
    ASSERT_EQ(got.has_value(), c.read) << why;
    if (got) {
      EXPECT_TRUE(*got == bytes) << "read " << got->size() << " of " << bytes.size() << " bytes";
    }
  }
}

TEST(RegularFile, AFileThatGrewSinceItsSizeWasTakenIsReadWholeWithinItsBound) {
  Folder folder;
  for (const std::size_t now : {std::size_t(70'000), std::size_t(200'000)}) {
    SCOPED_TRACE(now);
    const std::string bytes = Bytes(now);
    const fs::path file = folder.Write("g", bytes);
    std::optional<RegularFile> opened = OpenRegularFile(file);
    ASSERT_TRUE(opened);
    // Its size as it was when a much smaller file was there.
    const std::optional<std::string> got = ReadToEnd(opened->handle, 1'000'000, nullptr, 10);
    ASSERT_TRUE(got);
    EXPECT_TRUE(*got == bytes);
    std::optional<RegularFile> again = OpenRegularFile(file);
    EXPECT_FALSE(ReadToEnd(again->handle, now - 1, nullptr, 10)) << "read past its bound";
  }
}

}  // namespace
}  // namespace vantrel
