// The SDL speakers without a sound server (SDL's dummy output, which plays
// in real time into nowhere): which files decode, the cache of decoded sounds
// (a sound opened again reads nothing, a changed file is read afresh, the
// memory bound), long sounds streamed rather than kept (compressed music
// among them, within the same bounds, a broken one found and remembered) and
// the warm-up that reads the game's files ahead.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio/playback.h"
#include "audio/sdl_speakers.h"
#include "audio/snd_module.h"
#include "audio/sound_cache.h"
#include "audio/sound_warm_up.h"
#include "engine/match_state.h"
#include "engine/sound_rules.h"
#include "engine/vocabulary.h"
#include "program_folder.h"
#include "test_wav.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using test::Encoding;
using test::WavLayout;

// The device's format: 44.1 kHz, 16-bit stereo.
constexpr double kBytesPerSecond = 44100.0 * 4;

using Folder = test::ProgramFolder;

struct NoSwitches : Switches {
  bool CheckSE() const override { return false; }
  bool CheckBGM() const override { return false; }
  bool LowSpecMode() const override { return false; }
};

class SdlSpeakersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(speakers_.OpenDevice()) << "SDL's dummy audio output did not open";
  }
  SoundCache& Cache() { return speakers_.Cache(); }

  Folder folder_;
  SdlSpeakers speakers_;
  SndModule sound_{folder_.AppPath(), speakers_};
};

struct LayoutCase {
  const char* name;
  WavLayout layout;
};

WavLayout WithChunkBeforeData() {
  WavLayout layout;
  // A LIST chunk of 5 bytes, padded to 6.
  layout.chunkBeforeData = std::string("LIST\x05\x00\x00\x00" "abcde" "\x00", 14);
  return layout;
}

TEST_F(SdlSpeakersTest, EveryLayoutOfTheGameSoundsDecodesToItsFullLength) {
  const std::vector<LayoutCase> cases = {
      {"8-bit mono 22050", test::Layout(Encoding::Pcm8, 1, 22050)},
      {"16-bit stereo 44100", test::Layout(Encoding::Pcm16, 2, 44100)},
      {"24-bit stereo 48000", test::Layout(Encoding::Pcm24, 2, 48000)},
      {"32-bit mono 22050", test::Layout(Encoding::Pcm32, 1, 22050)},
      {"float mono 44100", test::Layout(Encoding::Float32, 1, 44100)},
      {"extensible 16-bit stereo 48000", test::Layout(Encoding::Pcm16, 2, 48000, true)},
      {"extensible float stereo 44100", test::Layout(Encoding::Float32, 2, 44100, true)},
      {"another chunk before the samples", WithChunkBeforeData()},
  };
  for (const LayoutCase& c : cases) {
    folder_.Tone(snd::Miss, 0.5, c.layout);
    const SoundCache::Chunk chunk = Cache().Get(folder_.File(snd::Miss));
    ASSERT_NE(chunk, nullptr) << c.name;
    EXPECT_NEAR(static_cast<double>(chunk->bytes), 0.5 * kBytesPerSecond, 0.01 * kBytesPerSecond) << c.name;
  }
}

TEST_F(SdlSpeakersTest, ADataChunkCutShortPlaysWhatItHolds) {
  WavLayout layout;
  layout.declaredData = 10'000'000;
  folder_.Write(snd::Miss, test::WavFile(layout, test::ToneSamples({{0.2, 500, 0.4}}, layout)));
  const SoundCache::Chunk chunk = Cache().Get(folder_.File(snd::Miss));
  ASSERT_NE(chunk, nullptr);
  EXPECT_NEAR(static_cast<double>(chunk->bytes), 0.2 * kBytesPerSecond, 0.01 * kBytesPerSecond);
}

TEST_F(SdlSpeakersTest, WhatIsNotASoundStaysClosed) {
  const std::string good = test::ToneWav({{0.1, 500, 0.5}});
  auto withByte = [&](std::size_t at, char value) {
    std::string file = good;
    file[at] = value;
    return file;
  };
  struct Case {
    const char* name;
    std::string file;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"text", "this is not a sound at all"},
      {"only the RIFF header", good.substr(0, 12)},
      {"not RIFF", withByte(0, 'X')},
      {"not WAVE", withByte(8, 'X')},
      {"no data chunk", good.substr(0, 36)},
      {"12-bit samples", withByte(34, '\x0C')},
      {"no channels", withByte(22, '\x00')},
      {"random bytes after a RIFF header",
       std::string("RIFF\xff\xff\xff\x7fWAVE", 12) + std::string(64, '\xAB')},
  };
  const std::string effect = folder_.File(snd::Miss);
  for (const Case& c : cases) {
    folder_.Write(snd::Miss, c.file);
    fs::last_write_time(effect, fs::last_write_time(effect) + std::chrono::seconds(1));
    PlayEffect(sound_, NoSwitches{}, effect);
    EXPECT_EQ(sound_.GetSndMode(effect), "") << c.name;
  }
  EXPECT_EQ(sound_.GetSndMode(folder_.File(snd::MainBGM)), "") << "a missing file";
}

// Made by sox, when it is installed (it renders the game's own sounds).
bool Sox(const std::string& arguments) {
  return std::system(("sox " + arguments + " 2>/dev/null").c_str()) == 0;
}

// Files that are not what the name says, or that would decode into more than
// ten minutes of sound, or are not files: never decoded, never played, and
// nothing of them is read beyond their headers.
TEST_F(SdlSpeakersTest, HostileSoundFilesStayClosedWithoutBeingDecoded) {
  struct Case {
    const char* name;
    std::function<bool(const std::string& path)> make;  // false: cannot be made here
  };
  const auto wav = [](Encoding encoding, int channels, int rate, double seconds) {
    const WavLayout layout = test::Layout(encoding, channels, rate);
    const auto frames = static_cast<std::size_t>(seconds * rate);
    return test::WavFile(layout, std::string(frames * std::size_t(channels * test::BitsPerSample(encoding) / 8), '\x10'));
  };
  const std::vector<Case> cases = {
      {"an Ogg Vorbis stream under a .wav name",
       [](const std::string& p) { return Sox("-n -r 44100 -c 2 -t ogg " + p + " synth 1 sine 500"); }},
      {"601 s at 8 kHz, 8-bit mono (4.8 MB that would decode to 106 MB)",
       [&](const std::string& p) { test::WriteBytes(p, wav(Encoding::Pcm8, 1, 8000, 601)); return true; }},
      {"a header over 300 MB, the rest of the file sparse",
       [&](const std::string& p) {
         WavLayout layout;
         layout.declaredData = 300'000'000;
         test::WriteBytes(p, test::WavFile(layout, std::string(4, '\0')));
         fs::resize_file(p, 300'000'100);
         return true;
       }},
      {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); return true; }},
      {"a folder", [](const std::string& p) { return fs::create_directory(p); }},
  };
  const std::string effect = folder_.File(snd::Miss);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(effect);
    if (!c.make(effect)) {
      ADD_FAILURE() << "could not be made (is sox installed?)";
      continue;
    }
    PlayEffect(sound_, NoSwitches{}, effect);
    EXPECT_EQ(sound_.GetSndMode(effect), "");
    EXPECT_EQ(Cache().HeldBytes(), 0u) << "something of it was decoded";
  }
}

// A sound is decoded a piece at a time: each step reads at most
// kPieceInputBytes of the file and gives at most about kPieceOutputBytes of
// sound, so the window thread is never held for the whole of it. (A cache
// that keeps long sounds, so that the pieces are many.)
TEST_F(SdlSpeakersTest, ALongSoundIsDecodedAPieceAtATime) {
  struct Case {
    const char* name;
    WavLayout layout;
    double seconds;
  };
  const std::vector<Case> cases = {
      {"CD quality", test::Layout(Encoding::Pcm16, 2, 44100), 20},
      {"8 kHz, 8-bit mono: small file, large sound", test::Layout(Encoding::Pcm8, 1, 8000), 30},
  };
  SoundCache cache(kSoundCacheBudgetBytes, 64u << 20);
  cache.SetFormat(Cache().Format());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder_.Tone(snd::MainBGM, c.seconds, c.layout);
    const std::string music = folder_.File(snd::MainBGM);
    const double decoded = c.seconds * kBytesPerSecond;
    const double read = static_cast<double>(fs::file_size(music));
    int steps = 1;
    SoundCache::Prepared prepared;
    while ((prepared = cache.Prepare(music)).state == SoundCache::State::Decoding) ++steps;
    ASSERT_EQ(prepared.state, SoundCache::State::Ready);
    EXPECT_NEAR(static_cast<double>(prepared.chunk->bytes), decoded, 0.01 * kBytesPerSecond);
    EXPECT_GE(steps, static_cast<int>(read / SoundDecoding::kPieceInputBytes)) << "more than a piece read at once";
    EXPECT_GE(steps, static_cast<int>(decoded / (SoundDecoding::kPieceOutputBytes + 65536)))
        << "more than a piece decoded at once";
    cache.Clear();
  }
}

// The whole file decoded by SDL in one go, converted as the device wants it.
std::vector<std::int16_t> WholeDecode(const std::string& file, const DeviceFormat& device) {
  SDL_AudioSpec decoded{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &decoded, &samples, &length) == nullptr) return {};
  SDL_AudioStream* stream = SDL_NewAudioStream(decoded.format, decoded.channels, decoded.freq, device.sampleFormat,
                                               Uint8(device.channels), device.rate);
  SDL_AudioStreamPut(stream, samples, int(length));
  // The converter's last frames come out behind a little silence, cut off.
  const int frameBytes = decoded.channels * int(SDL_AUDIO_BITSIZE(decoded.format)) / 8;
  const std::vector<Uint8> silence(std::size_t(decoded.freq / 10 * frameBytes), 0);
  SDL_AudioStreamPut(stream, silence.data(), int(silence.size()));
  SDL_AudioStreamFlush(stream);
  const std::uint64_t frames = (std::uint64_t(length / Uint32(frameBytes)) * std::uint64_t(device.rate) +
                                std::uint64_t(decoded.freq) - 1) / std::uint64_t(decoded.freq);
  std::vector<std::int16_t> out(std::size_t(SDL_AudioStreamAvailable(stream)) / 2);
  out.resize(SDL_AudioStreamGet(stream, out.data(), int(out.size() * 2)) / 2);
  out.resize(std::min<std::size_t>(out.size(), frames * std::size_t(device.channels)));
  SDL_FreeAudioStream(stream);
  SDL_FreeWAV(samples);
  return out;
}

// The file played as a stream, buffer after buffer as the audio thread asks
// for them, until it reports its end; false when it broke on the way.
bool Streamed(const std::string& file, const DeviceFormat& device, std::vector<std::int16_t>& out) {
  StreamPlayback stream(std::make_unique<WavePieces>(file, device));
  if (!stream.Begin()) return false;
  std::vector<std::uint8_t> buffer(2048 * std::size_t(device.FrameBytes()));
  for (int guard = 0; !stream.Ended() && guard < 100'000; ++guard) {
    std::fill(buffer.begin(), buffer.end(), 0);
    stream.MixInto(buffer.data(), buffer.size(), device);
    const auto* samples = reinterpret_cast<const std::int16_t*>(buffer.data());
    out.insert(out.end(), samples, samples + buffer.size() / 2);
  }
  return stream.Ended() && !stream.Broken();
}

std::vector<std::int16_t> SamplesOf(const DecodedSound& sound) {
  const auto* samples = reinterpret_cast<const std::int16_t*>(sound.samples);
  return {samples, samples + sound.bytes / 2};
}

// The steepest step from one sample to the next of the same channel, and the
// peak, up to the last 1000 samples.
std::pair<int, int> Steepest(const std::vector<std::int16_t>& samples) {
  int most = 0, peak = 0;
  for (std::size_t i = 2; i + 1000 < samples.size(); ++i) {
    most = std::max(most, std::abs(samples[i] - samples[i - 2]));
    peak = std::max(peak, std::abs(int(samples[i])));
  }
  return {most, peak};
}

// Every encoding SDL's WAVE reader knows decodes a piece at a time, and
// streams buffer by buffer, to what SDL gives for the whole file at once; a
// compressed file among them, the game's music as it ships.
TEST_F(SdlSpeakersTest, EveryWaveEncodingDecodesInPiecesAndStreamsAsWhole) {
  struct Case {
    const char* name;
    const char* options;  // for sox
    bool sameRate;        // 22050 Hz: each frame becomes exactly two
  };
  const std::vector<Case> cases = {{"IMA ADPCM", "-e ima-adpcm", true},
                                   {"Microsoft ADPCM", "-e ms-adpcm", true},
                                   {"A-law", "-e a-law", true},
                                   {"mu-law", "-e u-law", true},
                                   {"24-bit at 48 kHz", "-b 24 -r 48000", false}};
  SoundCache cache(kSoundCacheBudgetBytes, 64u << 20);  // keeps them whole, long as they are
  const DeviceFormat device = Cache().Format();
  cache.SetFormat(device);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = folder_.File(snd::MainBGM);
    fs::remove(file);
    ASSERT_TRUE(Sox("-n -c 2 -r 22050 " + std::string(c.options) + " -t wav " + file + " synth 30 sine 440 vol 0.5"))
        << "is sox installed?";
    const std::vector<std::int16_t> whole = WholeDecode(file, device);
    ASSERT_FALSE(whole.empty()) << SDL_GetError();
    const SoundCache::Chunk chunk = cache.Get(file);
    ASSERT_NE(chunk, nullptr);
    const std::vector<std::int16_t> pieces = SamplesOf(*chunk);
    std::vector<std::int16_t> streamed;
    ASSERT_TRUE(Streamed(file, device, streamed));
    // Streamed, the sound is followed by at most one buffer's silence.
    ASSERT_GE(streamed.size(), pieces.size());
    EXPECT_LT(streamed.size() - pieces.size(), 2048u * 2);
    EXPECT_TRUE(std::all_of(streamed.begin() + long(pieces.size()), streamed.end(), [](int v) { return v == 0; }));
    streamed.resize(pieces.size());

    // The same sound, and the pieces join without a break: a pure tone
    // never steps from one sample to the next by more than it does decoded
    // whole.
    const auto [wholeStep, wholePeak] = Steepest(whole);
    for (const std::vector<std::int16_t>* decoded : std::array<const std::vector<std::int16_t>*, 2>{&pieces, &streamed}) {
      SCOPED_TRACE(decoded == &pieces ? "in pieces" : "streamed");
      EXPECT_NEAR(static_cast<double>(decoded->size() * 2), static_cast<double>(whole.size() * 2),
                  0.005 * kBytesPerSecond);
      const auto [step, peak] = Steepest(*decoded);
      // Resampling, SDL's converter drops a fraction of a frame at each
      // piece it is given; the stream's pieces are smaller than the others.
      const int slack = decoded == &streamed && !c.sameRate ? 4 : 10;
      EXPECT_LE(step, wholeStep + wholeStep / slack + 2);
      EXPECT_NEAR(peak, wholePeak, wholePeak / 50 + 2);
    }
    // Without resampling, the stream is the decode in pieces to the
    // converter's rounding (its pieces are smaller).
    if (c.sameRate) {
      int differ = 0;
      for (std::size_t i = 0; i < pieces.size(); ++i) differ = std::max(differ, std::abs(pieces[i] - streamed[i]));
      EXPECT_LE(differ, 2) << "the stream is not the same sound";
    }
    cache.Clear();
  }
}

// A long sound, the game's music among them, is played as it is decoded:
// nothing of it is kept, two of them sound at once, and each reports its end
// so that the music timer starts it again, from the file.
TEST(StreamedSounds, LongSoundsAreStreamedNeverKeptAndLoop) {
  Folder folder;
  // Streamed above 100 KB: the half-second tones here (88 KB decoded) are
  // kept, the one-second ones (176 KB) streamed.
  SdlSpeakers speakers(kSoundCacheBudgetBytes, 100'000);
  SndModule sound(folder.AppPath(), speakers);
  ASSERT_TRUE(speakers.OpenDevice());
  folder.Tone(snd::MainBGM, 1.0);
  folder.Tone(snd::OmakeBGM, 1.0);
  folder.Tone(snd::Miss, 0.5);
  const std::string battle = folder.File(snd::MainBGM);
  const std::string gallery = folder.File(snd::OmakeBGM);
  const std::string effect = folder.File(snd::Miss);
  sound.PlaySnd(battle);
  sound.PlaySnd(gallery);
  PlayEffect(sound, NoSwitches{}, effect);
  EXPECT_FALSE(speakers.DecodingWaits()) << "a streamed sound waits for nothing";
  EXPECT_EQ(sound.GetSndMode(battle), "PLAYING");
  EXPECT_EQ(sound.GetSndMode(gallery), "PLAYING");
  EXPECT_NEAR(static_cast<double>(speakers.Cache().HeldBytes()), 0.5 * kBytesPerSecond, 0.01 * kBytesPerSecond)
      << "only the effect is kept";

  // Each piece of music reports its end, and the timer's restart opens the
  // file again and plays it from its start.
  const int reads = speakers.Cache().Reads();
  for (int pass = 0; pass < 2; ++pass) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (sound.GetSndMode(battle) != "STOPPED" && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(sound.GetSndMode(battle), "STOPPED") << "pass " << pass;
    MusicLoopTick(sound, battle);
    EXPECT_EQ(sound.GetSndMode(battle), "PLAYING") << "pass " << pass;
  }
  EXPECT_EQ(speakers.Cache().Reads(), reads + 2) << "each restart reads the file afresh";
  EXPECT_NEAR(static_cast<double>(speakers.Cache().HeldBytes()), 0.5 * kBytesPerSecond, 0.01 * kBytesPerSecond);
  // The game's budget holds its five effects, each well under a second.
  EXPECT_GT(kSoundCacheBudgetBytes, static_cast<std::size_t>(5 * 2.0 * kBytesPerSecond));
  EXPECT_LT(kStreamAboveBytes, static_cast<std::size_t>(60.0 * kBytesPerSecond)) << "the music would be kept";
}

// Compressed music is held to the same bounds as any sound: a header that
// claims more than ten minutes is refused before anything is decoded, and a
// file whose samples are broken is found, played no further, reported
// broken (so the music timer never starts it again) and not opened again
// until it changes.
TEST(StreamedSounds, CompressedMusicWithinBoundsAndBrokenMusicFound) {
  Folder folder;
  SdlSpeakers speakers(kSoundCacheBudgetBytes, 100'000);
  SndModule sound(folder.AppPath(), speakers);
  ASSERT_TRUE(speakers.OpenDevice());
  const std::string music = folder.File(snd::MainBGM);
  const auto adpcm = [&](double seconds) {
    fs::remove(music);
    return Sox("-n -c 2 -r 44100 -e ms-adpcm -t wav " + music + " synth " + std::to_string(seconds) + " sine 440");
  };
  // The first block of samples after the headers, and the size of a block.
  const auto blocks = [&] {
    std::vector<char> bytes(4096);
    std::FILE* f = std::fopen(music.c_str(), "rb");
    const std::size_t got = f ? std::fread(bytes.data(), 1, bytes.size(), f) : 0;
    if (f) std::fclose(f);
    const std::string head(bytes.data(), got);
    const auto data = head.find("data");
    const auto block = std::uint8_t(head[32]) | std::uint8_t(head[33]) << 8;
    return std::pair<std::size_t, std::size_t>(data + 8, std::size_t(block));
  };
  const auto spoil = [&](std::size_t at) {  // a coefficient index no block may have
    std::FILE* f = std::fopen(music.c_str(), "r+b");
    std::fseek(f, long(at), SEEK_SET);
    std::fputc(0x7F, f);
    std::fclose(f);
    fs::last_write_time(music, fs::last_write_time(music) + std::chrono::seconds(1));
  };

  // Whole and sound: it plays, streamed.
  ASSERT_TRUE(adpcm(1.0)) << "is sox installed?";
  sound.PlaySnd(music);
  EXPECT_EQ(sound.GetSndMode(music), "PLAYING");
  EXPECT_EQ(speakers.Cache().HeldBytes(), 0u);
  sound.CloseSnd(music);

  // Eleven minutes claimed (a sparse file of zero blocks): never opened.
  ASSERT_TRUE(adpcm(1.0));
  {
    const auto [data, block] = blocks();
    const std::uint64_t size = 660ull * 44100 / (block - 12) * block;
    std::FILE* f = std::fopen(music.c_str(), "r+b");
    std::fseek(f, long(data - 4), SEEK_SET);
    for (int i = 0; i < 4; ++i) std::fputc(int((size >> (8 * i)) & 0xFF), f);
    std::fclose(f);
    fs::resize_file(music, data + size);
  }
  sound.PlaySnd(music);
  EXPECT_EQ(sound.GetSndMode(music), "") << "eleven minutes of music were opened";
  sound.CloseSnd(music);

  // Broken from its first block: stays closed.
  ASSERT_TRUE(adpcm(1.0));
  spoil(blocks().first);
  sound.PlaySnd(music);
  EXPECT_EQ(sound.GetSndMode(music), "");
  sound.CloseSnd(music);

  // Broken half way: it plays up to there, then never reports STOPPED.
  ASSERT_TRUE(adpcm(1.0));
  {
    const auto [data, block] = blocks();
    spoil(data + 10 * block);  // about half a second in
  }
  const int reads = speakers.Cache().Reads();
  sound.PlaySnd(music);
  EXPECT_EQ(sound.GetSndMode(music), "PLAYING");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (sound.GetSndMode(music) == "PLAYING" && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(sound.GetSndMode(music), "") << "a broken stream must not look ended";
  for (int tick = 0; tick < 3; ++tick) MusicLoopTick(sound, music);
  sound.CloseSnd(music);
  sound.PlaySnd(music);
  EXPECT_EQ(sound.GetSndMode(music), "");
  EXPECT_EQ(speakers.Cache().Reads(), reads + 1) << "the broken file was opened again";
  sound.CloseSnd(music);

  // Mended: it plays again.
  ASSERT_TRUE(adpcm(1.0));
  fs::last_write_time(music, fs::last_write_time(music) + std::chrono::seconds(3));
  sound.PlaySnd(music);
  EXPECT_EQ(sound.GetSndMode(music), "PLAYING");
}

TEST_F(SdlSpeakersTest, ASoundOpenedAgainReadsNothingAndAChangedFileIsReadAfresh) {
  const std::string music = folder_.File(snd::MainBGM);
  folder_.Tone(snd::MainBGM, 0.3);
  for (int restart = 0; restart < 5; ++restart) {
    sound_.CloseSnd(music);
    sound_.PlaySnd(music);
    EXPECT_EQ(sound_.GetSndMode(music), "PLAYING");
  }
  EXPECT_EQ(Cache().Reads(), 1);

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"a longer file", [&] { folder_.Tone(snd::MainBGM, 0.6); }},
      {"the same size, a later time",
       [&] {
         folder_.Write(snd::MainBGM, test::ToneWav({{0.6, 900, 0.2}}));
         fs::last_write_time(music, fs::last_write_time(music) + std::chrono::seconds(2));
       }},
  };
  int reads = Cache().Reads();
  for (const Change& change : changes) {
    sound_.CloseSnd(music);
    change.apply();
    EXPECT_FALSE(Cache().IsFresh(music)) << change.name;
    sound_.PlaySnd(music);
    EXPECT_EQ(Cache().Reads(), reads + 1) << change.name;
    reads = Cache().Reads();
  }
  // One decoded copy of the newest file: the old ones were let go.
  EXPECT_NEAR(static_cast<double>(Cache().HeldBytes()), 0.6 * kBytesPerSecond, 0.01 * kBytesPerSecond);
}

TEST_F(SdlSpeakersTest, ABrokenFileIsNotReadAgainUntilItChanges) {
  const std::string effect = folder_.File(snd::Miss);
  folder_.Write(snd::Miss, std::string(4096, '\x5A'));
  for (int shot = 0; shot < 3; ++shot) PlayEffect(sound_, NoSwitches{}, effect);
  EXPECT_EQ(Cache().Reads(), 1);
  EXPECT_EQ(sound_.GetSndMode(effect), "");

  folder_.Tone(snd::Miss, 0.3);
  PlayEffect(sound_, NoSwitches{}, effect);
  EXPECT_EQ(sound_.GetSndMode(effect), "PLAYING");
}

TEST(SoundCacheBudget, DropsTheLeastRecentlyUsedSilentSoundsButNeverOneThatPlays) {
  Folder folder;
  SdlSpeakers speakers;
  ASSERT_TRUE(speakers.OpenDevice());
  // Each 0.1 s file decodes to 17,640 bytes; the budget holds two of them.
  SoundCache cache(40'000);
  cache.SetFormat(speakers.Cache().Format());
  const std::vector<std::string_view> files = {snd::Miss, snd::Adjacent, snd::CombatHit};
  for (auto f : files) folder.Tone(f, 0.1);

  const SoundCache::Chunk playing = cache.Get(folder.File(snd::Miss));
  cache.Get(folder.File(snd::Adjacent));
  cache.Get(folder.File(snd::CombatHit));
  EXPECT_TRUE(cache.IsFresh(folder.File(snd::Miss))) << "a sound in use was dropped";
  EXPECT_FALSE(cache.IsFresh(folder.File(snd::Adjacent))) << "the oldest silent sound was kept";
  EXPECT_TRUE(cache.IsFresh(folder.File(snd::CombatHit)));
  EXPECT_LE(cache.HeldBytes(), 40'000u);
}

TEST(SoundWarmUp, DecodesTheBattleSoundsAheadSoThatPlayingThemReadsNothing) {
  Folder folder;
  SdlSpeakers speakers;
  SndModule sound(folder.AppPath(), speakers);
  // The music longer than one piece of reading, one effect missing, one broken.
  folder.Tone(snd::MainBGM, 2.0);
  folder.Tone(snd::OmakeBGM, 2.0);
  for (auto f : {snd::Miss, snd::Adjacent, snd::CombatHit}) folder.Tone(f, 0.2);
  folder.Write(snd::Message, "not a sound");

  SoundWarmUp warmUp(speakers, TitleSoundFiles(folder.AppPath()), ReadAheadSoundFiles(folder.AppPath()));
  int steps = 0;
  for (int reads = 0; warmUp.Step(); reads = speakers.Cache().Reads()) {
    ASSERT_LT(++steps, 100) << "the warm-up never ends";
    ASSERT_LE(speakers.Cache().Reads(), reads + 1) << "a step decoded more than one file";
  }
  const int piecesOfMusic = static_cast<int>(2.0 * kBytesPerSecond / SoundWarmUp::kPieceBytes);
  EXPECT_GT(steps, 2 * piecesOfMusic) << "the music was not read in pieces";
  const int reads = speakers.Cache().Reads();
  EXPECT_EQ(reads, 5) << "the battle's four readable files and the broken one, not the gallery's music";
  EXPECT_FALSE(speakers.Cache().IsFresh(folder.File(snd::OmakeBGM)));

  for (const std::string& f : TitleSoundFiles(folder.AppPath())) sound.PlaySnd(f);
  EXPECT_EQ(speakers.Cache().Reads(), reads) << "a sound was read again after the warm-up";
  EXPECT_EQ(sound.GetSndMode(folder.File(snd::MainBGM)), "PLAYING");
  EXPECT_EQ(sound.GetSndMode(folder.File(snd::Message)), "");

  // Started over with everything still cached: nothing is decoded again.
  warmUp.Restart();
  while (warmUp.Step()) {
  }
  EXPECT_EQ(speakers.Cache().Reads(), reads);
}

TEST(SoundCacheBudget, ASoundThatPlaysIsKeptOverTheBudgetUntilItIsClosed) {
  // A budget for one of two sounds: the first plays on while the second
  // starts, and is let go as soon as it is closed.
  Folder folder;
  const auto piece = static_cast<std::size_t>(2.0 * kBytesPerSecond);
  SdlSpeakers speakers(piece * 3 / 2);
  SndModule sound(folder.AppPath(), speakers);
  ASSERT_TRUE(speakers.OpenDevice());
  folder.Tone(snd::MainBGM, 2.0);
  folder.Tone(snd::OmakeBGM, 2.0);
  const std::string battle = folder.File(snd::MainBGM);
  const std::string gallery = folder.File(snd::OmakeBGM);
  sound.PlaySnd(battle);
  sound.PlaySnd(gallery);
  while (speakers.StepDecoding()) {
  }
  EXPECT_EQ(sound.GetSndMode(battle), "PLAYING") << "a playing sound was dropped for another";
  EXPECT_EQ(sound.GetSndMode(gallery), "PLAYING");
  sound.CloseSnd(battle);
  EXPECT_FALSE(speakers.Cache().IsFresh(battle)) << "the closed music was kept over the budget";
  EXPECT_TRUE(speakers.Cache().IsFresh(gallery));
  EXPECT_LE(speakers.Cache().HeldBytes(), piece * 3 / 2);
}

TEST_F(SdlSpeakersTest, ManyEffectsComeToTheirEnd) {
  // Far more sounds over time than the game has files: a closed sound leaves
  // the mix, and an ended one reports STOPPED.
  const std::vector<std::string_view> effects = {snd::Miss, snd::Adjacent, snd::CombatHit,
                                                 snd::CommandHit, snd::Message};
  for (auto f : effects) folder_.Tone(f, 0.02);
  for (int round = 0; round < 10; ++round)
    for (auto f : effects) PlayEffect(sound_, NoSwitches{}, folder_.File(f));
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (auto f : effects) {
    while (sound_.GetSndMode(folder_.File(f)) != "STOPPED" && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(sound_.GetSndMode(folder_.File(f)), "STOPPED") << f;
  }
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  // SDL's output that needs no sound server: it takes the mixed sound at the
  // pace of real time and throws it away.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
