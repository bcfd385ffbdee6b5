// Whether the player is working the game with the keyboard. Focus is shown
// only then: from a key press in a window until the next mouse press in it,
// across page changes, so a page opened by Return shows its focus at once.
#pragma once

class QWidget;

namespace vantrel {

// True once a key was pressed in `widget`'s window, until a mouse button
// is pressed there.
bool KeyboardInUse(const QWidget& widget);

// Follows the keys and the mouse of `window` (a top-level window): the
// control with the focus, and the page beneath it, are repainted whenever
// the answer changes.
void FollowKeyboardUse(QWidget& window);

}  // namespace vantrel
