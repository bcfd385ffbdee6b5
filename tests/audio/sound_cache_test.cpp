// The SDL2_mixer speakers without a sound server (SDL's dummy output, which
// plays in real time into nowhere): which files decode, the cache of decoded
// sounds (a sound opened again reads nothing, a changed file is read afresh,
// the memory bound) and the warm-up that reads the game's files ahead.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio/sdl_speakers.h"
#include "audio/snd_module.h"
#include "audio/sound_cache.h"
#include "audio/sound_warm_up.h"
#include "engine/match_state.h"
#include "engine/sound_rules.h"
#include "engine/vocabulary.h"
#include "test_wav.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using test::Encoding;
using test::WavLayout;

// The device's format: 44.1 kHz, 16-bit stereo.
constexpr double kBytesPerSecond = 44100.0 * 4;

class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "vantrel-cache-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "snd");
  }
  ~Folder() { fs::remove_all(root_); }
  std::string AppPath() const { return root_.string(); }
  std::string File(std::string_view relative) const { return ProgramFile(AppPath(), relative); }
  void Write(std::string_view relative, std::string_view bytes) const { test::WriteBytes(File(relative), bytes); }
  void Tone(std::string_view relative, double seconds, const WavLayout& layout = {}) const {
    Write(relative, test::ToneWav({{seconds, 500, 0.4}}, layout));
  }

 private:
  fs::path root_;
};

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
    EXPECT_NEAR(static_cast<double>(chunk->alen), 0.5 * kBytesPerSecond, 0.01 * kBytesPerSecond) << c.name;
  }
}

TEST_F(SdlSpeakersTest, ADataChunkCutShortPlaysWhatItHolds) {
  WavLayout layout;
  layout.declaredData = 10'000'000;
  folder_.Write(snd::Miss, test::WavFile(layout, test::ToneSamples({{0.2, 500, 0.4}}, layout)));
  const SoundCache::Chunk chunk = Cache().Get(folder_.File(snd::Miss));
  ASSERT_NE(chunk, nullptr);
  EXPECT_NEAR(static_cast<double>(chunk->alen), 0.2 * kBytesPerSecond, 0.01 * kBytesPerSecond);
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

// A long sound is decoded a piece at a time: each step reads at most
// kPieceInputBytes of the file and gives at most about kPieceOutputBytes of
// sound, so the window thread is never held for the whole of it.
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder_.Tone(snd::MainBGM, c.seconds, c.layout);
    const std::string music = folder_.File(snd::MainBGM);
    const double decoded = c.seconds * kBytesPerSecond;
    const double read = static_cast<double>(fs::file_size(music));
    int steps = 1;
    SoundCache::Prepared prepared;
    while ((prepared = Cache().Prepare(music)).state == SoundCache::State::Decoding) ++steps;
    ASSERT_EQ(prepared.state, SoundCache::State::Ready);
    EXPECT_NEAR(static_cast<double>(prepared.chunk->alen), decoded, 0.01 * kBytesPerSecond);
    EXPECT_GE(steps, static_cast<int>(read / SoundDecoding::kPieceInputBytes)) << "more than a piece read at once";
    EXPECT_GE(steps, static_cast<int>(decoded / (SoundDecoding::kPieceOutputBytes + 65536)))
        << "more than a piece decoded at once";
    Cache().Clear();
  }
}

// Every encoding SDL's WAVE reader knows decodes a piece at a time to what
// SDL gives for the whole file at once.
TEST_F(SdlSpeakersTest, EveryWaveEncodingDecodesInPiecesAsWhole) {
  const std::vector<std::pair<const char*, const char*>> encodings = {
      {"IMA ADPCM", "-e ima-adpcm"}, {"Microsoft ADPCM", "-e ms-adpcm"}, {"A-law", "-e a-law"},
      {"mu-law", "-e u-law"},       {"24-bit at 48 kHz", "-b 24 -r 48000"}};
  for (const auto& [name, options] : encodings) {
    SCOPED_TRACE(name);
    const std::string file = folder_.File(snd::MainBGM);
    fs::remove(file);
    ASSERT_TRUE(Sox("-n -c 2 -r 22050 " + std::string(options) + " -t wav " + file + " synth 30 sine 440"))
        << "is sox installed?";
    Mix_Chunk* whole = Mix_LoadWAV(file.c_str());
    ASSERT_NE(whole, nullptr) << Mix_GetError();
    const SoundCache::Chunk pieces = Cache().Get(file);
    ASSERT_NE(pieces, nullptr);
    EXPECT_NEAR(static_cast<double>(pieces->alen), static_cast<double>(whole->alen), 0.005 * kBytesPerSecond);
    // The same sound, and the pieces join without a break: a pure tone
    // never steps from one sample to the next by more than it does decoded
    // whole.
    const auto steepest = [](const Mix_Chunk* chunk) {
      const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
      const std::size_t count = chunk->alen / 2;
      int most = 0, peak = 0;
      for (std::size_t i = 2; i + 1000 < count; ++i) {  // left and right, up to the fade at the end
        most = std::max(most, std::abs(samples[i] - samples[i - 2]));
        peak = std::max(peak, std::abs(int(samples[i])));
      }
      return std::pair(most, peak);
    };
    const auto [wholeStep, wholePeak] = steepest(whole);
    const auto [pieceStep, piecePeak] = steepest(pieces.get());
    EXPECT_LE(pieceStep, wholeStep * 11 / 10 + 2);
    EXPECT_NEAR(piecePeak, wholePeak, wholePeak / 50 + 2);
    Mix_FreeChunk(whole);
    Cache().Clear();
  }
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
  while (warmUp.Step()) ASSERT_LT(++steps, 100) << "the warm-up never ends";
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

TEST(SoundCacheBudget, TheGalleryMusicTakesTheBattleMusicsPlaceOnceTheBattleMusicIsClosed) {
  // A budget for one piece of music: the battle's music plays on while the
  // viewer's starts (a viewer opens before the battle screen closes), and
  // is let go as soon as it is closed.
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
  // The game's budget holds one piece of its 73 s music, not two.
  EXPECT_GT(kSoundCacheBudgetBytes, static_cast<std::size_t>(74.0 * kBytesPerSecond));
  EXPECT_LT(kSoundCacheBudgetBytes, static_cast<std::size_t>(2 * 64.0 * kBytesPerSecond));
}

TEST_F(SdlSpeakersTest, AnEffectEndsAndItsChannelServesTheNextSound) {
  // Far more sounds over time than the mixer has channels: a closed sound
  // gives its channel back, and an ended one reports STOPPED.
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
