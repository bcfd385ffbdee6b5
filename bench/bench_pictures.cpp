// Reading the game's pictures: opening the picture store beside the
// benchmark, unpacking a picture of it (zstd, through Qt's resource system),
// reading it whole from the store as the game does (unpacked, decoded, a
// language's picture put together from its tiles), and, for comparison, the
// same rendering read as a BMP file of its own, as the game read every
// picture before the store. Needs the store beside the benchmark and the
// build's renderings (VANTREL_RENDERED_DIR).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QResource>

#include <filesystem>
#include <string>

#include "ui/shell/picture_file.h"
#include "ui/shell/picture_store.h"
#include "ui/shell/pictures.h"

namespace {

using namespace vantrel;

// The title's background at both densities, the largest pictures the game
// reads, a small one, and English pictures kept as tiles.
const char* const kPictures[] = {"Title-Back.bmp", "Title-Back@2x.bmp",    "Main-Back@2x.bmp",
                                 "CG0C@2x.bmp",    "Thumb-0A.bmp",         "en/Title-Back.bmp",
                                 "en/Title-Back@2x.bmp", "en/CG0C@2x.bmp"};

QString ProgramDir() {
  return QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}
std::string Relative(const char* name) {
  std::string relative = std::string("\\img\\") + name;
  for (char& c : relative) c = c == '/' ? '\\' : c;
  return relative;
}

bool StoreBeside(benchmark::State& state) {
  if (PictureStore(PictureStore::FileIn(ProgramDir())).IsOpen()) return true;
  state.SkipWithError("no picture store beside the benchmark");
  return false;
}

void BM_OpenStore(benchmark::State& state) {
  if (!StoreBeside(state)) return;
  for (auto _ : state) {
    PictureStore store(PictureStore::FileIn(ProgramDir()));
    benchmark::DoNotOptimize(store.IsOpen());
  }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

// zstd alone: the bytes of a whole picture of the store, unpacked.
void BM_UnpackFromStore(benchmark::State& state) {
  const char* name = kPictures[state.range(0)];
  state.SetLabel(name);
  if (!QResource::registerResource(PictureStore::FileIn(ProgramDir()), "/bench")) {
    return state.SkipWithError("no picture store beside the benchmark");
  }
  const QResource entry(QStringLiteral(":/bench/img/") + name);
  if (!entry.isValid()) {
    QResource::unregisterResource(PictureStore::FileIn(ProgramDir()), "/bench");
    return state.SkipWithError("kept as tiles, or not in the store");
  }
  for (auto _ : state) benchmark::DoNotOptimize(entry.uncompressedData());
  state.counters["packed_kB"] = double(entry.size()) / 1000;
  state.counters["unpacked_kB"] = double(entry.uncompressedSize()) / 1000;
  QResource::unregisterResource(PictureStore::FileIn(ProgramDir()), "/bench");
}
BENCHMARK(BM_UnpackFromStore)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// As the game reads a picture without a file of its own.
void BM_ReadFromStore(benchmark::State& state) {
  const char* name = kPictures[state.range(0)];
  state.SetLabel(name);
  if (!StoreBeside(state)) return;
  const PictureStore store(PictureStore::FileIn(ProgramDir()));
  for (auto _ : state) benchmark::DoNotOptimize(LoadPicture(ProgramDir(), Relative(name), &store));
}
BENCHMARK(BM_ReadFromStore)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The same rendering as a file of its own (from the system's file cache).
void BM_ReadFile(benchmark::State& state) {
  const char* name = kPictures[state.range(0)];
  state.SetLabel(name);
  const QString file = QStringLiteral(VANTREL_RENDERED_DIR "/img/") + name;
  if (!QFile::exists(file)) return state.SkipWithError("no rendering of it in this build");
  for (auto _ : state) benchmark::DoNotOptimize(ReadPictureFile(file));
}
BENCHMARK(BM_ReadFile)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
