// vantrel-render: the game's renderer for zooms above twice the designed size.
//
//   vantrel-render --cache <folder> --sources <folder> [--sources <folder>...]
//                  --job <picture name> <width>x<height> [--job ...]
//
// Each --sources folder holds the pictures' vector sources as the game
// installs them: one folder per group with its manifest.txt and SVGs (see
// assets/img/images.cmake); the first folder that lists a picture wins, so a
// language's folder can stand before the common one. Every job is rendered
// exactly as the generator renders the picture's 1x and twice-size files
// (same SVG, same pixel rules, a keyed picture keeping its exact key colour),
// at the size asked, into a PNG in the cache folder, named for the picture,
// the size and the source's contents. A rendering already in the cache is
// used as it is once it has been read back whole at the right size; a broken
// one is made again.
//
// One line per job on standard output, in the order asked:
//   ok<TAB><png path><TAB><picture name>
//   failed<TAB><reason><TAB><picture name>
// The game runs this program away from its window thread and reads the PNGs.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "manifest.h"
#include "pixels.h"
#include "render.h"
#include "words.h"

namespace fs = std::filesystem;

namespace {

// Changed whenever the pixel rules change, so older renderings are not used.
constexpr char kRulesVersion[] = "1";

struct Job {
  std::string name;
  int width = 0, height = 0;
};

int usage() {
  std::cerr << "usage: vantrel-render --cache <folder> --sources <folder>... --job <name> <W>x<H>...\n";
  return 2;
}

std::optional<Job> parseJob(const std::string& name, const std::string& size) {
  Job job{name};
  char x = 0;
  std::istringstream in(size);
  if (!(in >> job.width >> x >> job.height) || x != 'x' || !in.eof()) return std::nullopt;
  // Beyond this the picture would not fit in memory on any screen there is.
  if (job.width < 1 || job.height < 1 || job.width > 16384 || job.height > 16384) return std::nullopt;
  return job;
}

std::optional<assetgen::ManifestEntry> findPicture(const std::vector<fs::path>& sources, const std::string& name) {
  for (const fs::path& folder : sources) {
    std::error_code ec;
    std::vector<fs::path> manifests;
    for (const auto& group : fs::directory_iterator(folder, ec))
      if (fs::is_regular_file(group.path() / "manifest.txt", ec)) manifests.push_back(group.path() / "manifest.txt");
    std::sort(manifests.begin(), manifests.end());
    for (const fs::path& m : manifests) {
      try {
        for (const auto& e : assetgen::readManifest(m).entries)
          if (e.output == name) return e;
      } catch (const std::exception&) {
        // A broken manifest names nothing.
      }
    }
  }
  return std::nullopt;
}

std::uint64_t fnv1a(const std::string& bytes, std::uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}


bool wholeAtSize(const fs::path& png, int width, int height) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) == width &&
                  cairo_image_surface_get_height(s) == height;
  cairo_surface_destroy(s);
  return ok;
}

void render(const assetgen::ManifestEntry& picture, const Job& job, const fs::path& target) {
  const assetgen::Surface drawn = assetgen::renderSvg(picture.source, job.width, job.height);
  const std::vector<assetgen::Rgb> pixels =
      assetgen::convertPixels(cairo_image_surface_get_data(drawn.get()), job.width, job.height,
                              cairo_image_surface_get_stride(drawn.get()), picture.keyed);
  assetgen::Surface opaque(cairo_image_surface_create(CAIRO_FORMAT_RGB24, job.width, job.height));
  if (cairo_surface_status(opaque.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("out of memory");
  cairo_surface_flush(opaque.get());
  unsigned char* data = cairo_image_surface_get_data(opaque.get());
  const int stride = cairo_image_surface_get_stride(opaque.get());
  for (int y = 0; y < job.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < job.width; ++x) {
      const assetgen::Rgb& p = pixels[static_cast<std::size_t>(y) * job.width + x];
      row[x] = 0xFF000000u | std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b;
    }
  }
  cairo_surface_mark_dirty(opaque.get());
  // Written beside its place and renamed: another copy of the game reading
  // the cache never sees half a file.
  fs::path temp = target;
  temp += ".part" + std::to_string(::getpid());
  if (cairo_surface_write_to_png(opaque.get(), temp.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::error_code ec;
    fs::remove(temp, ec);
    throw std::runtime_error(target.parent_path().string() + ": cannot be written");
  }
  fs::rename(temp, target);
}

std::string runJob(const std::vector<fs::path>& sources, const fs::path& cache, const Job& job) {
  const std::optional<assetgen::ManifestEntry> picture = findPicture(sources, job.name);
  if (!picture) throw std::runtime_error("no vector source");
  // The source and every file it draws: a picture embedding another one
  // (a thumbnail of a bonus picture) is another rendering in each language.
  const fs::path folder = picture->source.parent_path();
  std::uint64_t hash = 14695981039346656037ull;
  for (const fs::path& file : assetgen::svgClosure(folder, picture->source.filename()))
    hash = fnv1a(assetgen::readSource(folder / file), hash);
  hash = fnv1a(std::string(picture->keyed ? "keyed" : "plain") + kRulesVersion, hash);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  const std::string stem = assetgen::fromUtf8(job.name).stem().string();
  const fs::path target =
      cache / (stem + "-" + std::to_string(job.width) + "x" + std::to_string(job.height) + "-" + hex + ".png");
  std::error_code ec;
  if (fs::is_regular_file(target, ec) && wholeAtSize(target, job.width, job.height)) return target.string();
  fs::remove(target, ec);
  fs::create_directories(cache, ec);
  render(*picture, job, target);
  return target.string();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  fs::path cache;
  std::vector<fs::path> sources;
  std::vector<std::pair<std::string, std::string>> jobs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--cache" && i + 1 < args.size()) {
      cache = args[++i];
    } else if (args[i] == "--sources" && i + 1 < args.size()) {
      sources.emplace_back(args[++i]);
    } else if (args[i] == "--job" && i + 2 < args.size()) {
      jobs.emplace_back(args[i + 1], args[i + 2]);
      i += 2;
    } else {
      return usage();
    }
  }
  if (cache.empty() || sources.empty() || jobs.empty()) return usage();

  int failures = 0;
  for (const auto& [name, size] : jobs) {
    std::string line;
    try {
      const std::optional<Job> job = parseJob(name, size);
      if (!job) throw std::runtime_error("no such size: " + size);
      line = "ok\t" + runJob(sources, cache, *job);
    } catch (const std::exception& e) {
      std::string reason = e.what();
      for (char& c : reason)
        if (c == '\t' || c == '\n') c = ' ';
      line = "failed\t" + reason;
      ++failures;
    }
    std::cout << line << '\t' << name << std::endl;
  }
  return failures == 0 ? 0 : 1;
}
