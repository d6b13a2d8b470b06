/*
 * Works out which rectangle of a cell a picture fills and which part of the picture lands there.
 * Each axis gets a scale from the aspect mode and zoom; the scaled picture is centred and clipped
 * to the cell, and the clipped rectangle is divided by the same scale to find the source.
 */
#include "vlc_player/picture_placement.h"

#include <algorithm>
#include <cmath>

PicturePlacement PicturePlacement::place(QSize picture, QSize cell, VideoAspect aspect, double zoom) {
  // A side below 2 would make the upper clamp bounds further down negative, and a zero side would
  // divide by zero.
  if (picture.width() < 2 || picture.height() < 2 || cell.isEmpty() || zoom <= 0) return {};
  const double fill_x = double(cell.width()) / picture.width();
  const double fill_y = double(cell.height()) / picture.height();
  double scale_x = fill_x;
  double scale_y = fill_y;
  if (aspect == VideoAspect::FIT) scale_x = scale_y = std::max(fill_x, fill_y);
  if (aspect == VideoAspect::NONE) scale_x = scale_y = std::min(fill_x, fill_y);
  scale_x *= zoom;
  scale_y *= zoom;

  const double shown_width = picture.width() * scale_x;
  const double shown_height = picture.height() * scale_y;
  // Negative when the picture overflows: 400x200 in a 100x100 cell with FIT takes scale 0.5, shows
  // 200x100 and starts at -50, so the source runs from x = 100 to 300.
  const double left = (cell.width() - shown_width) / 2;
  const double top = (cell.height() - shown_height) / 2;
  const QRect target = QRect(int(std::lround(left)), int(std::lround(top)), int(std::lround(shown_width)),
                             int(std::lround(shown_height)))
                           .intersected(QRect(QPoint(0, 0), cell));
  if (target.width() < 1 || target.height() < 1) return {};

  // Back into the picture, widened to even edges.
  const auto even_down = [](double value) { return int(std::floor(value / 2)) * 2; };
  const auto even_up = [](double value) { return int(std::ceil(value / 2)) * 2; };
  const int source_left = std::clamp(even_down((target.left() - left) / scale_x), 0, picture.width() - 2);
  const int source_top = std::clamp(even_down((target.top() - top) / scale_y), 0, picture.height() - 2);
  const int source_right =
      std::clamp(even_up((target.left() + target.width() - left) / scale_x), source_left + 2, picture.width() & ~1);
  const int source_bottom =
      std::clamp(even_up((target.top() + target.height() - top) / scale_y), source_top + 2, picture.height() & ~1);
  return {QRect(source_left, source_top, source_right - source_left, source_bottom - source_top), target};
}
