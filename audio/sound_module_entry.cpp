// The sound module's one entry (audio/sound_module.h): the game's speakers
// on SDL, with the warm-up that reads the title's sounds ahead.
#include "audio/sdl_speakers.h"
#include "audio/sound_module.h"
#include "audio/sound_warm_up.h"

namespace vantrel {
namespace {

class GameSpeakers final : public Speakers {
 public:
  explicit GameSpeakers(const std::string& appPath)
      : warmUp_(speakers_, TitleSoundFiles(appPath), ReadAheadSoundFiles(appPath)) {}
  ~GameSpeakers() override { speakers_.OnDecodingWaits(nullptr); }

  std::string SendCommand(const std::string& command) override { return speakers_.SendCommand(command); }

  bool IdleStep() override {
    // A sound waiting to be heard first; then the warm-up, once started.
    if (speakers_.StepDecoding()) return true;
    if (warming_ && warmUp_.Step()) return true;
    warming_ = false;
    return speakers_.DecodingWaits();
  }

  void WarmUp() override {
    warmUp_.Restart();
    warming_ = true;
  }

  void OnIdleWork(std::function<void()> wake) override { speakers_.OnDecodingWaits(std::move(wake)); }

 private:
  // The warm-up goes before the speakers it uses.
  SdlSpeakers speakers_;
  SoundWarmUp warmUp_;
  bool warming_ = false;
};

}  // namespace
}  // namespace vantrel

extern "C" __attribute__((visibility("default"))) vantrel::Speakers* vantrel_sound_speakers(int version,
                                                                                            const char* appPath) {
  if (version != vantrel::kSoundModuleVersion || appPath == nullptr) return nullptr;
  return new vantrel::GameSpeakers(appPath);
}
