// Texts the player reads are marked where they are written, for Qt's
// translation tools, though the game logic knows nothing of Qt: lupdate is
// told that VANTREL_TEXT is its QT_TRANSLATE_NOOP (translations/CMakeLists.txt),
// so it finds every such text and lists it for translators. Here a text stays
// the game's own Japanese text; the front end translates it where it shows it
// (ui/shell/shown_text.h). A comment starting "//:" just before a text is
// the translators' note on it.
#pragma once

#include <string>
#include <string_view>

// `context` groups texts for translators and must be PlayerTextContext for
// every text of the game logic.
#define VANTREL_TEXT(context, text) text

namespace vantrel {

// The translation context of every text of the game logic.
inline constexpr char PlayerTextContext[] = "Match";

// A text with a number in it: `pattern` with its "%1" replaced by `number`,
// so that a translation can put the number where its language wants it.
inline std::string WithNumber(std::string_view pattern, long number) {
  std::string out(pattern);
  if (const std::size_t at = out.find("%1"); at != std::string::npos) out.replace(at, 2, std::to_string(number));
  return out;
}

}  // namespace vantrel
