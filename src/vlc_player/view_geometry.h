#pragma once

#include "params/enums.h"

#include <QSize>
#include <QString>

// What libVLC is given to show a video of one size in a cell of another: its aspect ratio and
// crop geometry, each as a "first:second" pair.
struct ViewCrop {
  QSize aspect_ratio;
  QSize crop_geometry;
};

// FIT keeps the proportions and fills the cell, cropping what overflows; STRETCH takes the
// cell's proportions; NONE shows the whole picture with bars.
ViewCrop calc_crop(QSize video, QSize cell, VideoAspect aspect);
// 0 lets libVLC fit the picture to its window (unknown video size, or no zoom); otherwise the
// factor that fills (FIT) or fits (STRETCH, NONE) the cell, times the zoom.
double calc_resize_scale(QSize video, QSize cell, VideoAspect aspect, double zoom);
// "16:9"
QString ratio_text(QSize pair);
