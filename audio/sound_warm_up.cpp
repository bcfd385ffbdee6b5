/*
 * Walks one list of paths with a cursor: first the files to decode, then the files only read
 * ahead. The first Step opens the audio device. Each later Step moves one effect a piece closer to
 * decoded in the speakers' cache, or reads one kPieceBytes piece of a music file, then returns.
 * Restart rewinds the cursor and the device attempt.
 */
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
  return {ProgramFile(appPath, snd::MainBGM), ProgramFile(appPath, snd::OmakeBGM)};
}

SoundWarmUp::SoundWarmUp(SdlSpeakers& speakers, std::vector<std::string> decode,
                         std::vector<std::string> readAhead)
    : speakers_(speakers), paths_(std::move(decode)), decodeCount_(paths_.size()) {
  // decodeCount_ marks where the read-only paths begin.
  paths_.insert(paths_.end(), readAhead.begin(), readAhead.end());
}

void SoundWarmUp::Restart() {
  CloseFile();
  next_ = 0;
  deviceTried_ = false;
}

SoundWarmUp::~SoundWarmUp() { CloseFile(); }

void SoundWarmUp::CloseFile() {
  reading_.reset();
  readTo_ = 0;
}

bool SoundWarmUp::Step() {
  if (!deviceTried_) {
    deviceTried_ = true;
    // Without a device the cursor jumps past the end, so this step returns false and no file is
    // touched.
    if (!speakers_.OpenDevice()) next_ = paths_.size();  // silent game: nothing to decode for
    return next_ < paths_.size();
  }
  while (next_ < paths_.size()) {
    const std::string& path = paths_[next_];
    if (next_ < decodeCount_) {
      // Decoded a piece a step: each reads at most one piece of one file.
      if (speakers_.Cache().IsFresh(path)) {
        ++next_;
        continue;
      }
      // While DecodeAhead returns true the cursor stays, so the next step continues the same file.
      if (!speakers_.DecodeAhead(path)) ++next_;
      return true;
    }
    // Only read, so that the system's cache holds it when it is played.
    if (!reading_) {
      reading_ = OpenRegularFile(path);
      if (!reading_ || reading_->size > kMaxSoundFileBytes) {
        CloseFile();
        ++next_;
        continue;
      }
    }
    piece_.resize(kPieceBytes);
    const long long got = ReadAt(reading_->handle, readTo_, piece_.data(), piece_.size());
    // Only a full read continues the file: a 600 KiB file takes two full reads and then a short
    // one that closes it.
    if (got == static_cast<long long>(piece_.size())) {
      readTo_ += piece_.size();
      return true;
    }
    CloseFile();
    ++next_;
    if (next_ < paths_.size()) return true;
  }
  // Releases the piece buffer once every file is done.
  std::vector<char>().swap(piece_);
  return false;
}

}  // namespace vantrel
