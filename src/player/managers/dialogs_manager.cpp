/*
 * Opens message boxes and the about dialog over the main window; about and warning are also
 * offered as commands, while error has none.
 */
#include "player/managers/dialogs_manager.h"

#include "dialogs/about_dialog.h"
#include "dialogs/custom_message_box.h"
#include "utils/qt_helpers.h"

CommandMap DialogsManager::commands() {
  return {
      {"about",
       [this](const QVariantList&) {
         about();
         return QVariant();
       }},
      {"warning",
       [this](const QVariantList& a) {
         warning(a.value(0).toString());
         return QVariant();
       }},
  };
}

void DialogsManager::error(const QString& message) {
  QCustomMessageBox::critical(window(), translate("Dialog", "Error"), message);
}

void DialogsManager::warning(const QString& message) {
  QCustomMessageBox::warning(window(), translate("Dialog", "Warning"), message);
}

void DialogsManager::about() {
  // The dialog can live on the stack because exec returns only once it is closed.
  AboutDialog dialog(window());
  dialog.exec();
}
