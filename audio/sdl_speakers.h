// The game's speakers through SDL2_mixer: SDL's audio (its PulseAudio,
// PipeWire or ALSA driver, whichever the desktop has) opened once, every open
// sound file a decoded chunk from the sound cache, played on a mixer channel
// of its own, so the music and any number of different effects sound
// together.
//
// Everything is called from the window thread; the mixing runs on SDL's own
// audio thread. The device opens at the first sound (or earlier, through
// OpenDevice or the warm-up) and closes with this object, which the program
// destroys before its application object. Without any audio output the game
// stays silent: no sound file opens, so none ever reports that it has
// stopped, and nothing is printed.
//
//   SdlSpeakers speakers;
//   SndModule sound(gv.AppPath, speakers);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/sound_cache.h"
#include "audio/sound_devices.h"

namespace vantrel {

// SDL's audio subsystem and the mixer's output, open from Open() until this
// object is destroyed.
class SdlAudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the device on the first call; later calls answer from the first.
  bool Open();
  bool IsOpen() const { return state_ == State::Open; }

  // A channel no open sound holds, or -1 when the device is not open.
  int TakeChannel();
  void ReleaseChannel(int channel);

 private:
  enum class State { NotTried, Open, Failed };
  State state_ = State::NotTried;
  std::vector<bool> taken_;
};

class SdlSpeakers : public SoundBackend, private SoundVoiceFactory {
 public:
  // `cacheBytes`: the sound cache's budget (audio/sound_cache.h).
  explicit SdlSpeakers(std::size_t cacheBytes = kSoundCacheBudgetBytes);
  ~SdlSpeakers() override;

  std::string SendCommand(const std::string& command) override;

  // Opens the audio device now rather than at the first sound.
  bool OpenDevice() { return device_.Open(); }
  SoundCache& Cache() { return cache_; }

 private:
  std::unique_ptr<SoundVoice> OpenVoice(const std::string& path) override;

  // Destroyed in reverse: the open sounds first, then the cache, then the
  // device.
  SdlAudioDevice device_;
  SoundCache cache_;
  SoundDeviceTable table_;
};

}  // namespace vantrel
