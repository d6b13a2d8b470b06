#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// The complete table of settings keys with their defaults, in table order.
struct SettingDef {
  QString key;
  QVariant default_value;
};

const QVector<SettingDef>& settings_table();
