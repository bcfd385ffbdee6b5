#include "audio/sdl_speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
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
// SDL numbers the devices opened with SDL_OpenAudioDevice from 2; the mixer's
// is the only one this program opens.
constexpr int kFirstDeviceId = 2, kLastDeviceId = 64;

// ALSA's library prints its configuration errors on stderr (no sound card,
// no server behind its default device). The game reports nothing about its
// sound, so they are dropped; SDL loads the same library and so shares the
// handler.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
  if (closer_.joinable()) closer_.join();
  if (state_ == State::Open) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (state_ != State::NotTried) SDL_Quit();
}

bool SdlAudioDevice::TryOpen() {
  lastTry_ = std::chrono::steady_clock::now();
  // Ctrl+C and SIGTERM end the program as they would without SDL.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vantrel");
  snd_lib_error_set_handler(QuietAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMixerChannels);
  taken_.assign(kMixerChannels, false);
  // A device lost later is looked for again through the same driver only:
  // shutting down another that answered instead (ALSA with no card) takes SDL
  // a tenth of a second each time.
  if (const char* driver = SDL_GetCurrentAudioDriver()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
  // The mixer plays from the moment it opens; its device is the one playing.
  deviceId_ = 0;
  for (int id = kFirstDeviceId; id <= kLastDeviceId && deviceId_ == 0; ++id)
    if (SDL_GetAudioDeviceStatus(SDL_AudioDeviceID(id)) == SDL_AUDIO_PLAYING) deviceId_ = id;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  format_ = DeviceFormat{rate, format, channels};
  ++generation_;
  state_ = State::Open;
  return true;
}

bool SdlAudioDevice::Open() {
  switch (state_) {
    case State::Open:
      return true;
    case State::Unavailable:
      return false;
    case State::NotTried:
      if (TryOpen()) return true;
      state_ = State::Unavailable;
      return false;
    case State::Closing:
      if (!closed_) return false;
      closer_.join();
      state_ = State::Lost;
      [[fallthrough]];
    case State::Lost:
      if (std::chrono::steady_clock::now() - lastTry_ < kRetryInterval) return false;
      return TryOpen();
  }
  return false;
}

bool SdlAudioDevice::Lost() {
  if (state_ == State::Closing && closed_) {
    closer_.join();
    state_ = State::Lost;
  }
  // A device SDL has lost stops playing for good (its callback keeps running,
  // into nowhere).
  return state_ == State::Open && deviceId_ != 0 &&
         SDL_GetAudioDeviceStatus(SDL_AudioDeviceID(deviceId_)) == SDL_AUDIO_STOPPED;
}

void SdlAudioDevice::CloseLost() {
  // Nothing the mixer plays any more refers to a chunk: voices of this
  // generation then let go of theirs without touching the mixer.
  Mix_HaltChannel(-1);
  ++generation_;
  taken_.clear();
  state_ = State::Closing;
  lastTry_ = std::chrono::steady_clock::now();
  closed_ = false;
  // Closing waits for the audio thread to drain two buffers (about 0.1 s):
  // done aside, so the window thread goes on.
  closer_ = std::thread([this] {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    closed_ = true;
  });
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

void SdlAudioDevice::ReleaseChannel(int channel, int generation) {
  if (generation != generation_ || channel < 0 || static_cast<std::size_t>(channel) >= taken_.size()) return;
  taken_[static_cast<std::size_t>(channel)] = false;
}

// One open file: its decoded chunk (once decoded), played once on a channel
// that no other open sound uses, so the channel's state is this sound's alone.
class SdlSpeakers::Voice final : public SoundVoice {
 public:
  // Without a chunk the voice waits for its decoding, unless the device is
  // away (`away`): then it only reports that it has ended.
  Voice(SdlSpeakers& owner, std::string path, SoundCache::Chunk chunk, bool away = false)
      : owner_(owner), path_(std::move(path)), chunk_(std::move(chunk)), away_(away) {
    if (!chunk_ && !away_) owner_.waiting_.push_back(this);
  }

  ~Voice() override {
    auto& waiting = owner_.waiting_;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    if (channel_ < 0 || !IsCurrent()) return;
    // Closing stops the sound at once.
    Mix_HaltChannel(channel_);
    owner_.device_.ReleaseChannel(channel_, generation_);
  }

  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  const std::string& Path() const { return path_; }

  void Start() override {
    started_ = true;
    if (chunk_) Play();
  }

  // The device went away while the decoding was not done.
  void DeviceAway() { away_ = true; }

  // The decoding is done: the sound starts if it was asked to meanwhile.
  void Decoded(SoundCache::Chunk chunk) {
    if (!chunk) {
      broken_ = true;
      return;
    }
    chunk_ = std::move(chunk);
    if (started_) Play();
  }

  State CurrentState() const override {
    if (broken_) return State::Broken;
    if (away_) return State::Ended;
    if (!chunk_) return State::Playing;  // waiting for its decoding: as good as playing
    // Started while the device was lost, or the device was lost since: it
    // has ended, so the music timer opens it again and tries the device.
    if (channel_ < 0 || !IsCurrent()) return State::Ended;
    return Mix_Playing(channel_) != 0 ? State::Playing : State::Ended;
  }

 private:
  bool IsCurrent() const { return owner_.device_.IsOpen() && generation_ == owner_.device_.Generation(); }

  void Play() {
    channel_ = owner_.device_.TakeChannel();
    generation_ = owner_.device_.Generation();
    if (channel_ < 0) return;
    if (Mix_PlayChannel(channel_, chunk_.get(), 0) < 0) {
      owner_.device_.ReleaseChannel(channel_, generation_);
      channel_ = -1;
      broken_ = true;
    }
  }

  SdlSpeakers& owner_;
  std::string path_;
  SoundCache::Chunk chunk_;
  bool away_ = false;
  bool started_ = false;
  bool broken_ = false;
  int channel_ = -1;
  int generation_ = 0;
};

SdlSpeakers::SdlSpeakers(std::size_t cacheBytes) : cache_(cacheBytes), table_(*this) {}

SdlSpeakers::~SdlSpeakers() {
  table_.SendCommand("close all ");
  cache_.Clear();
}

void SdlSpeakers::CheckDevice() {
  if (!device_.Lost()) return;
  for (Voice* voice : waiting_) voice->DeviceAway();
  waiting_.clear();
  cache_.StopDecoding();
  device_.CloseLost();
}

bool SdlSpeakers::OpenDevice() {
  CheckDevice();
  const bool open = device_.Open();
  if (open) cache_.SetFormat(device_.Format());
  return open;
}

std::string SdlSpeakers::SendCommand(const std::string& command) {
  CheckDevice();
  std::string reply = table_.SendCommand(command);
  // A sound just closed may be one the cache can now let go of.
  if (command.starts_with("close ")) cache_.Trim();
  return reply;
}

std::unique_ptr<SoundVoice> SdlSpeakers::OpenVoice(const std::string& path) {
  const bool open = OpenDevice();
  // No audio output at all: every file stays closed.
  if (!open && !device_.WasOpen()) return nullptr;
  if (!open) {
    // A device that was lost, not back yet: the sound opens and reports that
    // it has ended, so that its next play tries the device again.
    return std::make_unique<Voice>(*this, path, nullptr, true);
  }
  const SoundCache::Prepared prepared = cache_.Prepare(path);
  if (prepared.state == SoundCache::State::Broken) return nullptr;  // missing, unreadable or not a sound
  auto voice = std::make_unique<Voice>(*this, path, prepared.chunk);
  if (prepared.state == SoundCache::State::Decoding && wake_) wake_();
  return voice;
}

bool SdlSpeakers::StepDecoding() {
  CheckDevice();
  if (waiting_.empty() || !device_.IsOpen()) return false;
  Voice* voice = waiting_.front();
  const SoundCache::Prepared prepared = cache_.Prepare(voice->Path());
  if (prepared.state != SoundCache::State::Decoding) {
    waiting_.erase(waiting_.begin());
    voice->Decoded(prepared.chunk);
  }
  return !waiting_.empty();
}

bool SdlSpeakers::DecodeAhead(const std::string& path) {
  if (!OpenDevice()) return false;
  return cache_.Prepare(path).state == SoundCache::State::Decoding;
}

}  // namespace vantrel
