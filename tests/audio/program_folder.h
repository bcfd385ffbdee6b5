// A program folder of a test's own, with its snd/ folder, removed at the end;
// sounds written into it by name.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/match_state.h"
#include "test_wav.h"

namespace vantrel::test {

class ProgramFolder {
 public:
  ProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-sound-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "snd");
  }
  ~ProgramFolder() { std::filesystem::remove_all(root_); }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  std::string AppPath() const { return root_.string(); }
  std::string File(std::string_view relative) const { return ProgramFile(AppPath(), relative); }
  void Write(std::string_view relative, std::string_view bytes) const { WriteBytes(File(relative), bytes); }
  // A plain 500 Hz tone of that length.
  void Tone(std::string_view relative, double seconds, const WavLayout& layout = {}) const {
    Write(relative, ToneWav({{seconds, 500, 0.4}}, layout));
  }

 private:
  std::filesystem::path root_;
};

}  // namespace vantrel::test
