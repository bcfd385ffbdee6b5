/*
 * Keeps a per-window flag as a dynamic property. An application-wide filter sets it on any
 * non-modifier key press in the window and clears it on any mouse press or double-click there.
 * KeyboardInUse reads the flag from a widget's top-level window. When the flag flips, the focused
 * widget and its parent are repainted so focus marks appear or vanish.
 */
#include "ui/shell/keyboard_use.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace vantrel {
namespace {

constexpr char kKeyboardInUse[] = "vantrel.keyboardInUse";

bool IsModifier(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

// Watches every key and mouse press of the application for those that
// reach its window.
class KeyboardUseFilter final : public QObject {
 public:
  explicit KeyboardUseFilter(QWidget& window) : QObject(&window), window_(&window) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The window_ check drops events once the window is gone. The window() test accepts widgets of
    // every page inside this window and nothing from other top-level windows.
    if (!widget || !window_ || widget->window() != window_) return false;
    if (type == QEvent::KeyPress) {
      // A modifier alone, such as Alt held for a click, leaves the flag unchanged.
      if (!IsModifier(static_cast<QKeyEvent*>(event)->key())) Set(true);
    } else {
      Set(false);
    }
    return false;
  }

 private:
  void Set(bool inUse) {
    // Repaints happen only when the value actually changes, not on every key.
    if (window_->property(kKeyboardInUse).toBool() == inUse) return;
    window_->setProperty(kKeyboardInUse, inUse);
    if (QWidget* focus = window_->focusWidget()) {
      focus->update();
      if (QWidget* parent = focus->parentWidget()) parent->update();
    }
  }

  QPointer<QWidget> window_;
};

}  // namespace

bool KeyboardInUse(const QWidget& widget) {
  const QWidget* window = widget.window();
  return window && window->property(kKeyboardInUse).toBool();
}

void FollowKeyboardUse(QWidget& window) { new KeyboardUseFilter(window); }

}  // namespace vantrel
