#include "audio/sound_warm_up.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/match_state.h"
#include "engine/vocabulary.h"

namespace vantrel {

std::vector<std::string> GameSoundFiles(const std::string& appPath) {
  constexpr std::array<std::string_view, 7> kFiles = {
      snd::Miss, snd::Adjacent, snd::CommandHit, snd::CombatHit, snd::Message, snd::MainBGM, snd::OmakeBGM,
  };
  std::vector<std::string> files;
  for (std::string_view file : kFiles) files.push_back(ProgramFile(appPath, file));
  return files;
}

SoundWarmUp::SoundWarmUp(SdlSpeakers& speakers, std::vector<std::string> paths)
    : speakers_(speakers), paths_(std::move(paths)) {}

SoundWarmUp::~SoundWarmUp() { CloseFile(); }

void SoundWarmUp::CloseFile() {
  if (reading_ != nullptr) std::fclose(reading_);
  reading_ = nullptr;
}

bool SoundWarmUp::Step() {
  if (!deviceTried_) {
    deviceTried_ = true;
    if (!speakers_.OpenDevice()) next_ = paths_.size();  // silent game: nothing to decode for
    return next_ < paths_.size();
  }
  while (next_ < paths_.size()) {
    const std::string& path = paths_[next_];
    if (reading_ == nullptr) {
      const std::optional<FileStamp> stamp = StampOf(path);
      if (speakers_.Cache().IsFresh(path) || !stamp || stamp->size > kMaxSoundFileBytes) {
        ++next_;
        continue;
      }
      reading_ = std::fopen(path.c_str(), "rb");
      if (reading_ == nullptr) {
        ++next_;
        continue;
      }
    }
    // Reading brings the file into the system's cache; the decode below then
    // reads it from memory.
    piece_.resize(kPieceBytes);
    if (std::fread(piece_.data(), 1, piece_.size(), reading_) == piece_.size()) return true;
    CloseFile();
    speakers_.Cache().Get(path);
    ++next_;
    if (next_ < paths_.size()) return true;
  }
  std::vector<char>().swap(piece_);
  return false;
}

}  // namespace vantrel
