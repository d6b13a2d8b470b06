/*
 * Keeps each name in at most one of two tables: either setter first removes it from the other, so
 * the latest call wins whichever kind it was. Reading a name found in neither throws ContextError.
 */
#include "player/context.h"

void Context::set(const QString& name, const QVariant& value) {
  live_.remove(name);
  values_.insert(name, value);
}

void Context::set_live(const QString& name, std::function<QVariant()> compute) {
  values_.remove(name);
  live_.insert(name, std::move(compute));
}

QVariant Context::get(const QString& name) const {
  if (const auto it = live_.constFind(name); it != live_.constEnd()) return it.value()();
  if (const auto it = values_.constFind(name); it != values_.constEnd()) return it.value();
  throw ContextError(QStringLiteral("Unknown context entry: %1").arg(name).toStdString());
}
