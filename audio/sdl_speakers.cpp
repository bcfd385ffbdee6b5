#include "audio/sdl_speakers.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace vantrel {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// 2048 frames: 46 ms a buffer. Half the wake-ups of the usual 1024 for a
// game that waits most of the time, and an effect still follows its click
// within a frame or three.
constexpr int kBufferFrames = 2048;

// ALSA's library prints its configuration errors on stderr (no sound card,
// no server behind its default device). The game reports nothing about its
// sound, so they are dropped; SDL loads the same library and so shares the
// handler.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
  if (closer_.joinable()) closer_.join();
  if (state_ == State::Open) {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (state_ != State::NotTried) SDL_Quit();
}

void SdlAudioDevice::Mix(void* device, std::uint8_t* stream, int length) {
  auto& self = *static_cast<SdlAudioDevice*>(device);
  std::memset(stream, self.silence_, std::size_t(length));
  for (Playback* playback : self.playing_) playback->MixInto(stream, std::size_t(length), self.format_);
}

bool SdlAudioDevice::TryOpen() {
  lastTry_ = std::chrono::steady_clock::now();
  // Ctrl+C and SIGTERM end the program as they would without SDL.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vantrel");
  snd_lib_error_set_handler(QuietAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = Mix;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Sounds are decoded for the device's own rate: SDL need not convert again.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // A device lost later is looked for again through the same driver only:
  // shutting down another that answered instead (ALSA with no card) takes SDL
  // a tenth of a second each time.
  if (const char* driver = SDL_GetCurrentAudioDriver()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
  id_ = id;
  format_ = DeviceFormat{have.freq, have.format, have.channels};
  silence_ = have.silence;
  playing_.clear();
  ++generation_;
  state_ = State::Open;
  SDL_PauseAudioDevice(id_, 0);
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
  return state_ == State::Open && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED;
}

void SdlAudioDevice::CloseLost() {
  // Nothing of this generation is mixed from now on: its voices may then go
  // at any moment.
  SDL_LockAudioDevice(id_);
  playing_.clear();
  SDL_UnlockAudioDevice(id_);
  ++generation_;
  state_ = State::Closing;
  lastTry_ = std::chrono::steady_clock::now();
  closed_ = false;
  // Closing waits for the audio thread to drain two buffers (about 0.1 s):
  // done aside, so the window thread goes on.
  closer_ = std::thread([this, id = id_] {
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    closed_ = true;
  });
}

bool SdlAudioDevice::Start(Playback* playback) {
  if (state_ != State::Open) return false;
  SDL_LockAudioDevice(id_);
  playing_.push_back(playback);
  SDL_UnlockAudioDevice(id_);
  return true;
}

void SdlAudioDevice::Stop(Playback* playback, int generation) {
  if (state_ != State::Open || generation != generation_) return;
  SDL_LockAudioDevice(id_);
  std::erase(playing_, playback);
  SDL_UnlockAudioDevice(id_);
}

// One open file: its playback (once decoded), mixed from its start once it
// is started; a file opened afresh is a new voice.
class SdlSpeakers::Voice final : public SoundVoice {
 public:
  // Without a chunk the voice waits for its decoding, unless the device is
  // away (`away`): then it only reports that it has ended.
  Voice(SdlSpeakers& owner, std::string path, SoundCache::Chunk chunk, bool away = false)
      : owner_(owner), path_(std::move(path)), away_(away) {
    if (chunk) {
      playback_ = std::make_unique<MemoryPlayback>(std::move(chunk));
    } else if (!away_) {
      owner_.waiting_.push_back(this);
    }
  }
  // A long sound, decoded as it plays.
  Voice(SdlSpeakers& owner, std::string path, std::unique_ptr<StreamPlayback> stream)
      : owner_(owner), path_(std::move(path)), stream_(stream.get()), playback_(std::move(stream)) {}

  ~Voice() override {
    auto& waiting = owner_.waiting_;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    // Closing stops the sound at once.
    if (mixed_) owner_.device_.Stop(playback_.get(), generation_);
    // A stream that broke on the way is not opened again until its file
    // changes, as a file broken from its start.
    if (stream_ != nullptr && stream_->Broken()) owner_.cache_.RememberBroken(path_, stream_->Stamp());
  }

  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  const std::string& Path() const { return path_; }

  void Start() override {
    started_ = true;
    if (playback_) Play();
  }

  // The device went away while the decoding was not done.
  void DeviceAway() { away_ = true; }

  // The decoding is done: the sound starts if it was asked to meanwhile.
  void Decoded(SoundCache::Chunk chunk) {
    if (!chunk) {
      broken_ = true;
      return;
    }
    playback_ = std::make_unique<MemoryPlayback>(std::move(chunk));
    if (started_) Play();
  }

  State CurrentState() const override {
    if (broken_ || (playback_ && playback_->Broken())) return State::Broken;
    if (away_) return State::Ended;
    if (!playback_) return State::Playing;  // waiting for its decoding: as good as playing
    // Started while the device was lost, or the device was lost since: it
    // has ended, so the music timer opens it again and tries the device.
    if (!mixed_ || !owner_.device_.IsOpen() || generation_ != owner_.device_.Generation()) return State::Ended;
    return playback_->Ended() ? State::Ended : State::Playing;
  }

 private:
  void Play() {
    generation_ = owner_.device_.Generation();
    mixed_ = owner_.device_.Start(playback_.get());
  }

  SdlSpeakers& owner_;
  std::string path_;
  StreamPlayback* stream_ = nullptr;  // the playback, when it is a stream
  std::unique_ptr<Playback> playback_;
  bool away_ = false;
  bool started_ = false;
  bool broken_ = false;
  bool mixed_ = false;
  int generation_ = 0;
};

SdlSpeakers::SdlSpeakers(std::size_t cacheBytes, std::size_t streamAboveBytes)
    : cache_(cacheBytes, streamAboveBytes), table_(*this) {}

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
  SoundCache::Prepared prepared = cache_.Prepare(path);
  if (prepared.state == SoundCache::State::Broken) return nullptr;  // missing, unreadable or not a sound
  if (prepared.state == SoundCache::State::Stream) {
    auto stream = std::make_unique<StreamPlayback>(std::move(prepared.stream));
    if (!stream->Begin()) {
      cache_.RememberBroken(path, stream->Stamp());
      return nullptr;
    }
    return std::make_unique<Voice>(*this, path, std::move(stream));
  }
  auto voice = std::make_unique<Voice>(*this, path, prepared.chunk);
  if (prepared.state == SoundCache::State::Decoding && wake_) wake_();
  return voice;
}

bool SdlSpeakers::StepDecoding() {
  CheckDevice();
  if (waiting_.empty() || !device_.IsOpen()) return false;
  Voice* voice = waiting_.front();
  SoundCache::Prepared prepared = cache_.Prepare(voice->Path());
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
