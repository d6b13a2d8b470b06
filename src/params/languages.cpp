/*
 * Keeps the fixed table of interface languages, built on first call, and matches the system locale
 * against its codes.
 */
#include "params/languages.h"

#include <QLocale>

const QVector<Language>& LANGUAGES() {
  static const QVector<Language> languages{
      {"ar_SA", 100}, {"de_DE", 100}, {"en_US", 100}, {"es_ES", 100}, {"fr_FR", 100}, {"hu_HU", 52},  {"it_IT", 100},
      {"ja_JP", 100}, {"ko_KR", 100}, {"nl_NL", 100}, {"pl_PL", 100}, {"pt_BR", 100}, {"ru_RU", 100}, {"zh_CN", 100},
  };
  return languages;
}

QString get_system_language() {
  const QString name = QLocale::system().name();
  // The match is exact: a system set to de_AT gets en_US, not de_DE.
  for (const Language& language : LANGUAGES())
    if (language.code == name) return name;
  return QStringLiteral("en_US");
}
