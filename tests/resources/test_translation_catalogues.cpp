// The translation catalogues of the source tree: complete where the language table says so, true
// to the placeholders of their source texts, and holding exactly the texts the sources mark.
#include "params/languages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The macro is a string literal that the compiler joins with the rest, so the .ts files are read
// from the source tree and not from the compiled resources.
const QString kCatalogueDir = QStringLiteral(TESSAMORPH_SOURCE_DIR "/resources/translations");

struct CatalogueMessage {
  QString context;
  QString source;
  QString comment;
  QString type;             // "unfinished", "vanished", "obsolete" or empty
  QStringList translation;  // one text, or one per plural form
  // Context, source and disambiguation: what tells two messages apart.
  QString key() const { return context + " | " + source + (comment.isEmpty() ? QString() : " | " + comment); }
};

// The text of a <translation>, or its plural forms when it has them.
QStringList translation_forms(QXmlStreamReader& xml) {
  // Expects the reader on the start tag of <translation> and leaves it on the matching end tag,
  // which the loop in read_message() relies on.
  QStringList forms;
  QString text;
  while (!xml.atEnd() &&
         !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))) {
    // The reader may deliver one text in several pieces, so they are joined. Whitespace between
    // plural forms lands here too, but is dropped when forms were found.
    if (xml.isCharacters()) text += xml.text();
    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) forms.append(xml.readElementText());
  }
  // An empty <translation> gives a list with one empty string, not an empty list, so callers have
  // to look at the forms themselves.
  return forms.isEmpty() ? QStringList{text} : forms;
}

// The context is passed in because the file states it once, in a <name> ahead of the messages it
// applies to.
CatalogueMessage read_message(QXmlStreamReader& xml, const QString& context) {
  CatalogueMessage message{context, {}, {}, {}, {}};
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (xml.name() == QLatin1String("comment")) {
      message.comment = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      // Read before translation_forms() moves the reader on, after which the attributes of the
      // start tag are gone.
      message.type = xml.attributes().value(QLatin1String("type")).toString();
      message.translation = translation_forms(xml);
    } else {
      // Other children must be consumed whole; otherwise their end tag would make
      // readNextStartElement() return false and end the loop early.
      xml.skipCurrentElement();
    }
  }
  return message;
}

QList<CatalogueMessage> read_catalogue(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot open " << path.toStdString();
    return {};
  }
  QList<CatalogueMessage> messages;
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // Stays in force for the messages that follow, until the next <name> replaces it.
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    else if (xml.name() == QLatin1String("message")) messages.append(read_message(xml, context));
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

QString catalogue_path(const QString& code) { return QDir(kCatalogueDir).filePath(code + QStringLiteral(".ts")); }

QList<Language> translated_languages() {
  QList<Language> languages;
  for (const Language& language : LANGUAGES())
    if (language.code != QLatin1String("en_US")) languages.append(language);
  return languages;
}

// Brace placeholders ({0}, {FILE_NAME}) and Qt's markers (%1, %L1, %n, and %v of the menu titles).
QStringList placeholders(const QString& text) {
  static const QRegularExpression marker(QStringLiteral("\\{[A-Za-z0-9_]+\\}|%L?[0-9]+|%[nv]"));
  QStringList found;
  for (auto it = marker.globalMatch(text); it.hasNext();) found.append(it.next().captured());
  // Sorted and without duplicates, so a translation may reorder or repeat markers but not drop or
  // add one: "%1 of {TOTAL}, %1" gives "%1" and "{TOTAL}".
  found.sort();
  found.removeDuplicates();
  return found;
}

// Keeps failure messages short and, by sorting, stable even for texts from a QSet: seven texts
// give "7 of them, first:" and five of them.
std::string first_of(QStringList texts, int count = 5) {
  texts.sort();
  const int shown = std::min(count, int(texts.size()));
  // The count is filled in first and the texts last, because a "%1" inside a text would otherwise
  // be taken for a place to fill.
  return QStringLiteral("%1 of them, first: %2")
      .arg(texts.size())
      .arg(QStringList(texts.mid(0, shown)).join(QStringLiteral("; ")))
      .toStdString();
}

QSet<QString> message_keys(const QList<CatalogueMessage>& messages) {
  QSet<QString> keys;
  for (const CatalogueMessage& message : messages) keys.insert(message.key());
  return keys;
}

TEST(TranslationCatalogues, CompleteLanguagesTranslateEveryText) {
  for (const Language& language : translated_languages()) {
    // Languages the table lists as incomplete may have gaps; raising one to 100 puts it under this
    // check.
    if (language.completion < 100) continue;
    SCOPED_TRACE(language.code.toStdString());
    QStringList untranslated;
    for (const CatalogueMessage& message : read_catalogue(catalogue_path(language.code))) {
      const bool empty = std::any_of(message.translation.cbegin(), message.translation.cend(),
                                     [](const QString& form) { return form.isEmpty(); });
      // A message with a type counts as untranslated even if it has text, and a single empty
      // plural form is enough to report it.
      if (!message.type.isEmpty() || message.translation.isEmpty() || empty)
        untranslated.append(message.key() + (message.type.isEmpty() ? QString() : " [" + message.type + "]"));
    }
    EXPECT_TRUE(untranslated.isEmpty()) << "untranslated texts: " << first_of(untranslated);
  }
}

TEST(TranslationCatalogues, TranslationsKeepThePlaceholdersOfTheirSources) {
  for (const Language& language : translated_languages()) {
    SCOPED_TRACE(language.code.toStdString());
    QStringList broken;
    for (const CatalogueMessage& message : read_catalogue(catalogue_path(language.code))) {
      const QStringList expected = placeholders(message.source);
      // Empty forms are skipped, since they are a matter of completeness, which the test above
      // checks for the languages at 100.
      for (const QString& form : message.translation)
        if (!form.isEmpty() && placeholders(form) != expected) broken.append(message.key() + " -> " + form);
    }
    EXPECT_TRUE(broken.isEmpty()) << "translations with other placeholders than their source: " << first_of(broken);
  }
}

// Runs lupdate over the sources into a new catalogue and compares its message keys with those of
// the stored ones, in both directions.
TEST(TranslationCatalogues, CataloguesHoldExactlyTheTextsMarkedInTheSources) {
  QStringList catalogue_codes;
  for (const QString& file : QDir(kCatalogueDir).entryList({QStringLiteral("*.ts")}, QDir::Files))
    catalogue_codes.append(file.chopped(3));
  QStringList language_codes;
  for (const Language& language : translated_languages()) language_codes.append(language.code);
  // Compared as lists: the files come sorted by name, so the language table has to be in the order
  // of its codes too.
  EXPECT_EQ(catalogue_codes, language_codes) << "one catalogue per language but English, none else";

  ASSERT_TRUE(QFile::exists(QStringLiteral(TESSAMORPH_LUPDATE))) << "lupdate is missing: " TESSAMORPH_LUPDATE;
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  // Written to a temporary directory, so the run leaves the catalogues of the source tree
  // untouched.
  const QString fresh_path = out.filePath(QStringLiteral("fresh.ts"));
  QProcess lupdate;
  // Merges error output into what readAll() returns, so the failure message below shows it.
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(
      QStringLiteral(TESSAMORPH_LUPDATE),
      {QStringLiteral("-recursive"), QStringLiteral(TESSAMORPH_SOURCE_DIR "/src"), QStringLiteral("-no-obsolete"),
       QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-ts"), fresh_path});
  ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not finish";
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
  const QSet<QString> marked = message_keys(read_catalogue(fresh_path));
  // With no marked texts at all, the check for missing texts would pass without testing anything.
  ASSERT_FALSE(marked.isEmpty());

  for (const QString& code : catalogue_codes) {
    SCOPED_TRACE(code.toStdString());
    // Keys leave out the type, so an entry kept as vanished or obsolete still counts as held and
    // is reported as a text no source marks.
    const QSet<QString> held = message_keys(read_catalogue(catalogue_path(code)));
    EXPECT_TRUE((marked - held).isEmpty())
        << "texts missing, run make translations: " << first_of((marked - held).values());
    EXPECT_TRUE((held - marked).isEmpty())
        << "texts no source marks, run make translations: " << first_of((held - marked).values());
  }
}

}  // namespace
