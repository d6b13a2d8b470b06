#pragma once

#include "params/languages.h"

#include <QListWidget>
#include <QString>

#include <optional>

// The label of a language row: native language and country, and how much is translated when
// that is not everything.
QString language_row_text(const Language& language);

// The offered interface languages with their flags; a check mark shows the chosen one.
class LanguageList : public QListWidget {
  Q_OBJECT
 public:
  static constexpr int FLAG_WIDTH = 48;
  static constexpr int FLAG_HEIGHT = 36;
  static constexpr int CHECKMARK_SIZE = 36;

  explicit LanguageList(QWidget* parent = nullptr);

  void add_language_row(const Language& language);

  // Makes the row of that code current; an unknown code changes nothing.
  void setValue(const QString& code);
  std::optional<QString> value() const;

  // The check mark of a row, for whoever needs to see which row shows it.
  QWidget* checkmark(int row) const;

 private:
  void move_checkmark(QListWidgetItem* current, QListWidgetItem* previous);
};
