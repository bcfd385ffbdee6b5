// vantrel-assetgen: renders the game's pictures from their SVG sources.
//
//   vantrel-assetgen --out <folder of the executable> <manifest.txt>...
//
// Every manifest line becomes one file below <folder>: img/<name> as a 24-bit
// BMP, or a PNG with alpha for .png names (icons/<name> for the application
// icon). Beside every picture but the icons it writes "<name>@2x.png", the
// same SVG at twice the width and height for high-density screens: opaque RGB,
// keyed exactly like the 1x file where the line says "keyed". Every line is
// tried; the exit status is non-zero if any failed.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "manifest.h"
#include "pixels.h"
#include "render.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::cerr << "usage: vantrel-assetgen --out <bin folder> <manifest.txt>...\n";
  return 2;
}

// Writes opaque RGB pixels as an 8-bit RGB PNG (no alpha channel).
void writePngRgb(const fs::path& file, int width, int height, const std::vector<assetgen::Rgb>& pixels) {
  const assetgen::Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(out.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file.string() + ": cannot make a surface for it");
  }
  cairo_surface_flush(out.get());
  unsigned char* data = cairo_image_surface_get_data(out.get());
  const int stride = cairo_image_surface_get_stride(out.get());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const assetgen::Rgb& c = pixels[static_cast<std::size_t>(y) * width + x];
      row[x] = 0xFF000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    }
  }
  cairo_surface_mark_dirty(out.get());
  if (cairo_surface_write_to_png(out.get(), file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

// The high-density companion: the SVG again at twice the size, its pixels
// made exactly as the 1x file's are (over black, or keyed).
void renderDoubleDensity(const assetgen::ManifestEntry& e, const fs::path& binDir) {
  const std::string name = assetgen::doubleDensityName(e.output);
  if (name.empty()) return;
  const fs::path target = assetgen::outputPath(binDir, name);
  fs::path temp = target;
  temp += ".part";
  const int w = 2 * e.width, h = 2 * e.height;
  const assetgen::Surface surface = assetgen::renderSvg(e.source, w, h);
  const auto pixels = assetgen::convertPixels(cairo_image_surface_get_data(surface.get()), w, h,
                                              cairo_image_surface_get_stride(surface.get()), e.keyed);
  writePngRgb(temp, w, h, pixels);
  fs::rename(temp, target);
}

// Writes through a temporary file so that a failed or interrupted run never
// leaves a truncated picture that a later build would take as up to date.
void renderEntry(const assetgen::ManifestEntry& e, const fs::path& binDir) {
  const fs::path target = assetgen::outputPath(binDir, e.output);
  fs::create_directories(target.parent_path());
  fs::path temp = target;
  temp += ".part";
  const assetgen::Surface surface = assetgen::renderSvg(e.source, e.width, e.height);
  if (assetgen::isPngOutput(e.output)) {
    if (cairo_surface_write_to_png(surface.get(), temp.string().c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error(temp.string() + ": cannot be written");
    }
  } else {
    const auto pixels = assetgen::convertPixels(cairo_image_surface_get_data(surface.get()), e.width,
                                                e.height, cairo_image_surface_get_stride(surface.get()),
                                                e.keyed);
    assetgen::writeBmp24(temp, e.width, e.height, pixels);
  }
  fs::rename(temp, target);
  renderDoubleDensity(e, binDir);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  fs::path binDir;
  std::vector<fs::path> manifests;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      binDir = args[++i];
    } else if (!args[i].empty() && args[i][0] == '-') {
      return usage();
    } else {
      manifests.emplace_back(args[i]);
    }
  }
  if (binDir.empty() || manifests.empty()) return usage();

  int failures = 0;
  for (const fs::path& m : manifests) {
    assetgen::Manifest manifest;
    try {
      manifest = assetgen::readManifest(m);
    } catch (const std::exception& ex) {
      std::cerr << "vantrel-assetgen: " << ex.what() << '\n';
      ++failures;
      continue;
    }
    for (const auto& e : manifest.entries) {
      try {
        renderEntry(e, binDir);
      } catch (const std::exception& ex) {
        std::cerr << "vantrel-assetgen: " << m.string() << ":" << e.line << " (" << e.output
                  << "): " << ex.what() << '\n';
        std::error_code ignored;
        fs::remove(assetgen::outputPath(binDir, e.output), ignored);
        if (const std::string twice = assetgen::doubleDensityName(e.output); !twice.empty()) {
          fs::remove(assetgen::outputPath(binDir, twice), ignored);
        }
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
