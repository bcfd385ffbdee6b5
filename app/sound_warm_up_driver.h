// Runs the sound warm-up (audio/sound_warm_up.h) in the window thread's idle
// moments, starting once the first window has painted its first frame: the
// title shows as fast as without sound, and by the time the player has read
// it the battle's sounds are in memory. Each time the title comes back it
// runs again, so the battle's music is decoded again if the gallery's music
// took its place in the sound cache. A sound played before it was decoded
// (the gallery's music, or any sound the warm-up has not reached yet) is
// decoded the same way, a piece in each idle moment, before anything else.
#pragma once

#include <QObject>
#include <QTimer>

#include "audio/sound_warm_up.h"

namespace vantrel {

class SoundWarmUpDriver final : public QObject {
 public:
  // Watches the application's events; `speakers` must outlive the driver.
  SoundWarmUpDriver(SdlSpeakers& speakers, const std::string& appPath);
  ~SoundWarmUpDriver() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StartSoon();

  SdlSpeakers& speakers_;
  SoundWarmUp warmUp_;
  QTimer idle_;  // a zero timer: one step each time the event queue is empty
  bool painted_ = false;
};

}  // namespace vantrel
