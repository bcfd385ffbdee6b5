// Answering the game's message panels in a test: the panel runs its own
// event loop until it is answered, so the answer is queued before the call
// that opens it.
#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "ui/shell/message_panel.h"

namespace vantrel::testing {

// Runs `answer` on the panel once it is open in `window`.
inline void WhenThePanelIsOpen(QWidget& window, std::function<void(MessagePanel&)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, &window, answer] {
    MessagePanel* panel = MessagePanel::OpenIn(window);
    if (!panel) return;
    poll->stop();
    poll->deleteLater();
    answer(*panel);
  });
  poll->start();
}

// The panel's buttons' texts, in the order asked.
inline QStringList ButtonTexts(const MessagePanel& panel) {
  QStringList texts;
  for (const QAbstractButton* b : panel.Buttons()) texts << b->text();
  return texts;
}

}  // namespace vantrel::testing
