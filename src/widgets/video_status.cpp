#include "widgets/video_status.h"

#include "widgets/loading_bars.h"
#include "widgets/status_icon.h"
#include "widgets/status_info.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString PROCESSING_ICON = QStringLiteral("processing");
constexpr int SPACING = 20;
constexpr qreal OPACITY = 0.99;
constexpr int MIN_HEIGHT_WITH_INFO = 150;
constexpr int MAX_INFO_MIN_HEIGHT = 40;

}  // namespace

VideoStatus::VideoStatus(QWidget* parent, const QString& icon, const QString& status_text)
    : QWidget(parent), loading_bars_(new LoadingBars(this)), status_icon_(new StatusIcon(this)),
      status_info_(new StatusInfo(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(SPACING);
  layout->addWidget(loading_bars_, 1);
  layout->addWidget(status_icon_, 1);
  // The message box takes the middle four sixths of the width.
  auto* info_row = new QHBoxLayout;
  info_row->setSpacing(0);
  info_row->addStretch(1);
  info_row->addWidget(status_info_, 4);
  info_row->addStretch(1);
  layout->addLayout(info_row);

  set_icon(icon);
  set_status_text(status_text);
}

void VideoStatus::set_icon(const QString& icon) {
  icon_ = icon;
  const bool processing = icon == PROCESSING_ICON;
  status_icon_->set_icon(processing ? QIcon() : QIcon::fromTheme(icon));
  loading_bars_->setVisible(processing);
  status_icon_->setVisible(!processing);
}

const QString& VideoStatus::status_text() const { return status_info_->text(); }

void VideoStatus::set_status_text(const QString& text) {
  status_info_->set_text(text);
  update_status_info();
}

int VideoStatus::percent() const { return status_info_->percent(); }

void VideoStatus::set_percent(int percent) { status_info_->set_percent(percent); }

// The background, nearly opaque, painted by hand: an opacity effect over the whole status would
// render the whole window again for every video picture beneath it. The children, painted over
// it at full opacity, differ from the effect's look by one percent.
void VideoStatus::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(OPACITY);
  painter.fillRect(rect(), palette().brush(backgroundRole()));
}

void VideoStatus::resizeEvent(QResizeEvent*) {
  update_status_info();
  const int margin_x = width() / 10;
  const int margin_y = height() / 10;
  layout()->setContentsMargins(margin_x, margin_y, margin_x, margin_y);
}

void VideoStatus::update_status_info() {
  const bool visible = !status_info_->text().isEmpty() && height() >= MIN_HEIGHT_WITH_INFO;
  if (visible) {
    const int min_height = std::min(height() / 10, MAX_INFO_MIN_HEIGHT);
    status_info_->setMinimumHeight(min_height);
    status_info_->setMaximumHeight(min_height * 3 / 2);
  }
  status_info_->setVisible(visible);
}
