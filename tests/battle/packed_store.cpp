/*
 * Builds test picture stores by writing each file's bytes into a temporary folder, listing them in
 * an rcc resource list under their store names, and running rcc to pack a binary store; BmpBytes
 * turns an image into BMP bytes.
 */
#include "packed_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace vantrel::testing {

bool PackStore(const QString& storeFile, const std::vector<std::pair<QString, QByteArray>>& files, QString* error) {
  QTemporaryDir sources;
  QString list = "<RCC><qresource prefix=\"/\">\n";
  int n = 0;
  for (const auto& [name, bytes] : files) {
    // Numbered names keep the written files apart whatever the store names hold; the escaped alias
    // gives each its name inside the store.
    const QString file = sources.filePath(QString::number(n++));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return false;
    list += "<file alias=\"" + name.toHtmlEscaped() + "\">" + file + "</file>\n";
  }
  list += "</qresource></RCC>\n";
  QFile qrc(sources.filePath("list.qrc"));
  if (!qrc.open(QIODevice::WriteOnly) || qrc.write(list.toUtf8()) < 0) return false;
  // Closing flushes the list before rcc reads it.
  qrc.close();
  QDir().mkpath(QFileInfo(storeFile).path());
  QProcess rcc;
  rcc.start(QStringLiteral(VANTREL_RCC), {"--binary", "--compress-algo", "zstd", "--threshold", "1",
                                          qrc.fileName(), "-o", storeFile});
  // A timeout after 60 seconds, a crash or a nonzero exit all count as failure.
  const bool done = rcc.waitForFinished(60000) && rcc.exitStatus() == QProcess::NormalExit && rcc.exitCode() == 0;
  if (!done && error != nullptr) *error = QString::fromLocal8Bit(rcc.readAllStandardError());
  return done;
}

QByteArray BmpBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Converting first writes every image, paletted or with alpha, the same way.
  image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
  return bytes;
}

}  // namespace vantrel::testing
