// The words drawn in the pictures, and their translations.
//
// A picture's words are the plain <text> elements of its SVG source, written
// in the game's own language, Japanese. A language's word table gives each
// of them its translation, picture source by picture source:
//
//   # comment
//   [<group>/<source.svg>]
//   <text as it stands in the source> | <translation> [| <attribute>=<value>; ...]
//
// A line translates every <text> element of that source whose text is
// exactly the one given (a text and its shadow copy alike); the attributes,
// if any, are set on those elements (font-size, x, y, letter-spacing... for
// words that need another size or place). Every other element, and every
// byte of the file around the words, stays as it is.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct WordEntry {
  std::string source;       // the text in the picture, as the player reads it
  std::string translation;  // what replaces it (may be empty)
  std::vector<std::pair<std::string, std::string>> attributes;
  int line = 0;  // in the table, for messages
};

struct WordTable {
  std::filesystem::path file;
  std::string language;
  // By picture source, "<group>/<file>.svg".
  std::map<std::string, std::vector<WordEntry>> sources;
};

// Reads a word table. Throws std::runtime_error naming the file and line for
// a line that is neither a comment, a source heading nor an entry, for an
// entry outside a heading, for a text given twice under one heading and for
// a malformed attribute.
WordTable readWordTable(const std::filesystem::path& file, const std::string& language);
WordTable parseWordTable(const std::string& text, const std::filesystem::path& file, const std::string& language);

// True when `utf8` holds a character of the Japanese scripts (kana, kanji,
// Japanese punctuation and full-width forms): such a text needs a
// translation in every language's table.
bool isJapanese(const std::string& utf8);

// The text of every <text> element of an SVG, entities decoded. Throws
// std::runtime_error for a <text> element with elements inside it: keep
// each line of words one plain <text> element.
std::vector<std::string> svgTexts(const std::string& svg);

// The SVG with every text that `entries` names replaced by its translation
// (XML-escaped) and the entry's attributes set on its element. Entries that
// matched are added to `used` (by their line).
std::string translateSvg(const std::string& svg, const std::vector<WordEntry>& entries, std::vector<int>& used);

// The other SVG files an SVG draws (<image href="part.svg">, <use
// href="part.svg#id">), as written, relative to its folder.
std::vector<std::string> embeddedSvgFiles(const std::string& svg);

// The file itself and every file it embeds, directly or through another,
// each once, as paths relative to `folder` (the group's folder), `relative`
// first. The files may be gzip-compressed (readSource).
std::vector<std::filesystem::path> svgClosure(const std::filesystem::path& folder,
                                              const std::filesystem::path& relative);

// The text of a source file, unpacked where it is gzip-compressed (the game
// installs its SVGs so, under their own names; librsvg reads them either
// way). Throws std::runtime_error naming the file when it cannot be read.
std::string readSource(const std::filesystem::path& file);

}  // namespace assetgen
