#pragma once

#include "params/enums.h"

#include <QRect>
#include <QSize>

// The cell a picture is made for, in device pixels (empty while it is not seen), with its aspect
// mode and zoom.
struct CellView {
  QSize cell;
  VideoAspect aspect = VideoAspect::FIT;
  double zoom = 1;

  bool operator==(const CellView& other) const {
    return cell == other.cell && aspect == other.aspect && zoom == other.zoom;
  }
  bool operator!=(const CellView& other) const { return !(*this == other); }
};

// Where a video's picture goes in a cell: the part of the picture that shows, and the rectangle
// of the cell it fills once scaled. FIT fills the cell and cuts what overflows, NONE shows the
// whole picture with bars, STRETCH fills the cell; the zoom enlarges around the centre.
struct PicturePlacement {
  // In the picture's pixels; its corner and size even, as the halved colour planes need.
  QRect source;
  // In the cell's pixels; empty when nothing shows.
  QRect target;

  static PicturePlacement place(QSize picture, QSize cell, VideoAspect aspect, double zoom);
  static PicturePlacement place(QSize picture, const CellView& view) {
    return place(picture, view.cell, view.aspect, view.zoom);
  }
};
