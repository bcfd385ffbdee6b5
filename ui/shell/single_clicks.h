// The game's controls answer clicks, never double-clicks: the second press
// of a double-click does nothing at all, so a page that a click opened is
// not left again at once by the same gesture. A second click that comes
// slowly enough to be a click of its own is a click as before.
#pragma once

#include <QMouseEvent>

namespace vantrel {

// Qt hands the second press of a double-click to mouseDoubleClickEvent,
// whose default treats it as one more press; every clickable control of the
// game is built on this instead of on its Qt base directly.
template <class Base>
class SingleClicksOnly : public Base {
 public:
  using Base::Base;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace vantrel
