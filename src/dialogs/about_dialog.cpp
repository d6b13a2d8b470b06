/*
 * Builds the about window and the rich text of its credits box. The constructor stacks logo, name,
 * version, links and credits in one column, and takes the credits text from credits_html(). That
 * static function needs no dialog: it passes groups of Attribution values to section(), which
 * turns each into a paragraph through credit_line(). Visible text goes through translation first
 * and gets its names and addresses put in afterwards, so the placeholders in braces have to
 * survive translation unchanged.
 */
#include "dialogs/about_dialog.h"

#include "dialogs/dialog_buttons.h"

#include "params/env.h"
#include "params/identity.h"
#include "params/languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QSvgWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <boost/version.hpp>
#include <curl/curlver.h>

namespace {

// Puts the paragraphs under the heading in the order given; an empty list gives the heading alone.
QString section(const QString& heading, const QVector<Attribution>& lines) {
  QString html = QStringLiteral("<h3>%1</h3>").arg(heading);
  for (const Attribution& line : lines) html += credit_line(line);
  return html;
}

QString boost_version() {
  // BOOST_VERSION packs the three parts into one integer. For example 108300 gives 108300 / 100000
  // = 1, 1083 % 1000 = 83 and 108300 % 100 = 0, so "1.83.0".
  return QStringLiteral("%1.%2.%3")
      .arg(BOOST_VERSION / 100000)
      .arg(BOOST_VERSION / 100 % 1000)
      .arg(BOOST_VERSION % 100);
}

}  // namespace

QString credit_line(const Attribution& a) {
  // Trimming removes the joining space when the version is empty, so such an entry shows its title
  // alone.
  const QString title = (a.title + QLatin1Char(' ') + a.version).trimmed();
  // The replacements run one after another on the text built so far, so a value put in early is
  // searched again for the later placeholders. The link uses the two-argument arg(), which fills
  // both places in one pass: a "%2" inside the address is not mistaken for the author's place.
  return QStringLiteral(
             "<p style=\"line-height: 130%\"><b>{APP_TITLE}</b><br>{APP_URL}<br><i>{LICENSED_UNDER}<br>"
             "{APP_LICENSE}</i></p>")
      .replace(QStringLiteral("{APP_TITLE}"), title)
      .replace(QStringLiteral("{APP_URL}"), QStringLiteral("<a href=\"%1\">%2</a>").arg(a.url, a.author))
      .replace(QStringLiteral("{LICENSED_UNDER}"), QCoreApplication::translate("AboutDialog", "Licensed under"))
      .replace(QStringLiteral("{APP_LICENSE}"), a.license);
}

QString AboutDialog::credits_html() {
  QString html = QStringLiteral("<style>p, h3 {text-align: center;}</style>");
  // qVersion() reports the Qt library loaded at run time. An absent VLC version becomes an empty
  // string, which credit_line() leaves out.
  html += section(
      QCoreApplication::translate("AboutDialog", "Core"),
      {{"Qt", QString::fromLatin1(qVersion()), "Qt Project", "GPL 2.0, GPL 3.0, and LGPL 3.0", "https://www.qt.io"},
       {"VLC", env().VLC_VERSION.value_or(QString()), "VideoLAN", "GPL 2.0 or later", "https://www.videolan.org"}});
  // The libcurl and Boost versions come from the headers, so they are those the program was
  // compiled against, not necessarily those loaded.
  html +=
      section(QCoreApplication::translate("AboutDialog", "Libraries"),
              {{"libcurl", QStringLiteral(LIBCURL_VERSION), "Daniel Stenberg", "curl License", "https://curl.se"},
               {"Boost", boost_version(), "Boost contributors", "Boost Software License 1.0", "https://www.boost.org"},
               {"yt-dlp", QString(), "yt-dlp contributors", "Unlicense", "https://github.com/yt-dlp/yt-dlp"},
               {"Streamlink", QString(), "Streamlink contributors", "BSD 2-Clause", "https://streamlink.github.io"}});
  html += section(QCoreApplication::translate("AboutDialog", "Graphics"),
                  {{"Hack Font", "3.003", "Source Foundry", "MIT License", "https://sourcefoundry.org/hack/"},
                   {"Tessamorph Icons", QString(), QString::fromLatin1(identity::APP_AUTHOR_NAME), "MIT License",
                    QString::fromLatin1(identity::APP_URL)},
                   {"Tessamorph Flags", QString(), QString::fromLatin1(identity::APP_AUTHOR_NAME), "MIT License",
                    QString::fromLatin1(identity::APP_URL)}});
  // No language credits translators yet, so the group holds only its heading.
  html += QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("AboutDialog", "Translations"));
  return html;
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  // Setting window flags hides a widget that is already visible, so this comes before anything can
  // show the dialog.
  set_dialog_window_buttons(this);
  setWindowTitle(tr("About"));

  auto* logo = new QSvgWidget(QStringLiteral(":/icons/main_ico_big.svg"));
  logo->setFixedSize(250, 250);

  auto* name = new QLabel(QString::fromLatin1(identity::APP_DISPLAY_NAME));
  QFont bold = name->font();
  bold.setBold(true);
  bold.setPointSize(16);
  name->setFont(bold);
  name->setAlignment(Qt::AlignCenter);

  auto* version = new QLabel(
      tr("version {APP_VERSION}").replace(QStringLiteral("{APP_VERSION}"), QString::fromLatin1(identity::APP_VERSION)));
  version->setAlignment(Qt::AlignCenter);

  // Three separately translated sentences joined by spaces. The addresses stay placeholders here,
  // so changing one does not invalidate a translation.
  const QString info =
      tr("This program is licensed under the <a href=\"{LICENSE_URL}\">license</a>.") + QLatin1Char(' ') +
      tr("Its source code is available <a href=\"{SOURCE_URL}\">here</a>.") + QLatin1Char(' ') +
      tr("Please send suggestions and bug reports to the <a href=\"{BUGTRACKER_URL}\">bug tracker</a>.");
  auto* info_label =
      new QLabel(QString(info)
                     .replace(QStringLiteral("{LICENSE_URL}"), QString::fromLatin1(identity::APP_LICENSE_URL))
                     .replace(QStringLiteral("{SOURCE_URL}"), QString::fromLatin1(identity::APP_URL))
                     .replace(QStringLiteral("{BUGTRACKER_URL}"), QString::fromLatin1(identity::APP_BUGTRACKER_URL)));
  info_label->setTextFormat(Qt::RichText);
  info_label->setAlignment(Qt::AlignCenter);
  info_label->setWordWrap(true);
  // Makes the label open links in the desktop's browser itself; otherwise a click would just emit
  // linkActivated.
  info_label->setOpenExternalLinks(true);

  auto* caption = new QLabel(tr("This software was built using:"));
  caption->setAlignment(Qt::AlignCenter);

  auto* credits = new QTextBrowser;
  credits->setReadOnly(true);
  // Without this the text browser would try to load a clicked link as its own next document.
  credits->setOpenExternalLinks(true);
  // The equal minimum and maximum heights pin the box at 200 pixels, and longer credits scroll;
  // the width may still grow.
  credits->setMinimumSize(350, 200);
  credits->setMaximumHeight(200);
  credits->setHtml(credits_html());

  // The widgets above were made without a parent; adding them to this layout gives them to the
  // dialog, which then deletes them.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 20);
  layout->setSpacing(12);
  layout->addWidget(logo, 0, Qt::AlignCenter);
  layout->addWidget(name);
  layout->addWidget(version);
  layout->addWidget(info_label);
  layout->addWidget(caption);
  layout->addWidget(credits);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  for (QAbstractButton* button : buttons->buttons()) button->setIcon(QIcon());
  // Close has the reject role, so clicking it emits rejected().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Holds the window at the layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
