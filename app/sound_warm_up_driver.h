// Runs the sound warm-up (audio/sound_warm_up.h) in the window thread's idle
// moments, starting once the first window has painted its first frame: the
// title shows as fast as without sound, and by the time the player has read
// it the battle's sounds are in memory.
#pragma once

#include <QObject>
#include <QTimer>

#include "audio/sound_warm_up.h"

namespace vantrel {

class SoundWarmUpDriver final : public QObject {
 public:
  // Watches the application's events; `speakers` must outlive the driver.
  SoundWarmUpDriver(SdlSpeakers& speakers, const std::string& appPath);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SoundWarmUp warmUp_;
  QTimer idle_;  // a zero timer: one step each time the event queue is empty
  bool started_ = false;
};

}  // namespace vantrel
