#include "dialogs/dialog_buttons.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

namespace {

// A title bar's own font is bold and somewhat larger than a dialog's; its icon and close button
// take room of their own.
constexpr double TITLE_FONT_SCALE = 1.25;
constexpr int TITLE_BAR_BUTTONS_WIDTH = 120;

}  // namespace

QDialogButtonBox* make_ok_cancel_buttons(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  // Some styles put icons on standard buttons; these dialogs never show them.
  for (QAbstractButton* button : buttons->buttons()) button->setIcon(QIcon());
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

void set_dialog_window_buttons(QWidget* dialog) {
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
}

void fit_title(QWidget* dialog) {
  QFont font = dialog->font();
  font.setBold(true);
  // The window system shows the application's name after the title.
  QString title = dialog->windowTitle();
  const QString app_name = QGuiApplication::applicationDisplayName();
  if (!app_name.isEmpty() && !title.endsWith(app_name)) title += QStringLiteral(" \u2014 ") + app_name;
  const int text_width = QFontMetrics(font).horizontalAdvance(title);
  const int width = static_cast<int>(text_width * TITLE_FONT_SCALE) + TITLE_BAR_BUTTONS_WIDTH;
  // Through the layout: a layout that sets the dialog's minimum size would undo a minimum set here.
  if (QLayout* layout = dialog->layout())
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
  else dialog->setMinimumWidth(width);
}
