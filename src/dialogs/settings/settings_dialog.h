#pragma once

#include <QDialog>
#include <QHash>

class QListWidget;
class QStackedWidget;

// Edits every user setting but the recent lists: a section index on the left, one page per
// section on the right, each control bound to one key. OK stores the enabled controls' values.
class SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SettingsDialog(QWidget* parent = nullptr);

  void accept() override;

  // The control bound to a settings key, or the named control of a page.
  QWidget* control(const QString& object_name) const;
  QListWidget* section_index() const { return sections_; }
  QStackedWidget* pages() const { return pages_; }

 private:
  void build_widgets();
  QWidget* build_player_page();
  QWidget* build_language_page();
  QWidget* build_playlist_page();
  QWidget* build_video_page();
  QWidget* build_streaming_page();
  QWidget* build_logging_page();
  QWidget* build_advanced_page();
  void add_page(const QString& name, QWidget* page);
  void add_header(const QString& name);
  void customize();
  void fill_choices();
  void connect_signals();
  void set_ranges();
  void load_settings();
  void save_settings();
  void update_enabled_states();
  void show_section();
  void open_log_file();

  QListWidget* sections_;
  QStackedWidget* pages_;
  QHash<QString, QWidget*> pages_by_name_;
};
