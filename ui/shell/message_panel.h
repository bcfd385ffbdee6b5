// The game's own message panel: a question or a notice drawn inside the
// game window, over the page that asks, in the look of the theme. It is a
// child of that page, never a window of its own: no desktop frame, nothing
// for a window manager to place. It is laid out in design pixels and scaled
// with the page.
//
// While it is up the page behind takes no click and no key: the panel
// covers the whole page (clear outside its box) and keeps every key, and the
// page's menu bar is switched off. Enter, Return and Space press the focused
// button, Escape the escape button, Tab and the arrow keys move between the
// buttons. Closing the game window is refused until it is answered.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "ui/shell/page_zoom.h"

class QEventLoop;

namespace vantrel {

class MessagePanel final : public QWidget, public ZoomAware {
 public:
  struct Question {
    QString name;     // the panel's object name ("QuitQuestion", "ResultBox")
    QString title;
    QString text;
    QStringList buttons;
    int defaultButton = 0;  // focused first: the one Enter presses
    int escapeButton = 0;   // the one Escape presses
    bool comeToFront = false;  // raise and activate the game window
  };

  // Shows the panel over `over` (a page, or a part of one, which it is
  // centred on) and runs the event loop until it is answered. The index of
  // the button pressed; the escape button's when the program ends first or
  // the page goes.
  static int Ask(QWidget& over, const Question& question);

  // The panel open now in the window holding `widget`, if any.
  static MessagePanel* OpenIn(const QWidget& widget);

  const Question& Asked() const { return question_; }
  // The buttons, in the order asked.
  const std::vector<QAbstractButton*>& Buttons() const { return buttons_; }
  // The panel's box: in design pixels of the page, and as shown, in the
  // page's pixels.
  QRect DesignedBox() const { return box_; }
  QRect Box() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void ZoomChanged() override;

 private:
  MessagePanel(QWidget& page, const QRect& overInPage, const Question& question);
  ~MessagePanel() override;
  int Run();
  void Answer(int index);
  void MoveFocus(int step);
  int FocusedButton() const;
  // Tells the game window where the panel is (an empty box once it goes).
  void Report(bool shown) const;

  friend class PanelButton;

  Question question_;
  QRect box_;     // design pixels of the page
  QRect message_;
  std::vector<QAbstractButton*> buttons_;
  std::vector<QPointer<QWidget>> switchedOff_;  // the page's menu bars
  QEventLoop* loop_ = nullptr;
  int answer_ = -1;
};

}  // namespace vantrel
