// Reading the game's sound files ahead of the moments that play them, in
// small pieces the window thread can run between two events: first the audio
// device is opened, then each file is read from disk a piece at a time (a
// cold disk is the slow part) and, once whole, decoded into the sound cache.
// After the last step a battle's music, its effects and every restart of the
// music open from memory.
//
// The program runs the steps in the idle moments after the title's first
// frame; nothing here has a thread or a timer of its own.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/sdl_speakers.h"

namespace vantrel {

// Every sound file of the game, in the order the warm-up reads them: the
// effects and the battle music first, the gallery's music last.
std::vector<std::string> GameSoundFiles(const std::string& appPath);

class SoundWarmUp {
 public:
  // How much one step reads from disk at most.
  static constexpr std::size_t kPieceBytes = 256 * 1024;

  SoundWarmUp(SdlSpeakers& speakers, std::vector<std::string> paths);
  ~SoundWarmUp();
  SoundWarmUp(const SoundWarmUp&) = delete;
  SoundWarmUp& operator=(const SoundWarmUp&) = delete;

  // Does one piece of the work; false once there is nothing left to do (all
  // files cached, or no audio device to decode for).
  bool Step();

 private:
  void CloseFile();

  SdlSpeakers& speakers_;
  std::vector<std::string> paths_;
  std::size_t next_ = 0;
  bool deviceTried_ = false;
  std::FILE* reading_ = nullptr;
  std::vector<char> piece_;  // one piece of the file being read
};

}  // namespace vantrel
