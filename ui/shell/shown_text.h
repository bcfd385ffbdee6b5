// The game logic's texts as the player reads them. The logic speaks in the
// game's own Japanese texts (engine/vocabulary.h, the characters' lines),
// marked for the translation tools; here, where the front end shows them,
// they are translated into the language the game speaks now.
#pragma once

#include <QString>

#include <string_view>

namespace vantrel {

// `text`, a text of the game logic, in the present language: its
// translation, or for a text made from one with a number in it
// (text::Numbered) that one's translation with the number; a text nobody
// translates (a name, a number) as it is.
QString ShownText(std::string_view text);

}  // namespace vantrel
