/*
 * Assembles the controls laid over a player and links them to its state. The constructor stacks
 * two layers, one with the rows of controls and one with the border, and sets what is visible at
 * the start. From then on the setters push state from outside into the labels, bars and buttons,
 * while user input travels the other way, from the controls' signals to the block's own members.
 * Whether the length is known is remembered in the progress bar's enabled flag, which position
 * updates set and the time label's visibility reads on every update and resize.
 */
#include "widgets/overlay/overlay_block.h"

#include "models/css_color.h"
#include "params/constants.h"
#include "utils/logging.h"
#include "utils/time_text.h"
#include "widgets/overlay/overlay_bars.h"
#include "widgets/overlay/overlay_border.h"
#include "widgets/overlay/overlay_buttons.h"
#include "widgets/overlay/overlay_labels.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QStackedLayout>

namespace {

const Logger& logger() {
  static const Logger instance(QStringLiteral("OverlayBlock"));
  return instance;
}

// Cuts off the rest, so 5999 ms counts as 5 s.
qint64 whole_seconds(qint64 ms) { return ms / 1000; }

}  // namespace

OverlayBlock::OverlayBlock(QWidget* parent)
    : QWidget(parent), title_label_(new OverlayLabel(this)), info_label_(new OverlayShortLabel(this)),
      time_label_(new OverlayShortLabel(this)), hover_tip_(new OverlayShortLabelFloating(this)),
      progress_bar_(new OverlayProgressBar(this)), placeholder_(new QWidget(this)),
      volume_bar_(new OverlayVolumeBar(this)), border_(new OverlayBorder(this)),
      play_pause_button_(new OverlayPlayPauseButton(this)), exit_button_(new OverlayExitButton(this)),
      volume_button_(new OverlayVolumeButton(this)), reload_button_(new OverlayReloadButton(this)),
      painted_controls_({title_label_, info_label_, time_label_, hover_tip_, progress_bar_, volume_bar_, border_,
                         play_pause_button_, exit_button_, volume_button_, reload_button_}) {
  auto* layers = new QStackedLayout(this);
  // StackAll keeps both layers visible at once; the default mode would show only the current one.
  layers->setStackingMode(QStackedLayout::StackAll);
  layers->setContentsMargins(0, 0, 0, 0);
  layers->addWidget(make_control_layer());
  layers->addWidget(border_);
  // Added widgets go to the bottom; the border stays visible above a layer that paints a background.
  border_->raise();

  // The block starts as if no length were known: the placeholder holds the progress bar's room,
  // and the time label waits for the first resize or position.
  info_label_->hide();
  hover_tip_->hide();
  time_label_->hide();
  progress_bar_->hide();
  placeholder_->show();
  border_->hide();
  reload_button_->hide();

  info_timer_.setSingleShot(true);
  info_timer_.setInterval(INFO_LABEL_MS);
  connect(&info_timer_, &QTimer::timeout, info_label_, &QWidget::hide);
  connect_controls();
}

QWidget* OverlayBlock::make_control_layer() {
  // The controls were created as children of the block; attaching the layouts moves them under
  // this layer or player_controls_. The hover tip is in no layout and stays a direct child of the
  // block, free to be placed over the rest.
  auto* layer = new QWidget(this);

  auto* title_row = new QHBoxLayout;
  title_row->addWidget(title_label_, 1);
  title_row->addWidget(reload_button_);
  title_row->addWidget(exit_button_);
  auto* info_row = new QHBoxLayout;
  info_row->addWidget(info_label_);
  info_row->addStretch(1);
  auto* top = new QVBoxLayout;
  top->addLayout(title_row);
  top->addLayout(info_row);

  auto* volume_column = new QVBoxLayout;
  // The spacer takes the height beyond the bar's maximum, so the bar stays at the bottom, near the
  // volume button.
  volume_column->addStretch();
  volume_column->addWidget(volume_bar_, 1);
  auto* middle = new QHBoxLayout;
  middle->addStretch();
  middle->addLayout(volume_column);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(play_pause_button_);
  bottom->addWidget(time_label_);
  bottom->addWidget(progress_bar_, 1);
  // Has the same stretch as the progress bar and is shown in its place, so the volume button stays
  // at the far end either way.
  bottom->addWidget(placeholder_, 1);
  bottom->addWidget(volume_button_);

  // A widget of its own lets set_status_mode() hide all of these controls with one call while the
  // title row stays.
  player_controls_ = new QWidget(layer);
  auto* controls = new QVBoxLayout(player_controls_);
  controls->setContentsMargins(0, 0, 0, 0);
  controls->addLayout(middle, 1);
  controls->addLayout(bottom);

  auto* rows = new QVBoxLayout(layer);
  rows->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
  rows->addLayout(top);
  rows->addWidget(player_controls_, 1);
  // Gets space only when player_controls_ is hidden; it then fills the height and keeps the title
  // row at the top.
  rows->addStretch(0);
  return layer;
}

void OverlayBlock::connect_controls() {
  connect(progress_bar_, &OverlayProgressBar::position_changed, this, &OverlayBlock::set_vid_pos);
  // Hovering is handled within the block, from bar to tip; the other signals of the bars and
  // buttons go to members of the block.
  connect(progress_bar_, &OverlayProgressBar::hover, hover_tip_, &OverlayShortLabelFloating::show_hover);
  connect(progress_bar_, &OverlayProgressBar::leave, hover_tip_, &QWidget::hide);
  connect(volume_bar_, &OverlayVolumeBar::fraction_changed, this, &OverlayBlock::set_volume);
  connect(exit_button_, &OverlayButton::clicked, this, &OverlayBlock::exit_clicked);
  connect(play_pause_button_, &OverlayButton::clicked, this, &OverlayBlock::play_pause_clicked);
  connect(volume_button_, &OverlayButton::clicked, this, &OverlayBlock::mute_unmute_clicked);
  connect(reload_button_, &OverlayButton::clicked, this, &OverlayBlock::reload_clicked);
}

void OverlayBlock::set_layout_geometry(const QRect& rect) { setGeometry(rect); }

void OverlayBlock::draw_opaque() {
  opacity_ = 1.0;
  update();
}

void OverlayBlock::set_position(qint64 time_ms, qint64 length_ms) {
  // A length of -1 means it is unknown: the time is shown alone, and there is no bar to seek on.
  if (length_ms == -1) {
    hover_tip_->hide();
    progress_bar_->setEnabled(false);
    progress_bar_->hide();
    placeholder_->show();
    time_label_->set_text(get_time_txt(whole_seconds(time_ms)));
  } else {
    progress_bar_->setEnabled(true);
    progress_bar_->show();
    placeholder_->hide();
    hover_tip_->set_length(length_ms);
    // The position takes the length's form, so that both read alike: 00:05 / 01:40.
    const qint64 length_s = whole_seconds(length_ms);
    time_label_->set_text(get_time_txt(whole_seconds(time_ms), length_s) + QStringLiteral(" / ") +
                          get_time_txt(length_s));
    // 5000 ms of 100000 gives 0.05; a length of 0 gives an empty bar instead of a division by
    // zero.
    progress_bar_->set_position(length_ms > 0 ? static_cast<double>(time_ms) / length_ms : 0.0);
  }
  // Has to follow the setEnabled() calls above, whose result it reads.
  update_time_label_visibility();
}

void OverlayBlock::set_loop_start(double fraction) { progress_bar_->set_loop_start(fraction); }

void OverlayBlock::set_loop_end(double fraction) { progress_bar_->set_loop_end(fraction); }

void OverlayBlock::set_label(const QString& text) { title_label_->set_text(text); }

void OverlayBlock::set_color(const QString& color_text) {
  const std::optional<QColor> color = parse_css_color(color_text);
  // Unreadable text leaves every control in its former colour.
  if (!color) {
    logger().warning(QStringLiteral("Ignoring unreadable overlay colour \"%1\"").arg(color_text));
    return;
  }
  for (OverlayWidget* control : painted_controls_) control->set_color(*color);
}

void OverlayBlock::set_info_label(const QString& text) {
  info_label_->set_text(text);
  info_label_->show();
  // Starting a running timer restarts it, so a text that replaces another gets the full
  // INFO_LABEL_MS.
  info_timer_.start();
}

void OverlayBlock::set_is_in_progress() { play_pause_button_->set_busy(); }

// The button's off state stands for playing, so the flag is inverted here, unlike for the mute
// button.
void OverlayBlock::set_is_paused(bool is_paused) { play_pause_button_->set_off(!is_paused); }

void OverlayBlock::set_is_muted(bool is_muted) {
  volume_button_->set_off(is_muted);
  volume_bar_->setVisible(!is_muted);
}

void OverlayBlock::set_volume_position(double fraction) { volume_bar_->set_fraction(fraction); }

void OverlayBlock::set_is_active(bool is_active) { border_->setVisible(is_active); }

void OverlayBlock::set_volume_button_visible(bool is_visible) { volume_button_->setVisible(is_visible); }

void OverlayBlock::set_status_mode(bool is_status) {
  player_controls_->setVisible(!is_status);
  reload_button_->setVisible(is_status);
  // The tip lies outside player_controls_, so hiding those does not hide it.
  if (is_status) hover_tip_->hide();
}

void OverlayBlock::resizeEvent(QResizeEvent* event) {
  update_time_label_visibility();
  QWidget::resizeEvent(event);
}

void OverlayBlock::update_time_label_visibility() {
  // With a known length the label gives way to the bar at NARROW_WIDTH or less; without one it
  // always shows. isVisible() would not do as the test, since it is also false while a parent is
  // hidden.
  time_label_->setVisible(width() > NARROW_WIDTH || !progress_bar_->isEnabled());
}

void OverlayBlock::customEvent(QEvent* event) {
  if (event->type() != constants::OVERLAY_ACTIVITY_EVENT) return;
  // Qt does not pass custom events up to parents by itself, so a new one is sent on. sendEvent()
  // returns only after delivery, which lets the event live on the stack. Without a parent the
  // activity ends here.
  if (QWidget* block = parentWidget()) {
    QEvent activity(constants::OVERLAY_ACTIVITY_EVENT);
    QCoreApplication::sendEvent(block, &activity);
  }
}
