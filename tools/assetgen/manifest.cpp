/*
 * Turns manifest text into checked entries and answers the naming questions the generator asks of
 * them. parseManifest splits each line into whitespace-separated words and checks names, sides and
 * options with the helpers above it. It stops at the first bad line by throwing through fail, so
 * one wrong line rejects the whole manifest. outputPath, doubleDensityName and isPngOutput work
 * from the output name alone and rely on it having passed checkOutputName.
 */
#include "manifest.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace assetgen {
namespace {

// Far above any picture of the game; twice it (the @2x file) stays below
// cairo's limit of 32767.
constexpr int kMaxSide = 16000;

// Only A-Z change, so the non-ASCII bytes of UTF-8 names pass through untouched; used for suffix
// checks that ignore case.
std::string lowerAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

[[noreturn]] void fail(const std::filesystem::path& file, int line, const std::string& what) {
  throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

int parseSide(const std::string& word, const std::filesystem::path& file, int line) {
  int value = 0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  // from_chars takes no sign or leading space, and ptr must reach the end, so "12px" and "1e3"
  // fail; a number too large for int fails through ec.
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || value <= 0 || value > kMaxSide) {
    fail(file, line, "'" + word + "' is not a picture side (1.." + std::to_string(kMaxSide) + ")");
  }
  return value;
}

// An output name is a plain file name, or "icons/" and a plain file name.
void checkOutputName(const std::string& name, const std::filesystem::path& file, int line) {
  std::string base = name;
  // Only one prefix is removed, so "icons/icons/a.png" keeps a '/' and is refused, and "icons/"
  // alone leaves an empty name.
  if (base.rfind("icons/", 0) == 0) base = base.substr(6);
  if (base.empty() || base == "." || base == ".." || base.find('/') != std::string::npos ||
      base.find('\\') != std::string::npos) {
    fail(file, line, "output '" + name + "' must be a plain file name (or icons/<file name>)");
  }
  const std::string lower = lowerAscii(base);
  if (lower.find("@2x.") != std::string::npos) {
    fail(file, line, "output '" + name + "' is reserved: every picture gets its @2x file made beside it");
  }
  if (!endsWith(lower, ".bmp") && !endsWith(lower, ".png")) {
    fail(file, line, "output '" + name + "' must end in .bmp or .png");
  }
}

}  // namespace

std::filesystem::path fromUtf8(const std::string& s) {
  return std::filesystem::path(std::u8string(s.begin(), s.end()));
}

std::string doubleDensityName(const std::string& output) {
  if (output.rfind("icons/", 0) == 0) return {};
  const std::size_t dot = output.rfind('.');
  return output.substr(0, dot) + "@2x" + output.substr(dot);
}

// Case is ignored: "Icon.PNG" is written as PNG.
bool isPngOutput(const std::string& output) { return endsWith(lowerAscii(output), ".png"); }

std::filesystem::path outputPath(const std::filesystem::path& binDir, const std::string& output) {
  const std::filesystem::path name = fromUtf8(output);
  // The name keeps its prefix, so "icons/app.png" lands at <binDir>/icons/app.png and "x.bmp" at
  // <binDir>/img/x.bmp.
  if (output.rfind("icons/", 0) == 0) return binDir / name;
  return binDir / "img" / name;
}

Manifest parseManifest(const std::string& text, const std::filesystem::path& file) {
  Manifest manifest;
  manifest.file = file;
  const std::filesystem::path folder = file.parent_path();
  std::set<std::string> seen;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Only the first line can carry the mark; anywhere else its three bytes would stay part of a
    // word.
    if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // UTF-8 byte order mark
    // A '#' anywhere ends the line's content, so no name or path can contain one.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    // The file is read in binary, so a CRLF line keeps its '\r', which this whitespace split
    // drops; a name with spaces cannot be written.
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    if (w.size() < 4 || w.size() > 6) {
      fail(file, lineNo, "expected '<output> <source.svg> <width> <height> [keyed] [words]'");
    }
    ManifestEntry e;
    e.line = lineNo;
    e.output = w[0];
    checkOutputName(e.output, file, lineNo);
    if (!endsWith(lowerAscii(w[1]), ".svg")) fail(file, lineNo, "source '" + w[1] + "' is not an .svg");
    e.source = folder / fromUtf8(w[1]);
    e.width = parseSide(w[2], file, lineNo);
    e.height = parseSide(w[3], file, lineNo);
    for (std::size_t i = 4; i < w.size(); ++i) {
      if (w[i] != "keyed" && w[i] != "words")
        fail(file, lineNo, "unknown option '" + w[i] + "' (only 'keyed' and 'words')");
      // The reference picks the flag the word sets, so the options may come in either order but
      // neither twice.
      bool& option = w[i] == "keyed" ? e.keyed : e.words;
      if (option) fail(file, lineNo, "repeated option '" + w[i] + "'");
      option = true;
    }
    if (e.words && e.output.rfind("icons/", 0) == 0) {
      fail(file, lineNo, "the application icon has one rendering for every language; 'words' is for pictures");
    }
    if (e.keyed && isPngOutput(e.output)) {
      fail(file, lineNo, "a PNG keeps its alpha; 'keyed' is for BMP outputs");
    }
    // Compared as exact text after every other check, so names that differ only in case count as
    // distinct.
    if (!seen.insert(e.output).second) fail(file, lineNo, "output '" + e.output + "' is listed twice");
    manifest.entries.push_back(std::move(e));
  }
  return manifest;
}

Manifest readManifest(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parseManifest(text.str(), file);
}

}  // namespace assetgen
