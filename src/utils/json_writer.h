#pragma once

#include <QString>
#include <QVector>

// Writes JSON in the program's fixed text form: keys in the order given, separators ", " and
// ": ", everything outside ASCII as \u escapes (surrogate pairs beyond the basic plane), reals in
// their shortest round-trip form with a ".0" on whole values.
class JsonWriter {
 public:
  JsonWriter& begin_object();
  JsonWriter& end_object();
  JsonWriter& begin_array();
  JsonWriter& end_array();
  JsonWriter& key(const QString& name);
  JsonWriter& string(const QString& value);
  JsonWriter& integer(qint64 value);
  JsonWriter& real(double value);
  JsonWriter& boolean(bool value);
  JsonWriter& null();

  const QString& text() const { return out_; }

  static QString quote(const QString& value);
  static QString format_real(double value);

 private:
  void before_value();

  QString out_;
  // One entry per open container: whether it already holds an element.
  QVector<bool> has_items_;
  bool after_key_ = false;
};
