#pragma once

#include "widgets/overlay/overlay_widget.h"

class QPainter;
class QVariantAnimation;

// A square button that draws its own glyph; it has an "off" state with a second glyph.
class OverlayButton : public OverlayWidget {
  Q_OBJECT
 public:
  static constexpr int SIZE = MIN_HEIGHT;

  explicit OverlayButton(QWidget* parent = nullptr);

  bool is_off() const { return is_off_; }
  virtual void set_off(bool is_off);

 Q_SIGNALS:
  void clicked();

 protected:
  virtual void icon(const QRect& rect, QPainter& painter, const QColor& foreground, const QColor& background) const = 0;
  virtual void icon_off(const QRect& rect, QPainter& painter, const QColor& foreground,
                        const QColor& background) const = 0;
  // The glyph of the current state.
  virtual void draw_glyph(const QRect& rect, QPainter& painter, const QColor& foreground,
                          const QColor& background) const;

  void paint(QPainter& painter) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool is_off_ = false;
};

// A button that can show a turning spinner while a request waits for its answer.
class OverlayButtonDynamic : public OverlayButton {
  Q_OBJECT
 public:
  static constexpr int TURN_MS = 500;

  explicit OverlayButtonDynamic(QWidget* parent = nullptr);

  bool is_busy() const;
  void set_busy();
  int angle() const { return angle_; }
  // Any answer ends the wait.
  void set_off(bool is_off) override;

 protected:
  void draw_glyph(const QRect& rect, QPainter& painter, const QColor& foreground,
                  const QColor& background) const override;

 private:
  QVariantAnimation* spinner_;
  int angle_ = 0;
};

// Off while playing: the play triangle invites to play, the pause bars to pause.
class OverlayPlayPauseButton : public OverlayButtonDynamic {
  Q_OBJECT
 public:
  using OverlayButtonDynamic::OverlayButtonDynamic;

 protected:
  void icon(const QRect& rect, QPainter& painter, const QColor& foreground, const QColor& background) const override;
  void icon_off(const QRect& rect, QPainter& painter, const QColor& foreground,
                const QColor& background) const override;
};

class OverlayExitButton : public OverlayButton {
  Q_OBJECT
 public:
  using OverlayButton::OverlayButton;

 protected:
  void icon(const QRect& rect, QPainter& painter, const QColor& foreground, const QColor& background) const override;
  void icon_off(const QRect& rect, QPainter& painter, const QColor& foreground,
                const QColor& background) const override;
};

// Loads the video again: a circling arrow; nothing when off.
class OverlayReloadButton : public OverlayButton {
  Q_OBJECT
 public:
  using OverlayButton::OverlayButton;

 protected:
  void icon(const QRect& rect, QPainter& painter, const QColor& foreground, const QColor& background) const override;
  void icon_off(const QRect& rect, QPainter& painter, const QColor& foreground,
                const QColor& background) const override;
};

// Off while muted: the speaker loses its sound bar.
class OverlayVolumeButton : public OverlayButton {
  Q_OBJECT
 public:
  using OverlayButton::OverlayButton;

 protected:
  void icon(const QRect& rect, QPainter& painter, const QColor& foreground, const QColor& background) const override;
  void icon_off(const QRect& rect, QPainter& painter, const QColor& foreground,
                const QColor& background) const override;
};
