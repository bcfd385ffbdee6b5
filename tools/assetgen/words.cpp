/*
 * Reads the per-language word tables and rewrites SVG text with them, using a small byte scanner
 * rather than an XML parser. textElements locates each plain <text> element by offsets. svgTexts
 * reports the decoded words at those offsets, and translateSvg copies the SVG around them,
 * swapping the words and setting the table's attributes on the start tag. embeddedSvgFiles and
 * svgClosure follow href links so that the SVGs a picture embeds are handled as well. The scanners
 * throw std::runtime_error on an unclosed tag, or on a <text> holding other elements.
 */
#include "words.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace assetgen {
namespace {

[[noreturn]] void tableFail(const std::filesystem::path& file, int line, const std::string& what) {
  throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(separator, start);
    // Empty fields are kept: "a||b" gives three parts and "" gives one, so callers can count
    // fields.
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':' ||
         c == '_';
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> codePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the count of continuation bytes: 0xC3 of "é" (C3 A9) gives 1, while a
    // stray continuation byte gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A lead byte whose continuation bytes would run past the end reads as one broken byte, and
    // scanning goes on at the next byte.
    if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // For C3 A9: 0x03 shifted by six and joined with 0x29 gives 0xE9.
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// U+3042 takes the three-byte branch: 0xE0|0x3, 0x80|0x01, 0x80|0x02, that is E3 81 82.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// XML character data with its entities decoded.
std::string decodeEntities(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    // Without a later ';' the '&' is copied as it is.
    const std::size_t end = s.find(';', i);
    if (end == std::string::npos) {
      out += s[i];
      continue;
    }
    const std::string name = s.substr(i + 1, end - i - 1);
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      try {
        // "&#x41;" reads 41 in base 16 and appends 'A'; a number stoul cannot read keeps the
        // entity's text as written.
        appendUtf8(out, static_cast<char32_t>(std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10)));
      } catch (const std::exception&) {
        out += s.substr(i, end - i + 1);
      }
    } else {
      // Unknown named entities stay as written.
      out += s.substr(i, end - i + 1);
    }
    // Together with the loop's increment, scanning resumes just after the ';'.
    i = end;
  }
  return out;
}

// A single quote is never escaped, and '"' only when `attribute` is set.
std::string escape(const std::string& s, bool attribute) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (attribute && c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// One attribute of a start tag: where its value lies in the tag.
struct Attribute {
  std::string name;
  std::size_t valueStart = 0, valueEnd = 0;  // without the quotes
};

// The attributes of a start tag ("<name a='1' b=\"2\">").
std::vector<Attribute> attributesOf(const std::string& tag) {
  std::vector<Attribute> out;
  // Index 1 skips the '<'.
  std::size_t i = 1;
  while (i < tag.size() && isNameChar(tag[i])) ++i;  // the element's name
  for (;;) {
    while (i < tag.size() && isSpace(tag[i])) ++i;
    // Parsing ends quietly at the first thing that is not name="value", such as the '/' or '>'
    // closing the tag, so only the attributes before it are reported.
    if (i >= tag.size() || !isNameChar(tag[i])) return out;
    Attribute a;
    const std::size_t nameStart = i;
    while (i < tag.size() && isNameChar(tag[i])) ++i;
    a.name = tag.substr(nameStart, i - nameStart);
    while (i < tag.size() && isSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') return out;
    ++i;
    while (i < tag.size() && isSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return out;
    const char quote = tag[i++];
    a.valueStart = i;
    while (i < tag.size() && tag[i] != quote) ++i;
    // An unclosed quote makes the value run to the end of the tag.
    a.valueEnd = i;
    ++i;
    out.push_back(a);
  }
}

std::string setAttribute(std::string tag, const std::string& name, const std::string& value) {
  const std::string escaped = escape(value, true);
  for (const Attribute& a : attributesOf(tag)) {
    // An existing attribute keeps its quotes; only its value is replaced.
    if (a.name == name) return tag.replace(a.valueStart, a.valueEnd - a.valueStart, escaped);
  }
  // A new attribute goes before "/>" or ">": `<text x="1">` with fill=red becomes `<text x="1"
  // fill="red">`.
  const std::size_t end = tag.size() >= 2 && tag[tag.size() - 2] == '/' ? tag.size() - 2 : tag.size() - 1;
  return tag.insert(end, " " + name + "=\"" + escaped + "\"");
}

// The end of the tag that starts at `start` (the index just past its '>'),
// quotes in attribute values respected.
std::size_t tagEnd(const std::string& s, std::size_t start) {
  char quote = 0;
  for (std::size_t i = start; i < s.size(); ++i) {
    if (quote) {
      // Inside a quoted value a '>' does not end the tag.
      if (s[i] == quote) quote = 0;
    } else if (s[i] == '"' || s[i] == '\'') {
      quote = s[i];
    } else if (s[i] == '>') {
      return i + 1;
    }
  }
  throw std::runtime_error("a tag is not closed");
}

// One <text> element with plain text inside.
struct TextElement {
  std::size_t tagStart = 0, tagEnd = 0;          // its start tag
  std::size_t contentStart = 0, contentEnd = 0;  // the text between the tags
};

std::vector<TextElement> textElements(const std::string& svg) {
  std::vector<TextElement> out;
  for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
    // Only "<text" followed by a space, '>' or '/' is the element itself; other names that begin
    // with "text" are skipped.
    const char next = at + 5 < svg.size() ? svg[at + 5] : '\0';
    if (!isSpace(next) && next != '>' && next != '/') continue;  // <textPath> and the like
    TextElement t;
    t.tagStart = at;
    t.tagEnd = tagEnd(svg, at);
    // tagEnd points just past the '>', so two back is the '/' of a self-closing tag.
    if (svg[t.tagEnd - 2] == '/') continue;  // <text/>: no words
    t.contentStart = t.tagEnd;
    t.contentEnd = svg.find("</text", t.contentStart);
    if (t.contentEnd == std::string::npos) throw std::runtime_error("a <text> element is not closed");
    // Any '<' before the closing tag, such as a <tspan> or a comment, is refused, because the
    // content offsets must cover plain text only.
    if (svg.find('<', t.contentStart) < t.contentEnd)
      throw std::runtime_error("a <text> element holds other elements (" +
                               svg.substr(t.contentStart, std::min<std::size_t>(60, t.contentEnd - t.contentStart)) +
                               "): keep each line of words one plain <text> element");
    out.push_back(t);
  }
  return out;
}

bool endsWithSvg(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // The length must exceed four, so ".svg" alone is not a source.
  return s.size() > 4 && s.compare(s.size() - 4, 4, ".svg") == 0;
}

std::string readFile(const std::filesystem::path& file) { return readSource(file); }

}  // namespace

std::string readSource(const std::filesystem::path& file) {
  // zlib reads a file that is not compressed as it is.
  const gzFile in = gzopen(file.c_str(), "rb");
  if (in == nullptr) throw std::runtime_error(file.string() + ": cannot be read");
  std::string text;
  char buffer[65536];
  int got = 0;
  while ((got = gzread(in, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  // gzread returns 0 at the end and a negative value on error, so the file was read whole only
  // when the loop ended on 0.
  const bool whole = got == 0;
  gzclose(in);
  if (!whole) throw std::runtime_error(file.string() + ": cannot be read");
  return text;
}

WordTable parseWordTable(const std::string& text, const std::filesystem::path& file, const std::string& language) {
  WordTable table;
  table.file = file;
  table.language = language;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  std::string heading;
  std::set<std::pair<std::string, std::string>> seen;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // UTF-8 byte order mark
    const std::string line = trim(raw);
    // A comment needs the '#' first on the trimmed line; a '#' anywhere else is part of the words.
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[') {
      // "[]" and a heading without its closing bracket are refused.
      if (line.back() != ']' || line.size() < 3) tableFail(file, lineNo, "expected '[<group>/<source.svg>]'");
      heading = trim(line.substr(1, line.size() - 2));
      if (!endsWithSvg(heading) || heading.find('/') == std::string::npos)
        tableFail(file, lineNo, "'" + heading + "' is not a picture source '<group>/<source.svg>'");
      // Creates the heading's list even when no lines follow it, so the heading is known to the
      // table while holding no entries.
      table.sources[heading];
      continue;
    }
    const std::vector<std::string> fields = split(line, '|');
    // A '|' can never be part of a text: every one splits, so a text holding one yields too many
    // fields.
    if (fields.size() < 2 || fields.size() > 3)
      tableFail(file, lineNo, "expected '<text> | <translation> [| <attribute>=<value>; ...]'");
    if (heading.empty()) tableFail(file, lineNo, "a translation before the first '[<group>/<source.svg>]'");
    WordEntry e;
    e.line = lineNo;
    e.source = trim(fields[0]);
    e.translation = trim(fields[1]);
    if (e.source.empty()) tableFail(file, lineNo, "no text to translate");
    if (fields.size() == 3) {
      for (const std::string& part : split(fields[2], ';')) {
        const std::string setting = trim(part);
        if (setting.empty()) continue;
        const std::size_t eq = setting.find('=');
        // Without '=' the name is empty and the setting is refused; the value after '=' may be
        // empty.
        const std::string name = eq == std::string::npos ? std::string() : trim(setting.substr(0, eq));
        if (name.empty() || !std::all_of(name.begin(), name.end(), isNameChar))
          tableFail(file, lineNo, "'" + setting + "' is not '<attribute>=<value>'");
        e.attributes.emplace_back(name, trim(setting.substr(eq + 1)));
      }
    }
    // The same text twice under one heading is refused; under different headings it is allowed.
    if (!seen.emplace(heading, e.source).second)
      tableFail(file, lineNo, "'" + e.source + "' is translated twice for " + heading);
    table.sources[heading].push_back(std::move(e));
  }
  return table;
}

WordTable readWordTable(const std::filesystem::path& file, const std::string& language) {
  // readFile goes through readSource, so a gzip-compressed table is read as well.
  return parseWordTable(readFile(file), file, language);
}

bool isJapanese(const std::string& utf8) {
  for (char32_t c : codePoints(utf8)) {
    // One code point in any of these ranges is enough; the ideograph ranges match Chinese text as
    // well.
    if ((c >= 0x3000 && c <= 0x30FF) ||  // Japanese punctuation, hiragana, katakana
        (c >= 0x31F0 && c <= 0x31FF) ||  // small katakana
        (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||  // kanji
        (c >= 0xFF00 && c <= 0xFFEF))  // full-width forms
      return true;
  }
  return false;
}

std::vector<std::string> svgTexts(const std::string& svg) {
  std::vector<std::string> out;
  // Trimmed after decoding, so whitespace and line breaks around the words never take part in a
  // comparison.
  for (const TextElement& t : textElements(svg))
    out.push_back(trim(decodeEntities(svg.substr(t.contentStart, t.contentEnd - t.contentStart))));
  return out;
}

std::string translateSvg(const std::string& svg, const std::vector<WordEntry>& entries, std::vector<int>& used) {
  std::string out;
  std::size_t copied = 0;
  for (const TextElement& t : textElements(svg)) {
    const std::string text = trim(decodeEntities(svg.substr(t.contentStart, t.contentEnd - t.contentStart)));
    // The whole decoded, trimmed text must equal the table's text; the table refuses duplicates,
    // so at most one entry matches.
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const WordEntry& e) { return e.source == text; });
    if (entry == entries.end()) continue;
    // Recorded at each match, so one line may appear more than once.
    used.push_back(entry->line);
    std::string tag = svg.substr(t.tagStart, t.tagEnd - t.tagStart);
    for (const auto& [name, value] : entry->attributes) tag = setAttribute(tag, name, value);
    // The original bytes up to this element are copied unchanged; elements without a match are
    // carried along in a later copy.
    out += svg.substr(copied, t.tagStart - copied);
    out += tag;
    out += escape(entry->translation, false);
    // Copying resumes at "</text", so the closing tag and everything after it come from the
    // original.
    copied = t.contentEnd;
  }
  out += svg.substr(copied);
  return out;
}

std::vector<std::string> embeddedSvgFiles(const std::string& svg) {
  std::vector<std::string> out;
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    // Skips "</", "<!" and "<?", whose next character is not a name character.
    if (at + 1 >= svg.size() || !isNameChar(svg[at + 1])) continue;
    const std::size_t end = tagEnd(svg, at);
    const std::string tag = svg.substr(at, end - at);
    for (const Attribute& a : attributesOf(tag)) {
      if (a.name != "href" && a.name != "xlink:href") continue;
      std::string value = decodeEntities(tag.substr(a.valueStart, a.valueEnd - a.valueStart));
      value = value.substr(0, value.find('#'));
      // Only local .svg files count: data: URIs, anything with "://" and other file types are
      // skipped, after the part from '#' was cut off.
      if (value.rfind("data:", 0) == 0 || value.find("://") != std::string::npos || !endsWithSvg(value)) continue;
      if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
    }
    // One less because the loop adds one, so scanning resumes just past this tag and a '<' inside
    // its attribute values is never taken for a tag.
    at = end - 1;
  }
  return out;
}

std::vector<std::filesystem::path> svgClosure(const std::filesystem::path& folder,
                                              const std::filesystem::path& relative) {
  std::vector<std::filesystem::path> out;
  // Breadth-first from the picture's own file, which comes first in the result when it exists.
  std::deque<std::filesystem::path> todo{relative.lexically_normal()};
  while (!todo.empty()) {
    const std::filesystem::path file = todo.front();
    todo.pop_front();
    // A file reached twice, or through embeds that form a cycle, is read once.
    if (std::find(out.begin(), out.end(), file) != out.end()) continue;
    std::error_code ec;
    // librsvg draws nothing of a file above the group's folder, or of one
    // that is not there.
    if (file.empty() || *file.begin() == ".." || !std::filesystem::is_regular_file(folder / file, ec)) continue;
    out.push_back(file);
    // Each link is resolved against the embedding file's folder: "parts/a.svg" linking "../b.svg"
    // gives "b.svg".
    for (const std::string& part : embeddedSvgFiles(readFile(folder / file)))
      todo.push_back((file.parent_path() / std::filesystem::path(std::u8string(part.begin(), part.end())))
                         .lexically_normal());
  }
  return out;
}

}  // namespace assetgen
