// Reading the game's sound files ahead of the moments that play them, in
// small pieces the window thread can run between two events: first the audio
// device is opened, then each effect is read from disk and decoded into the
// sound cache a piece at a time (sound_decoding.h), and the music, which is
// decoded as it plays (too long to keep decoded), is read into the system's
// file cache. After the last step a battle's effects open from memory and
// its music's first pieces come from the file cache.
//
// The program runs the steps in the idle moments after the title's first
// frame; nothing here has a thread or a timer of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "audio/sdl_speakers.h"
#include "files/regular_file.h"

namespace vantrel {

// What the title leads to: the battle's effects and music, decoded ahead
// (but for a sound too long to keep, which is streamed).
std::vector<std::string> TitleSoundFiles(const std::string& appPath);
// The two pieces of music: only read into the system's file cache ahead.
std::vector<std::string> ReadAheadSoundFiles(const std::string& appPath);

class SoundWarmUp {
 public:
  // How much one step reads from disk at most.
  static constexpr std::size_t kPieceBytes = SoundDecoding::kPieceInputBytes;

  // `decode` ends up in the sound cache; `readAhead` is only read.
  SoundWarmUp(SdlSpeakers& speakers, std::vector<std::string> decode,
              std::vector<std::string> readAhead = {});
  ~SoundWarmUp();
  SoundWarmUp(const SoundWarmUp&) = delete;
  SoundWarmUp& operator=(const SoundWarmUp&) = delete;

  // Does one piece of the work; false once there is nothing left to do (all
  // files cached, or no audio device to decode for).
  bool Step();
  // Starts over: files still cached and unchanged are passed over at once.
  void Restart();

 private:
  void CloseFile();

  SdlSpeakers& speakers_;
  std::vector<std::string> paths_;  // the files to decode, then those only read
  std::size_t decodeCount_ = 0;
  std::size_t next_ = 0;
  bool deviceTried_ = false;
  std::optional<RegularFile> reading_;  // a file only read ahead
  std::uint64_t readTo_ = 0;
  std::vector<char> piece_;  // one piece of the file being read
};

}  // namespace vantrel
