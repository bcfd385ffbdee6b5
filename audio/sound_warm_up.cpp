#include "audio/sound_warm_up.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/match_state.h"
#include "engine/vocabulary.h"

namespace vantrel {

std::vector<std::string> TitleSoundFiles(const std::string& appPath) {
  constexpr std::array<std::string_view, 6> kFiles = {
      snd::Miss, snd::Adjacent, snd::CommandHit, snd::CombatHit, snd::Message, snd::MainBGM,
  };
  std::vector<std::string> files;
  for (std::string_view file : kFiles) files.push_back(ProgramFile(appPath, file));
  return files;
}

std::vector<std::string> ReadAheadSoundFiles(const std::string& appPath) {
  return {ProgramFile(appPath, snd::OmakeBGM)};
}

SoundWarmUp::SoundWarmUp(SdlSpeakers& speakers, std::vector<std::string> decode,
                         std::vector<std::string> readAhead)
    : speakers_(speakers), paths_(std::move(decode)), decodeCount_(paths_.size()) {
  paths_.insert(paths_.end(), readAhead.begin(), readAhead.end());
}

void SoundWarmUp::Restart() {
  CloseFile();
  next_ = 0;
  deviceTried_ = false;
}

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
    if (next_ < decodeCount_) speakers_.Cache().Get(path);
    ++next_;
    if (next_ < paths_.size()) return true;
  }
  std::vector<char>().swap(piece_);
  return false;
}

}  // namespace vantrel
