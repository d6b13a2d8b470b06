#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

// Watches for the modal dialog of type W and runs the action on it once it is shown: the static
// dialog calls block in exec(), so the test acts on the dialog from the event loop they run.
// The watch lives only as long as the test's call to when_modal.
template <class W>
class ModalAnswer {
 public:
  // Long enough for a dialog that a loaded machine shows late.
  static constexpr int BOUND_MS = 10000;

  explicit ModalAnswer(std::function<void(W*)> action) : action_(std::move(action)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
    waited_.start();
  }

  // Waits until the dialog came and was answered; fails the test when it never came.
  void wait() {
    // The watch ends itself with the answer or at the bound.
    if (!QTest::qWaitFor([this] { return !timer_.isActive(); }, 2 * BOUND_MS)) timer_.stop();
    if (!answered_) ADD_FAILURE() << "no " << W::staticMetaObject.className() << " appeared";
  }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<W*>(modal);
    if (dialog && dialog->isVisible()) {
      timer_.stop();
      answered_ = true;
      action_(dialog);
      // An action that leaves the dialog open fails the test; closing it keeps the run going.
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog was left open";
        dialog->reject();
      }
    } else if (waited_.elapsed() > BOUND_MS) {
      timer_.stop();
      // Another dialog in its place would block the test for ever.
      if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
      else if (modal) modal->close();
    }
  }

  std::function<void(W*)> action_;
  QTimer timer_;
  QElapsedTimer waited_;
  bool answered_ = false;
};

// Runs the trigger, answers the dialog of type W it opens with the action and gives back what
// the trigger returned. The test fails when no such dialog comes within the bound.
template <class W, class Trigger>
auto when_modal(std::function<void(W*)> action, Trigger trigger) {
  ModalAnswer<W> answer(std::move(action));
  if constexpr (std::is_void_v<std::invoke_result_t<Trigger&>>) {
    trigger();
    answer.wait();
  } else {
    auto result = trigger();
    answer.wait();
    return result;
  }
}
