#pragma once

#include "params/enums.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The extractors' answers for one resolution. The bridge runs once for the first extractor asked
// and every extractor after it in the order up to the direct resolver, so one run usually serves
// the whole resolution; an extractor it did not reach gets a run of its own when asked.
class ExtractorAnswers {
 public:
  // Runs the bridge for the URL and the extractors' stored names; gives its "answers".
  using Runner = std::function<QJsonArray(const QString& url, const QStringList& extractors)>;

  ExtractorAnswers(QString url, QList<URLResolver> order, Runner run);

  // Throws what the runner throws, or ExtractorBridgeError when the run left this one out.
  QJsonObject answer(URLResolver extractor);

 private:
  QString url_;
  QList<URLResolver> order_;
  Runner run_;
  QMap<QString, QJsonObject> answers_;
};
