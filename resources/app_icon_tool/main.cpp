// Build tool: renders the application logo into the raster icon files the program carries,
// main_ico_48.png, main_ico_win.ico and main_ico_mac.icns.
#include "icon_containers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <stdexcept>

namespace {

// Each size is drawn from the SVG on its own, not scaled down from a larger raster, so small icons
// keep clean edges. 256 is the largest side an ICO directory entry can express.
const QVector<int> kIcoSizes = {16, 24, 32, 48, 64, 128, 256};
const QVector<int> kIcnsSizes = {128, 256, 512};
constexpr int kLinuxIconSize = 48;

// Draws the logo over the whole size x size square and returns it as PNG bytes held in memory. The
// target rectangle ignores the drawing's own proportions, so a logo that is not square comes out
// stretched.
QByteArray render_png(QSvgRenderer& renderer, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels; without this fill the uncovered areas would hold garbage
  // instead of transparency.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, size, size));
  // Painting has to be finished before the image is encoded below.
  painter.end();

  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("PNG encoding failed");
  return png;
}

QVector<PngImage> render_all(QSvgRenderer& renderer, const QVector<int>& sizes) {
  QVector<PngImage> images;
  for (int size : sizes) images.append({size, render_png(renderer, size)});
  return images;
}

void write_file(const QString& path, const QByteArray& data) {
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and commit() renames it over the target, so a failed or
  // short write leaves an existing icon as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  // Raster painting of a text-free drawing needs no GUI application, so no display either.
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  // The program name counts as the first argument, hence three for two parameters. Wrong usage
  // exits with 2, a failure at work with 1.
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: %s <logo.svg> <output folder>\n", qPrintable(args.value(0)));
    return 2;
  }
  QSvgRenderer renderer(args[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "error: %s is not a readable SVG image\n", qPrintable(args[1]));
    return 1;
  }
  const QDir out_dir(args[2]);
  try {
    // mkpath(".") creates the output folder itself with its missing parents, and succeeds if it
    // already exists.
    if (!out_dir.mkpath(".")) throw std::runtime_error("cannot create " + args[2].toStdString());
    write_file(out_dir.filePath("main_ico_48.png"), render_png(renderer, kLinuxIconSize));
    write_file(out_dir.filePath("main_ico_win.ico"), make_ico(render_all(renderer, kIcoSizes)));
    write_file(out_dir.filePath("main_ico_mac.icns"), make_icns(render_all(renderer, kIcnsSizes)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  return 0;
}
