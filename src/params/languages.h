#pragma once

#include <QString>
#include <QVector>

// Offered interface languages, sorted by code.
struct Language {
  QString code;
  int completion;
};

const QVector<Language>& LANGUAGES();

// The system locale's name when it is an offered language, else "en_US".
QString get_system_language();
