// Build tool: renders the application logo into the raster icon files the program carries,
// main_ico_48.png, main_ico_win.ico and main_ico_mac.icns.

#include "icon_containers.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <stdexcept>

namespace {

const QVector<int> kIcoSizes = {16, 24, 32, 48, 64, 128, 256};
const QVector<int> kIcnsSizes = {128, 256, 512};
constexpr int kLinuxIconSize = 48;

QByteArray renderPng(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("PNG encoding failed");
    return png;
}

QVector<PngImage> renderAll(QSvgRenderer& renderer, const QVector<int>& sizes)
{
    QVector<PngImage> images;
    for (int size : sizes)
        images.append({size, renderPng(renderer, size)});
    return images;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");  // a build step has no display
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s <logo.svg> <output folder>\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "error: %s is not a readable SVG image\n", qPrintable(args[1]));
        return 1;
    }
    const QDir outDir(args[2]);
    try {
        if (!outDir.mkpath("."))
            throw std::runtime_error("cannot create " + args[2].toStdString());
        writeFile(outDir.filePath("main_ico_48.png"), renderPng(renderer, kLinuxIconSize));
        writeFile(outDir.filePath("main_ico_win.ico"), makeIco(renderAll(renderer, kIcoSizes)));
        writeFile(outDir.filePath("main_ico_mac.icns"), makeIcns(renderAll(renderer, kIcnsSizes)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
