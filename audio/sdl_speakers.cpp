#include "audio/sdl_speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <utility>

namespace vantrel {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// 2048 frames: 46 ms a buffer. Half the wake-ups of SDL_mixer's usual 1024
// for a game that waits most of the time, and an effect still follows its
// click within a frame or three.
constexpr int kBufferFrames = 2048;
// Seven sound files exist; every open one holds a channel.
constexpr int kMixerChannels = 16;

// ALSA's library prints its configuration errors on stderr (no sound card,
// no server behind its default device). The game reports nothing about its
// sound, so they are dropped; SDL loads the same library and so shares the
// handler.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
  if (state_ != State::Open) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_Quit();
}

bool SdlAudioDevice::Open() {
  if (state_ != State::NotTried) return state_ == State::Open;
  state_ = State::Failed;
  // Ctrl+C and SIGTERM end the program as they would without SDL.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vantrel");
  snd_lib_error_set_handler(QuietAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();
    return false;
  }
  Mix_AllocateChannels(kMixerChannels);
  taken_.assign(kMixerChannels, false);
  state_ = State::Open;
  return true;
}

int SdlAudioDevice::TakeChannel() {
  if (state_ != State::Open) return -1;
  for (std::size_t i = 0; i < taken_.size(); ++i) {
    if (!taken_[i]) {
      taken_[i] = true;
      return static_cast<int>(i);
    }
  }
  // More sounds open at once than the game has files: make room.
  const int channel = static_cast<int>(taken_.size());
  Mix_AllocateChannels(channel * 2);
  taken_.resize(static_cast<std::size_t>(channel) * 2, false);
  taken_[static_cast<std::size_t>(channel)] = true;
  return channel;
}

void SdlAudioDevice::ReleaseChannel(int channel) {
  if (channel < 0 || static_cast<std::size_t>(channel) >= taken_.size()) return;
  taken_[static_cast<std::size_t>(channel)] = false;
}

namespace {

// One open file: its decoded chunk, played once on a channel that no other
// open sound uses, so the channel's state is this sound's alone.
class SdlVoice final : public SoundVoice {
 public:
  SdlVoice(SdlAudioDevice& device, SoundCache::Chunk chunk) : device_(device), chunk_(std::move(chunk)) {}

  ~SdlVoice() override {
    if (channel_ < 0) return;
    // Closing stops the sound at once.
    Mix_HaltChannel(channel_);
    device_.ReleaseChannel(channel_);
  }

  SdlVoice(const SdlVoice&) = delete;
  SdlVoice& operator=(const SdlVoice&) = delete;

  void Start() override {
    channel_ = device_.TakeChannel();
    if (channel_ < 0) return;
    if (Mix_PlayChannel(channel_, chunk_.get(), 0) < 0) {
      device_.ReleaseChannel(channel_);
      channel_ = -1;
    }
  }

  State CurrentState() const override {
    if (channel_ < 0) return State::Broken;
    return Mix_Playing(channel_) != 0 ? State::Playing : State::Ended;
  }

 private:
  SdlAudioDevice& device_;
  SoundCache::Chunk chunk_;
  int channel_ = -1;
};

}  // namespace

SdlSpeakers::SdlSpeakers(std::size_t cacheBytes) : cache_(cacheBytes), table_(*this) {}

SdlSpeakers::~SdlSpeakers() {
  table_.SendCommand("close all ");
  cache_.Clear();
}

std::string SdlSpeakers::SendCommand(const std::string& command) {
  std::string reply = table_.SendCommand(command);
  // A sound just closed may be one the cache can now let go of.
  if (command.starts_with("close ")) cache_.Trim();
  return reply;
}

std::unique_ptr<SoundVoice> SdlSpeakers::OpenVoice(const std::string& path) {
  if (!device_.Open()) return nullptr;  // no audio output: every file stays closed
  SoundCache::Chunk chunk = cache_.Get(path);
  if (!chunk) return nullptr;  // missing, unreadable or not a sound: stays closed
  return std::make_unique<SdlVoice>(device_, std::move(chunk));
}

}  // namespace vantrel
