#pragma once

#include "params/enums.h"

#include <QRect>
#include <QSize>

// Where a video's picture goes in a cell: the part of the picture that shows, and the rectangle
// of the cell it fills once scaled. FIT fills the cell and cuts what overflows, NONE shows the
// whole picture with bars, STRETCH fills the cell; the zoom enlarges around the centre.
struct PicturePlacement {
  // In the picture's pixels; its corner and size even, as the halved colour planes need.
  QRect source;
  // In the cell's pixels; empty when nothing shows.
  QRect target;

  static PicturePlacement place(QSize picture, QSize cell, VideoAspect aspect, double zoom);
};
