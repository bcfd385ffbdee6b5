// The game's speakers on SDL's audio output (its PulseAudio, PipeWire or
// ALSA driver, whichever the desktop has), opened once. Every open sound
// file is a playback (playback.h): an effect decoded in memory from the
// sound cache, a piece of music decoded as it plays; the audio thread adds
// every one that plays into the device's buffer, so the music and any number
// of different effects sound together.
//
// Everything is called from the window thread; the mixing runs on SDL's own
// audio thread. The device opens at the first sound (or earlier, through
// OpenDevice or the warm-up) and closes with this object, which the program
// destroys before its application object. Without any audio output the game
// stays silent: no sound file opens, so none ever reports that it has
// stopped, and nothing is printed.
//
// A sound server that goes away (a desktop restarting PipeWire or
// PulseAudio) is noticed at the next command: everything that was playing
// reports that it has ended, the dead device is closed on a thread of its own
// (SDL waits for two buffers there), and the next sound opened tries the
// device again, at most once a second, until the server is back; so the
// music timer's next restart, or the next effect, is heard once it is.
//
// An effect not yet decoded opens at once and starts once its decoding is
// done: the first piece is decoded when it is opened (a short effect is then
// whole), the rest by StepDecoding(), which the program runs in the window
// thread's idle moments.
//
//   SdlSpeakers speakers;
//   SndModule sound(gv.AppPath, speakers);
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/playback.h"
#include "audio/sound_cache.h"
#include "audio/sound_devices.h"

namespace vantrel {

// SDL's audio subsystem, one output device, and the playbacks it mixes.
class SdlAudioDevice {
 public:
  // How often a device that was lost is tried again, at most.
  static constexpr std::chrono::milliseconds kRetryInterval{1000};

  SdlAudioDevice() = default;
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the device on the first call. A device that was open and was lost
  // is opened again when this is called at least kRetryInterval after the
  // last try; a machine that never had one never tries again.
  bool Open();
  bool IsOpen() const { return state_ == State::Open; }
  // True once the device has been open, even if it is lost now: sounds are
  // then still opened (and report that they ended) so the game tries again.
  bool WasOpen() const { return format_.rate > 0; }
  // The format of the device, as last opened.
  const DeviceFormat& Format() const { return format_; }
  // Each opening of the device is a new generation; a playback started in an
  // older one is no longer mixed.
  int Generation() const { return generation_; }

  // Whether SDL has lost the open device (its server went away); cheap
  // enough for every command. Also finishes a closing done meanwhile.
  bool Lost();
  // Closes a lost device, aside: the window thread goes on at once. Nothing
  // may decode (SDL's converters belong to the audio subsystem being shut)
  // until Open() has succeeded again.
  void CloseLost();

  // Mixes `playback` from now on, until Stop; false when the device is not
  // open. The playback must stay alive until then.
  bool Start(Playback* playback);
  // No longer mixes it, if it was started in this generation.
  void Stop(Playback* playback, int generation);

 private:
  enum class State { NotTried, Open, Unavailable, Closing, Lost };
  bool TryOpen();
  static void Mix(void* device, std::uint8_t* stream, int length);

  State state_ = State::NotTried;
  std::uint32_t id_ = 0;  // SDL's id of the open device
  int generation_ = 0;
  DeviceFormat format_;
  std::uint8_t silence_ = 0;
  std::vector<Playback*> playing_;  // changed only under SDL's lock of the device
  std::chrono::steady_clock::time_point lastTry_{};
  std::thread closer_;
  std::atomic<bool> closed_{false};
};

class SdlSpeakers : public SoundBackend, private SoundVoiceFactory {
 public:
  // `cacheBytes`: the sound cache's budget; `streamAboveBytes`: longer sounds
  // are streamed (audio/sound_cache.h).
  explicit SdlSpeakers(std::size_t cacheBytes = kSoundCacheBudgetBytes,
                       std::size_t streamAboveBytes = kStreamAboveBytes);
  ~SdlSpeakers() override;

  std::string SendCommand(const std::string& command) override;

  // Opens the audio device now rather than at the first sound.
  bool OpenDevice();
  SoundCache& Cache() { return cache_; }

  // Decodes one more piece of a sound that was opened before it was decoded
  // (and starts it once whole); false when none is waiting.
  bool StepDecoding();
  // One piece of decoding `path` ahead of its first play; false once it is
  // decoded (or broken, or streamed, or there is no device to decode for).
  bool DecodeAhead(const std::string& path);
  bool DecodingWaits() const { return !waiting_.empty(); }
  // Called whenever a sound starts waiting for its decoding, so the program
  // can run StepDecoding() in its idle moments.
  void OnDecodingWaits(std::function<void()> wake) { wake_ = std::move(wake); }

 private:
  class Voice;
  std::unique_ptr<SoundVoice> OpenVoice(const std::string& path) override;
  // Notices a lost device: every sound reports its end, every decoding stops,
  // and the device is closed.
  void CheckDevice();

  // Destroyed in reverse: the open sounds first, then the cache, then the
  // device.
  SdlAudioDevice device_;
  SoundCache cache_;
  std::vector<Voice*> waiting_;  // open sounds whose decoding is not done
  std::function<void()> wake_;
  SoundDeviceTable table_;
};

}  // namespace vantrel
