#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

class QWidget;

// One settings key edited by one control of the settings dialog, found by its object name.
struct SettingBinding {
  QString key;
  QString control;
};

// Every setting the dialog edits, in page order; the recent lists are not among them.
const QVector<SettingBinding>& settings_bindings();

// Shows a stored value in a control; a spin box clamps it to its range, a drop-down without that
// value shows nothing.
void load_control(QWidget* control, const QVariant& value);
// The control's value in the type of the key's default, or nothing when the control shows none.
std::optional<QVariant> control_value(const QWidget* control);
