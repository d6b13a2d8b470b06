#include "player/native_window_budget.h"

NativeWindowBudget::NativeWindowBudget(QObject* parent) : QObject(parent) {
  bool ok = false;
  const int wanted = qEnvironmentVariableIntValue("TESSAMORPH_NATIVE_WINDOW_PLAYERS", &ok);
  players_ = ok && wanted >= 0 ? wanted : DEFAULT_PLAYERS;
}

void NativeWindowBudget::take_for(QObject* frame) {
  ++in_use_;
  // Through this object: a budget gone first takes the count with it.
  connect(frame, &QObject::destroyed, this, [this] { --in_use_; });
}
