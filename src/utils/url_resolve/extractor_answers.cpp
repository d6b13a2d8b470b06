/*
 * Asks the runner about several extractors at once and keeps each answer by stored name, so a
 * later question about one of them needs no new run.
 */
#include "utils/url_resolve/extractor_answers.h"

#include "utils/url_resolve/extractor_bridge.h"

ExtractorAnswers::ExtractorAnswers(QString url, QList<URLResolver> order, Runner run)
    : url_(std::move(url)), order_(std::move(order)), run_(std::move(run)) {}

QJsonObject ExtractorAnswers::answer(URLResolver extractor) {
  const QString name = enum_stored(extractor);
  if (answers_.contains(name)) return answers_.value(name);
  QStringList asked{name};
  // With the order A, B, DIRECT, asking for A also asks B. An extractor missing from the order has
  // index -1, so i starts at 0 and it is asked alone.
  for (int i = order_.indexOf(extractor) + 1; i >= 1 && i < order_.size(); ++i) {
    // The direct resolver never declines: nothing after it is ever tried.
    if (order_[i] == URLResolver::DIRECT) break;
    asked << enum_stored(order_[i]);
  }
  for (const QJsonValue& value : run_(url_, asked)) {
    const QJsonObject answer = value.toObject();
    const QString from = answer.value(QStringLiteral("extractor")).toString();
    // The first answer kept for a name stands, and names not asked for are ignored.
    if (asked.contains(from) && !answers_.contains(from)) answers_.insert(from, answer);
  }
  if (!answers_.contains(name))
    throw ExtractorBridgeError("The extractor bridge gave no answer for " + name.toStdString());
  return answers_.value(name);
}
