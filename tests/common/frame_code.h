#pragma once

// Reads the frame number that a bar-coded clip (frame_code_source in scripts/media-gen.sh) shows
// in a region of a screenshot: along a few rows through the region's middle, a red and a green
// stripe bound 16 stripes of bits, most significant first, white for 1.
#include <QImage>
#include <QRect>

#include <optional>
#include <vector>

namespace frame_code {

inline constexpr int BITS = 16;

inline bool is_red(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }
inline bool is_green(QRgb p) { return qGreen(p) > 150 && qRed(p) < 100 && qBlue(p) < 100; }

// The number on one row, or nothing when the row shows no whole code.
inline std::optional<int> read_row(const QImage& shot, int y, int left, int right) {
  int red_end = -1, green_start = -1;
  for (int x = left; x <= right; ++x) {
    const QRgb p = shot.pixel(x, y);
    if (is_red(p)) red_end = x + 1;
    else if (red_end >= 0 && is_green(p)) {
      green_start = x;
      break;
    }
  }
  if (red_end < 0 || green_start < 0) return std::nullopt;
  const double stripe = (green_start - red_end) / double(BITS);
  if (stripe < 2) return std::nullopt;
  int value = 0;
  for (int bit = 0; bit < BITS; ++bit) {
    const QRgb p = shot.pixel(int(red_end + (bit + 0.5) * stripe), y);
    const int grey = qGray(p);
    // Half-way greys are an edge or a blend of two pictures: no reading.
    if (grey > 80 && grey < 175) return std::nullopt;
    value = value * 2 + (grey >= 175 ? 1 : 0);
  }
  return value;
}

// The number when the rows agree, else nothing.
inline std::optional<int> read(const QImage& shot, const QRect& region) {
  const QRect area = region.intersected(shot.rect());
  if (area.isEmpty()) return std::nullopt;
  std::optional<int> agreed;
  for (int i = -2; i <= 2; ++i) {
    const std::optional<int> value =
        read_row(shot, area.center().y() + i * area.height() / 8, area.left(), area.right());
    if (!value || (agreed && *agreed != *value)) return std::nullopt;
    agreed = value;
  }
  return agreed;
}

// The cells of a grid of that many columns and rows, in reading order.
inline std::vector<QRect> grid_cells(const QSize& size, int columns, int rows) {
  std::vector<QRect> cells;
  const int w = size.width() / columns, h = size.height() / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) cells.emplace_back(c * w, r * h, w, h);
  return cells;
}

// Every cell's number, nothing for cells that show none.
inline std::vector<std::optional<int>> read_grid(const QImage& shot, int columns, int rows) {
  std::vector<std::optional<int>> frames;
  for (const QRect& cell : grid_cells(shot.size(), columns, rows)) frames.push_back(read(shot, cell));
  return frames;
}

}  // namespace frame_code
