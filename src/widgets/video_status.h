#pragma once

#include <QString>
#include <QWidget>

class LoadingBars;
class StatusIcon;
class StatusInfo;

// What a video block shows while it has no picture: the loading bars or a status icon, and the
// latest status message with its progress beneath.
class VideoStatus : public QWidget {
  Q_OBJECT
 public:
  // "processing" is the loading bars; any other name is an icon of the current icon theme.
  explicit VideoStatus(QWidget* parent = nullptr, const QString& icon = QStringLiteral("processing"),
                       const QString& status_text = QString());

  const QString& icon() const { return icon_; }
  void set_icon(const QString& icon);
  const QString& status_text() const;
  // The message box shows only for a text and a display tall enough to leave room for it.
  void set_status_text(const QString& text);
  int percent() const;
  void set_percent(int percent);

  LoadingBars* loading_bars() const { return loading_bars_; }
  StatusIcon* status_icon() const { return status_icon_; }
  StatusInfo* status_info() const { return status_info_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void update_status_info();

  QString icon_;
  LoadingBars* loading_bars_;
  StatusIcon* status_icon_;
  StatusInfo* status_info_;
};
