// Measuring aid for the end-to-end run: compares screenshots cell by cell and
// measures the loudness of a stretch of captured sound.
//
//   e2e_probe cells <before.png> <after.png> <left> <top> [scale]
//       prints "c,r" for every cell of a 19 × 9 map whose picture changed; the
//       map's first cell starts one pixel right of and below (left, top), and
//       cells are 30 pixels apart (30 × scale on a scaled screen)
//   e2e_probe sharpness <shot.png> <x> <y> <w> <h> <ref.png> <rx> <ry> <rw> <rh>
//       compares a rectangle of a screenshot with a rectangle of a reference
//       screenshot (the same place at scale 1) scaled up smoothly to its
//       size; prints "<ratio> <blocks>": the ratio of their fine detail (mean
//       squared Laplacian of the grey levels), about 1 for a picture that is
//       only the 1x one blown up smoothly, and the share of 2 × 2 blocks of
//       one colour, 1 for a picture blown up by pixel doubling
//   e2e_probe rms <capture.raw> <from-byte> <to-byte>
//       prints the RMS level (0..1) of 16-bit stereo samples in that range
//   e2e_probe mean <shot.png> <x> <y> <w> <h>
//       prints the mean grey level (0..255) of a rectangle
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int Cells(const char* beforePath, const char* afterPath, int left, int top, double scale) {
  const QImage before(QString::fromLocal8Bit(beforePath));
  const QImage after(QString::fromLocal8Bit(afterPath));
  if (before.isNull() || after.isNull() || before.size() != after.size()) {
    std::fprintf(stderr, "cannot compare %s and %s\n", beforePath, afterPath);
    return 2;
  }
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 19; ++c) {
      int differing = 0;
      // The inside of the cell, clear of its grid lines.
      const int from = static_cast<int>(std::ceil(3 * scale)), to = static_cast<int>(27 * scale);
      for (int y = from; y < to; ++y)
        for (int x = from; x < to; ++x) {
          const int px = left + static_cast<int>(std::lround((1 + c * 30) * scale)) + x;
          const int py = top + static_cast<int>(std::lround((1 + r * 30) * scale)) + y;
          if (before.pixel(px, py) != after.pixel(px, py)) ++differing;
        }
      if (differing > 20 * scale * scale) std::printf("%d,%d\n", c, r);
    }
  return 0;
}

int Rms(const char* path, long from, long to) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly) || to <= from) return 2;
  file.seek(from & ~3L);
  const QByteArray bytes = file.read(to - from);
  const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
  const qsizetype n = bytes.size() / 2;
  double sum = 0;
  for (qsizetype i = 0; i < n; ++i) sum += double(samples[i]) * samples[i];
  std::printf("%.5f\n", n ? std::sqrt(sum / double(n)) / 32768.0 : 0.0);
  return 0;
}

int Mean(const char* path, int x0, int y0, int w, int h) {
  const QImage shot(QString::fromLocal8Bit(path));
  if (shot.isNull()) return 2;
  double sum = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) sum += qGray(shot.pixel(x, y));
  std::printf("%.1f\n", sum / (w * h));
  return 0;
}

// Mean squared Laplacian of the grey levels: the energy of the finest detail.
double Detail(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  double sum = 0;
  long n = 0;
  for (int y = 1; y + 1 < grey.height(); ++y) {
    const uchar* up = grey.constScanLine(y - 1);
    const uchar* row = grey.constScanLine(y);
    const uchar* down = grey.constScanLine(y + 1);
    for (int x = 1; x + 1 < grey.width(); ++x) {
      const double l = 4.0 * row[x] - row[x - 1] - row[x + 1] - up[x] - down[x];
      sum += l * l;
      ++n;
    }
  }
  return n ? sum / double(n) : 0.0;
}

double UniformBlocks(const QImage& image) {
  long uniform = 0, blocks = 0;
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb p = image.pixel(x, y);
      uniform += p == image.pixel(x + 1, y) && p == image.pixel(x, y + 1) && p == image.pixel(x + 1, y + 1);
      ++blocks;
    }
  return blocks ? double(uniform) / double(blocks) : 1.0;
}

int Sharpness(char** a) {
  const QImage shot(QString::fromLocal8Bit(a[0]));
  const QImage ref(QString::fromLocal8Bit(a[5]));
  if (shot.isNull() || ref.isNull()) return 2;
  const QRect area(std::atoi(a[1]), std::atoi(a[2]), std::atoi(a[3]), std::atoi(a[4]));
  const QRect refArea(std::atoi(a[6]), std::atoi(a[7]), std::atoi(a[8]), std::atoi(a[9]));
  const QImage part = shot.copy(area);
  const QImage blownUp = ref.copy(refArea).scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double base = Detail(blownUp);
  std::printf("%.3f %.3f\n", base > 0 ? Detail(part) / base : 0.0, UniformBlocks(part));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString what = argc > 1 ? QString(argv[1]) : QString();
  if (what == "cells" && (argc == 6 || argc == 7))
    return Cells(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), argc == 7 ? std::atof(argv[6]) : 1.0);
  if (what == "sharpness" && argc == 12) return Sharpness(argv + 2);
  if (what == "rms" && argc == 5) return Rms(argv[2], std::atol(argv[3]), std::atol(argv[4]));
  if (what == "mean" && argc == 7)
    return Mean(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
  std::fprintf(stderr, "usage: e2e_probe cells|rms|mean|sharpness ...\n");
  return 2;
}
