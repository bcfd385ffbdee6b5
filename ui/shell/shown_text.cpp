/*
 * Turns a game-logic text into the shown language through Qt's translator under PlayerTextContext.
 * Each numbered pattern is tried first, and a text that is a pattern with digits in place of %1 is
 * translated as that pattern, with the digits filled back in.
 */
#include "ui/shell/shown_text.h"

#include <QCoreApplication>

#include <algorithm>

#include "engine/player_text.h"
#include "engine/vocabulary.h"

namespace vantrel {
namespace {

QString Translated(std::string_view text) {
  const std::string source(text);
  return QCoreApplication::translate(PlayerTextContext, source.c_str());
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

QString ShownText(std::string_view text) {
  // A text with a number is known by the words around the number.
  for (std::string_view pattern : text::Numbered) {
    const std::size_t at = pattern.find("%1");
    const std::string_view before = pattern.substr(0, at), after = pattern.substr(at + 2);
    // For pattern "A%1B" and text "A12B", before is "A", after is "B" and the number is "12".
    if (text.size() < before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after)) continue;
    const std::string_view number = text.substr(before.size(), text.size() - before.size() - after.size());
    // An empty or non-digit middle falls through to the next pattern, then to a plain translation.
    if (AllDigits(number)) return Translated(pattern).arg(QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size())));
  }
  return Translated(text);
}

}  // namespace vantrel
