#pragma once

#include <QImage>
#include <QWidget>

// The surface of a software-decoded video: one picture that the worker already scaled to the
// cell, drawn as it is at its place (QImage::offset, in device pixels) on black. Painting it
// is a plain copy; a picture made for another cell size (until the worker follows a resize) is
// scaled to fit meanwhile.
class VideoSurfaceSW : public QWidget {
  Q_OBJECT
 public:
  explicit VideoSurfaceSW(QWidget* parent = nullptr);

  // The picture and the cell size, in device pixels, it was made for; a null picture shows black.
  void set_picture(QImage picture, QSize made_for);
  const QImage& picture() const { return picture_; }
  // The size in device pixels that pictures should have.
  QSize device_size() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QSize made_for_;
};
