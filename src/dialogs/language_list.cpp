/*
 * Fills a list widget with one row per language and marks the current one with a check mark. Each
 * item carries its language code as user data, which setValue() and value() use to translate
 * between codes and rows. What the user sees is a separate widget laid over the item. Changing the
 * current item, by click, key or setValue(), emits the signal that runs move_checkmark(), so the
 * mark follows the selection without further calls.
 */
#include "dialogs/language_list.h"

#include "widgets/status_icon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QSvgWidget>

namespace {

constexpr int LABEL_FONT_PIXELS = 14;
constexpr int ROW_SPACING = 12;
const char* const CHECKMARK_NAME = "language_checkmark";

// Works word by word, so "español de España" becomes "Español De España".
QString title_case(const QString& text) {
  QStringList words = text.split(QLatin1Char(' '));
  for (QString& word : words)
    if (!word.isEmpty()) word = word.left(1).toUpper() + word.mid(1).toLower();
  return words.join(QLatin1Char(' '));
}

// The flag drawn from its SVG inside a thin grey frame.
QWidget* make_flag(const QString& code, QWidget* parent) {
  auto* frame = new QWidget(parent);
  // The name limits the style sheet's border to this frame; a rule without it would also reach the
  // child widgets.
  frame->setObjectName(QStringLiteral("language_flag"));
  frame->setAttribute(Qt::WA_StyledBackground);
  frame->setStyleSheet(QStringLiteral("#language_flag { border: 1px solid #666; }"));
  auto* layout = new QHBoxLayout(frame);
  // Leaves one pixel on each side, so the flag does not cover the border.
  layout->setContentsMargins(1, 1, 1, 1);
  auto* flag = new QSvgWidget(QStringLiteral(":/icons/flag_%1.svg").arg(code), frame);
  flag->setFixedSize(LanguageList::FLAG_WIDTH, LanguageList::FLAG_HEIGHT);
  layout->addWidget(flag);
  return frame;
}

}  // namespace

QString language_row_text(const Language& language) {
  const QLocale locale(language.code);
  // Both names below come from this locale in the language's own spelling.
  const QString completion =
      language.completion >= 100 ? QString() : QStringLiteral(" [%1 %]").arg(language.completion);
  // A completion of 85 adds " [85 %]", and 100 or more adds nothing. All three values go in
  // through one arg() call, so percent signs within them are not taken for places to fill.
  return QStringLiteral("<p><b>%1</b> (%2)%3</p>")
      .arg(title_case(locale.nativeLanguageName()), title_case(locale.nativeCountryName()), completion);
}

LanguageList::LanguageList(QWidget* parent) : QListWidget(parent) {
  // The check mark alone shows the choice, so a selected row looks like any other.
  QPalette list_palette = palette();
  list_palette.setColor(QPalette::Highlight, list_palette.color(QPalette::Base));
  list_palette.setColor(QPalette::HighlightedText, list_palette.color(QPalette::Text));
  setPalette(list_palette);
  for (const Language& language : LANGUAGES()) add_language_row(language);
  // Every mark starts hidden, so the list shows none until an item becomes current.
  connect(this, &QListWidget::currentItemChanged, this, &LanguageList::move_checkmark);
}

void LanguageList::add_language_row(const Language& language) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setSpacing(ROW_SPACING);
  layout->addWidget(make_flag(language.code, row));

  auto* label = new QLabel(language_row_text(language), row);
  label->setTextFormat(Qt::RichText);
  label->setOpenExternalLinks(true);
  QFont font = label->font();
  font.setPixelSize(LABEL_FONT_PIXELS);
  label->setFont(font);
  layout->addWidget(label);
  layout->addStretch();

  auto* mark = new StatusIcon(row);
  mark->setObjectName(QLatin1String(CHECKMARK_NAME));
  mark->set_icon(QIcon::fromTheme(QStringLiteral("checkmark")));
  mark->setFixedSize(CHECKMARK_SIZE, CHECKMARK_SIZE);
  // Keeps its room while hidden, so rows do not shift as the mark moves.
  QSizePolicy policy = mark->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  mark->setSizePolicy(policy);
  mark->setVisible(false);
  layout->addWidget(mark);

  // Passing the list as parent appends the item, so rows keep the order of LANGUAGES().
  auto* item = new QListWidgetItem(this);
  item->setData(Qt::UserRole, language.code);
  // An item does not take its size from the widget set on it; without the hint the row would get
  // the height of an empty text item.
  item->setSizeHint(row->sizeHint());
  // The list takes ownership of the row widget here.
  setItemWidget(item, row);
}

void LanguageList::setValue(const QString& code) {
  // An unknown code runs through the loop and leaves the current item as it was.
  for (int row = 0; row < count(); ++row) {
    QListWidgetItem* row_item = item(row);
    if (row_item->data(Qt::UserRole).toString() != code) continue;
    setCurrentItem(row_item);
    scrollToItem(row_item);
    return;
  }
}

std::optional<QString> LanguageList::value() const {
  const QListWidgetItem* current = currentItem();
  if (!current) return std::nullopt;
  return current->data(Qt::UserRole).toString();
}

QWidget* LanguageList::checkmark(int row) const {
  QWidget* widget = itemWidget(item(row));
  // Looked up by object name because the row holds other widgets too, such as the flag and the
  // label.
  return widget ? widget->findChild<QWidget*>(QLatin1String(CHECKMARK_NAME)) : nullptr;
}

void LanguageList::move_checkmark(QListWidgetItem* current, QListWidgetItem* previous) {
  // The previous item is null on the first choice, and the current one is null when nothing
  // remains current. Comparing with current hides the old mark and shows the new one in the same
  // pass.
  for (QListWidgetItem* item : {previous, current}) {
    if (!item) continue;
    if (QWidget* mark = checkmark(row(item))) mark->setVisible(item == current);
  }
}
