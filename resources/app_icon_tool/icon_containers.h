#pragma once

#include <QByteArray>
#include <QVector>

// One square PNG image of an icon and its edge length in pixels.
struct PngImage {
  int size = 0;
  QByteArray data;
};

// Windows icon file: an icon directory whose entries embed the PNG images unchanged.
// Edge lengths must lie in 1..256; throws std::invalid_argument otherwise.
QByteArray make_ico(const QVector<PngImage>& images);

// macOS icon file: an "icns" container with one PNG element per image.
// Edge lengths must be 128, 256, 512 or 1024; throws std::invalid_argument otherwise.
QByteArray make_icns(const QVector<PngImage>& images);
