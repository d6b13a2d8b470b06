#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

// Runs the action on the next modal dialog of type W once it is shown: the static dialog calls
// block in exec(), so the test acts on the dialog from the event loop they run. An action that
// leaves the dialog open fails the test and closes it, so that a failure never hangs the run.
template <class W>
void when_modal(std::function<void(W*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    auto* dialog = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog was left open";
      dialog->reject();
    }
  });
  timer->start();
}
