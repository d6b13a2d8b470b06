/*
 * Runs the modal settings window, with an index of sections on the left and a stack of pages on
 * the right. The pages create controls with object names, and everything after that finds them by
 * name. The constructor fills the choices, sets the ranges and then loads the stored values; the
 * edits stay in the widgets until accept() writes them back, so cancelling changes no setting.
 * Whether a control is enabled also decides whether it is saved.
 */
#include "dialogs/settings/settings_dialog.h"

#include "dialogs/custom_message_box.h"
#include "dialogs/dialog_buttons.h"
#include "dialogs/resolver_patterns_list.h"
#include "dialogs/settings/settings_binding.h"
#include "params/enums.h"
#include "params/env.h"
#include "settings/settings.h"
#include "utils/log_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr QSize INITIAL_SIZE(732, 451);
constexpr int INDEX_WIDTH = 200;
constexpr int INDEX_MIN_HEIGHT = 400;
constexpr int INDEX_FONT_PIXELS = 16;
constexpr int PAGES_MIN_WIDTH = 500;
constexpr int PAGES_SPACING = 12;
constexpr int LOG_BUTTON_MIN_WIDTH = 130;

// Each spin box is usable only while its check box is checked.
const QVector<QPair<const char*, const char*>> SWITCHED_SPIN_BOXES{
    {"timeoutOverlayFlag", "timeoutOverlay"},
    {"timeoutMouseHideFlag", "timeoutMouseHide"},
    {"logLimit", "logLimitSize"},
    {"logLimit", "logLimitBackups"},
    {"playerRecentList", "playerRecentListSize"},
};

// An invalid variant, which is what a drop-down without a choice returns, matches neither driver
// and counts as not multi-process.
bool is_multi_process(const QVariant& driver) {
  return driver == QVariant::fromValue(VideoDriver::VLC_SW) || driver == QVariant::fromValue(VideoDriver::VLC_HW);
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent), sections_(new QListWidget(this)), pages_(new QStackedWidget(this)) {
  build_widgets();
  customize();
  fill_choices();
  // Connected after filling, so the index changes caused by adding the first items do not reach
  // the slots.
  connect_signals();
  // Ranges come before values, so a hand-edited value outside a range is shown and saved clamped.
  set_ranges();
  load_settings();
  // Needed even though loading can trigger the same slot: a check box whose loaded state equals
  // its initial one emits no toggled signal, and its spin box would keep the wrong state.
  update_enabled_states();
  control("streamingWildcardHelp")->hide();
  const QList<QListWidgetItem*> player = sections_->findItems(tr("Player"), Qt::MatchExactly);
  // Row 0 is a header, so the start page is picked by its title. The signals are already
  // connected, so this also brings up the page through show_section().
  sections_->setCurrentItem(player.value(0));
}

// Searches all descendants and returns null for an unknown name. Most callers use the result
// unchecked, so renaming a control means changing every string that refers to it.
QWidget* SettingsDialog::control(const QString& object_name) const { return findChild<QWidget*>(object_name); }

void SettingsDialog::add_page(const QString& name, QWidget* page) {
  auto* item = new QListWidgetItem(name, sections_);
  item->setData(Qt::UserRole, name);
  pages_->addWidget(page);
  // Keyed by the translated title, which show_section() reads back from the item. Two pages must
  // therefore not share a title in any language, or the later one would replace the earlier.
  pages_by_name_.insert(name, page);
}

void SettingsDialog::add_header(const QString& name) {
  auto* item = new QListWidgetItem(name, sections_);
  // Having no flags at all is also what marks an entry as a header for customize().
  item->setFlags(Qt::NoItemFlags);
  QFont font = sections_->font();
  font.setBold(true);
  item->setFont(font);
}

void SettingsDialog::build_widgets() {
  set_dialog_window_buttons(this);
  setWindowTitle(tr("Settings"));
  setModal(true);
  setSizeGripEnabled(true);
  resize(INITIAL_SIZE);

  // The order of these calls is the order of the index.
  add_header(tr("General"));
  add_page(tr("Player"), build_player_page());
  add_page(tr("Language"), build_language_page());
  add_header(tr("Defaults"));
  add_page(tr("Playlist"), build_playlist_page());
  add_page(tr("Video"), build_video_page());
  add_header(tr("Miscellaneous"));
  add_page(tr("Streaming"), build_streaming_page());
  add_page(tr("Logging"), build_logging_page());
  add_page(tr("Advanced"), build_advanced_page());

  sections_->setObjectName("sectionIndex");
  sections_->setFixedWidth(INDEX_WIDTH);
  sections_->setMinimumHeight(INDEX_MIN_HEIGHT);
  pages_->setMinimumWidth(PAGES_MIN_WIDTH);

  auto* open_log = new QPushButton(tr("Open log file"), this);
  open_log->setObjectName("openLogFile");
  open_log->setMinimumWidth(LOG_BUTTON_MIN_WIDTH);
  connect(open_log, &QPushButton::clicked, this, &SettingsDialog::open_log_file);
  QDialogButtonBox* buttons = make_ok_cancel_buttons(this);

  auto* body = new QHBoxLayout;
  body->setSpacing(PAGES_SPACING);
  body->addWidget(sections_);
  // The pages take all extra width, while the index keeps its fixed one.
  body->addWidget(pages_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(open_log);
  bottom->addStretch(1);
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(bottom);
}

void SettingsDialog::customize() {
  QFont index_font = sections_->font();
  index_font.setPixelSize(INDEX_FONT_PIXELS);
  sections_->setFont(index_font);
  // Headers are disabled so they cannot be chosen, yet keep the normal text colour.
  const QBrush text = sections_->palette().brush(QPalette::Active, QPalette::Text);
  for (int row = 0; row < sections_->count(); ++row) {
    QListWidgetItem* item = sections_->item(row);
    QFont font = index_font;
    // Each item carries its own font, which overrides the list's, so the new size has to be set
    // per item and the bold of the headers applied again.
    font.setBold(item->flags() == Qt::NoItemFlags);
    item->setFont(font);
    if (item->flags() == Qt::NoItemFlags) item->setForeground(text);
  }

  auto* decoder = findChild<QGroupBox*>("videoDecoderGroup");
  QFont bold = decoder->font();
  bold.setBold(true);
  decoder->setFont(bold);
  // Child widgets inherit the group box's font, so making its title bold would make its contents
  // bold too; each descendant is set back to normal.
  for (QWidget* child : decoder->findChildren<QWidget*>()) {
    QFont normal = child->font();
    normal.setBold(false);
    child->setFont(normal);
  }

  const bool linux_only_shown = env().IS_LINUX;
  // Hiding does not disable a control, so save_settings() still writes back the value that was
  // loaded into it.
  control("playerStayOnTop")->setVisible(!env().IS_LINUX);
  for (const char* name : {"experimentalHeader", "miscOpaqueHWOverlay", "miscFakeOverlayInvisibility"})
    control(QString::fromLatin1(name))->setVisible(linux_only_shown);
}

void SettingsDialog::connect_signals() {
  connect(sections_, &QListWidget::currentItemChanged, this, &SettingsDialog::show_section);
  // A click beside the entries or on a header must not leave the index without a selection.
  connect(sections_, &QListWidget::itemSelectionChanged, this, [this] {
    if (sections_->selectedItems().isEmpty() && sections_->currentItem()) sections_->currentItem()->setSelected(true);
  });
  // A check box listed with two spin boxes, such as logLimit, is connected twice. The slot then
  // runs twice with the same result, as it only derives states from the widgets.
  for (const auto& pair : SWITCHED_SPIN_BOXES)
    connect(qobject_cast<QCheckBox*>(control(QString::fromLatin1(pair.first))), &QCheckBox::toggled, this,
            &SettingsDialog::update_enabled_states);
  connect(qobject_cast<QComboBox*>(control("playerVideoDriver")), qOverload<int>(&QComboBox::currentIndexChanged), this,
          &SettingsDialog::update_enabled_states);
}

// Recomputes every dependent control from scratch, so it does not matter which signal called it or
// in what order.
void SettingsDialog::update_enabled_states() {
  for (const auto& pair : SWITCHED_SPIN_BOXES)
    control(QString::fromLatin1(pair.second))
        ->setEnabled(qobject_cast<QCheckBox*>(control(QString::fromLatin1(pair.first)))->isChecked());
  const auto* driver = qobject_cast<QComboBox*>(control("playerVideoDriver"));
  control("playerVideoDriverPlayers")->setEnabled(is_multi_process(driver->currentData()));
}

void SettingsDialog::show_section() {
  QListWidgetItem* item = sections_->currentItem();
  if (!item) return;
  // Headers have no entry in the map, so the page on display stays if one becomes current.
  if (QWidget* page = pages_by_name_.value(item->text())) pages_->setCurrentWidget(page);
}

void SettingsDialog::load_settings() {
  Settings& settings = Settings::instance();
  for (const SettingBinding& binding : settings_bindings())
    load_control(control(binding.control), settings.get(binding.key));
}

void SettingsDialog::save_settings() {
  Settings& settings = Settings::instance();
  for (const SettingBinding& binding : settings_bindings()) {
    const QWidget* widget = control(binding.control);
    // A disabled control keeps its stored value: typing a new logLimitSize and then unchecking
    // logLimit saves the check box but not the typed size.
    if (!widget->isEnabled()) continue;
    // A drop-down or list without a choice returns nothing, and its key is skipped rather than
    // overwritten.
    if (const std::optional<QVariant> value = control_value(widget)) settings.set(binding.key, *value);
  }
  settings.sync();
}

void SettingsDialog::accept() {
  // A marked pattern row is not stored; say so rather than drop what the user typed unnoticed.
  const auto* patterns = findChild<ResolverPatternsList*>("streamingResolverPriorityPatterns");
  if (patterns->unusable_row_count() > 0) {
    const QString text =
        tr("Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?");
    const QString title = QCoreApplication::translate("Dialog", "Warning");
    // Any answer but Yes returns before anything is saved and leaves the dialog open, so the
    // marked rows can still be corrected.
    if (QCustomMessageBox::question(this, title, text) != QMessageBox::Yes) return;
  }
  // Saved before the base class closes the dialog and emits accepted(), so code reacting to that
  // signal already reads the new settings.
  save_settings();
  QDialog::accept();
}

void SettingsDialog::open_log_file() {
  const QString path = log_file_path();
  // Checked up front so that a missing file gives a clear message instead of starting an external
  // program with nothing to open.
  if (!QFile::exists(path)) {
    QCustomMessageBox::critical(this, QCoreApplication::translate("Dialog", "Error"),
                                QCoreApplication::translate("Error", "Log file does not exist!"));
    return;
  }
  // Inside a snap the portal handles xdg-open, not Qt's own desktop services.
  if (env().IS_SNAP) QProcess::startDetached(QStringLiteral("xdg-open"), {path});
  else QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
