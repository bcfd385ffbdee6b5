// Runs the speakers' idle work (audio/speakers.h) in the window thread's idle
// moments. The warm-up starts once the first window has painted its first
// frame: the sound module is loaded then (audio/sound_module.h), so the
// title shows as fast as without sound, and by the time the player has read
// it the battle's sounds are in memory. Each time the title comes back the
// warm-up runs again. A sound played before it was decoded is decoded the
// same way, a piece in each idle moment, before anything else.
#pragma once

#include <QObject>
#include <QTimer>

#include "audio/speakers.h"

namespace vantrel {

class SoundWarmUpDriver final : public QObject {
 public:
  // Watches the application's events; `speakers` must outlive the driver.
  explicit SoundWarmUpDriver(Speakers& speakers);
  ~SoundWarmUpDriver() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WarmUpSoon();

  Speakers& speakers_;
  QTimer idle_;  // a zero timer: one step each time the event queue is empty
  bool painted_ = false;
};

}  // namespace vantrel
