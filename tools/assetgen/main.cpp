// vantrel-assetgen: renders the game's pictures from their SVG sources.
//
//   vantrel-assetgen --out <folder of the executable> [--words <language> <table>]... <manifest.txt>...
//
// Every manifest line becomes one file below <folder>: img/<name> as a 24-bit
// BMP, or a PNG with alpha for .png names (icons/<name> for the application
// icon). Beside every picture but the icons it writes "<base>@2x.<ext>": the
// same SVG at twice the width and height, in the same format and made by the
// same rule (keyed exactly like the 1x file where the line says "keyed"), for
// high-density screens.
//
// A line marked "words" (a picture with words in it) is made once more for
// every language given a word table (words.h): its SVG and every SVG it
// embeds are written with that language's words into
// svg/<language>/<group>/, beside a manifest of the group's pictures with
// words, and rendered from there into img/<language>/<name> and its @2x
// file. A picture with Japanese words that is not marked, a Japanese text a
// table leaves untranslated and a table line that translates nothing fail
// the run. Every line is tried; the exit status is non-zero if any failed.
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "manifest.h"
#include "pixels.h"
#include "render.h"
#include "words.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::cerr << "usage: vantrel-assetgen --out <bin folder> [--words <language> <table>]... <manifest.txt>...\n";
  return 2;
}

// Writes through a temporary file so that a failed or interrupted run never
// leaves a truncated picture that a later build would take as up to date.
// `scale` 2 makes the high-density companion.
// `source` is the SVG drawn: the line's own, or a language's copy of it.
void renderFile(const assetgen::ManifestEntry& e, const fs::path& source, const fs::path& target, int scale) {
  fs::create_directories(target.parent_path());
  fs::path temp = target;
  temp += ".part";
  const int width = scale * e.width, height = scale * e.height;
  const assetgen::Surface surface = assetgen::renderSvg(source, width, height);
  if (assetgen::isPngOutput(e.output)) {
    if (cairo_surface_write_to_png(surface.get(), temp.string().c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error(temp.string() + ": cannot be written");
    }
  } else {
    const auto pixels = assetgen::convertPixels(cairo_image_surface_get_data(surface.get()), width,
                                                height, cairo_image_surface_get_stride(surface.get()),
                                                e.keyed);
    assetgen::writeBmp24(temp, width, height, pixels);
  }
  fs::rename(temp, target);
}

// Where a language's rendering of an output lands: img/<language>/<name>.
fs::path languagePath(const fs::path& binDir, const std::string& language, const std::string& output) {
  return binDir / "img" / language / assetgen::fromUtf8(output);
}

void renderEntry(const assetgen::ManifestEntry& e, const fs::path& binDir) {
  renderFile(e, e.source, assetgen::outputPath(binDir, e.output), 1);
  if (const std::string twice = assetgen::doubleDensityName(e.output); !twice.empty()) {
    renderFile(e, e.source, assetgen::outputPath(binDir, twice), 2);
  }
}

std::string utf8(const fs::path& p) {
  const std::u8string s = p.generic_u8string();
  return std::string(s.begin(), s.end());
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Written beside its place and renamed: a build cut short never leaves half
// a file that a later one would take as made.
void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  fs::path temp = file;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error(temp.string() + ": cannot be written");
  }
  fs::rename(temp, file);
}

// One group's work in one language: the lines of the group's manifest of
// pictures with words, and the table lines that translated something.
struct LanguageWork {
  const assetgen::WordTable* table = nullptr;
  std::string manifest;
  std::set<int> used;
};

// The words in Japanese of a line's picture (its SVG and the SVGs it
// embeds), each named with its file.
std::vector<std::string> japaneseWords(const fs::path& folder, const std::vector<fs::path>& files) {
  std::vector<std::string> out;
  for (const fs::path& f : files)
    for (const std::string& text : assetgen::svgTexts(readAll(folder / f)))
      if (assetgen::isJapanese(text)) out.push_back(utf8(f) + ": '" + text + "'");
  return out;
}

// Writes the line's picture with the language's words into
// svg/<language>/<group>/ and renders it from there.
void renderInLanguage(const assetgen::ManifestEntry& e, const fs::path& folder, const std::string& group,
                      const fs::path& binDir, LanguageWork& work) {
  const assetgen::WordTable& table = *work.table;
  const fs::path relative = e.source.lexically_relative(folder);
  const fs::path sources = binDir / "svg" / table.language / assetgen::fromUtf8(group);
  for (const fs::path& f : assetgen::svgClosure(folder, relative)) {
    const std::string key = group + "/" + utf8(f);
    static const std::vector<assetgen::WordEntry> none;
    const auto found = table.sources.find(key);
    std::vector<int> used;
    const std::string translated = assetgen::translateSvg(readAll(folder / f), found == table.sources.end() ? none : found->second, used);
    for (const std::string& text : assetgen::svgTexts(translated))
      if (assetgen::isJapanese(text))
        throw std::runtime_error(table.file.string() + " has no translation of '" + text + "' under [" + key + "]");
    work.used.insert(used.begin(), used.end());
    writeFile(sources / f, translated);
  }
  renderFile(e, sources / relative, languagePath(binDir, table.language, e.output), 1);
  renderFile(e, sources / relative, languagePath(binDir, table.language, assetgen::doubleDensityName(e.output)), 2);
  work.manifest += e.output + "  " + utf8(relative) + "  " + std::to_string(e.width) + " " +
                   std::to_string(e.height) + (e.keyed ? "  keyed" : "") + "  words\n";
}

void removeOutputs(const assetgen::ManifestEntry& e, const fs::path& binDir,
                   const std::vector<assetgen::WordTable>& tables) {
  std::error_code ignored;
  fs::remove(assetgen::outputPath(binDir, e.output), ignored);
  const std::string twice = assetgen::doubleDensityName(e.output);
  if (!twice.empty()) fs::remove(assetgen::outputPath(binDir, twice), ignored);
  for (const assetgen::WordTable& table : tables) {
    fs::remove(languagePath(binDir, table.language, e.output), ignored);
    if (!twice.empty()) fs::remove(languagePath(binDir, table.language, twice), ignored);
  }
}

// Renders one manifest; the number of failures.
int renderManifest(const fs::path& m, const fs::path& binDir, const std::vector<assetgen::WordTable>& tables) {
  assetgen::Manifest manifest;
  try {
    manifest = assetgen::readManifest(m);
  } catch (const std::exception& ex) {
    std::cerr << "vantrel-assetgen: " << ex.what() << '\n';
    return 1;
  }
  int failures = 0;
  const fs::path folder = m.parent_path();
  const std::string group = utf8(folder.filename());
  std::vector<LanguageWork> work;
  for (const assetgen::WordTable& table : tables) work.push_back({&table, {}, {}});
  for (const auto& e : manifest.entries) {
    try {
      renderEntry(e, binDir);
      if (e.words) {
        for (LanguageWork& w : work) renderInLanguage(e, folder, group, binDir, w);
      } else if (const std::vector<std::string> words =
                     japaneseWords(folder, assetgen::svgClosure(folder, e.source.lexically_relative(folder)));
                 !words.empty()) {
        throw std::runtime_error("has words in Japanese (" + words.front() +
                                 "): mark the line 'words' and translate them in every word table");
      }
    } catch (const std::exception& ex) {
      std::cerr << "vantrel-assetgen: " << m.string() << ":" << e.line << " (" << e.output << "): " << ex.what()
                << '\n';
      removeOutputs(e, binDir, tables);
      ++failures;
    }
  }
  for (LanguageWork& w : work) {
    const fs::path sources = binDir / "svg" / w.table->language / assetgen::fromUtf8(group);
    try {
      if (!w.manifest.empty())
        writeFile(sources / "manifest.txt",
                       "# The pictures of this group with words in them, drawn from the SVGs beside\n"
                       "# this file: the sources with the words of the language of this folder.\n" +
                           w.manifest);
    } catch (const std::exception& ex) {
      std::cerr << "vantrel-assetgen: " << ex.what() << '\n';
      ++failures;
    }
    // A table line that translates nothing is a word the picture no longer
    // has: the table is out of step with the pictures.
    if (failures > 0) continue;
    for (const auto& [key, entries] : w.table->sources) {
      if (key.rfind(group + "/", 0) != 0) continue;
      for (const assetgen::WordEntry& entry : entries) {
        if (w.used.count(entry.line)) continue;
        std::cerr << "vantrel-assetgen: " << w.table->file.string() << ":" << entry.line << ": '" << entry.source
                  << "' is in no picture with words drawn from " << key << '\n';
        ++failures;
      }
    }
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  fs::path binDir;
  std::vector<fs::path> manifests;
  std::vector<std::pair<std::string, fs::path>> tableFiles;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      binDir = args[++i];
    } else if (args[i] == "--words" && i + 2 < args.size()) {
      tableFiles.emplace_back(args[i + 1], args[i + 2]);
      i += 2;
    } else if (!args[i].empty() && args[i][0] == '-') {
      return usage();
    } else {
      manifests.emplace_back(args[i]);
    }
  }
  if (binDir.empty() || manifests.empty()) return usage();

  std::vector<assetgen::WordTable> tables;
  for (const auto& [language, file] : tableFiles) {
    if (language.empty() || language.find_first_not_of("abcdefghijklmnopqrstuvwxyz_ABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
                                std::string::npos) {
      std::cerr << "vantrel-assetgen: '" << language << "' is not a language name (en, pt_BR...)\n";
      return 2;
    }
    try {
      tables.push_back(assetgen::readWordTable(file, language));
    } catch (const std::exception& ex) {
      std::cerr << "vantrel-assetgen: " << ex.what() << '\n';
      return 1;
    }
  }

  int failures = 0;
  for (const fs::path& m : manifests) failures += renderManifest(m, binDir, tables);
  return failures == 0 ? 0 : 1;
}
