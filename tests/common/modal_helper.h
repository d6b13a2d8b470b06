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
#include <vector>

// One answer of a sequence: the type of modal dialog it expects and what it does with it.
struct ModalStep {
  template <class W>
  static ModalStep of(std::function<void(W*)> action) {
    return {W::staticMetaObject.className(), [action = std::move(action)](QWidget* widget) {
              auto* dialog = qobject_cast<W*>(widget);
              if (!dialog) return false;
              action(dialog);
              return true;
            }};
  }
  const char* type_name;
  // False when the widget is not of the type.
  std::function<bool(QWidget*)> answer;
};

// Watches for modal dialogs and answers them in the order of the steps, each once it is shown:
// the static dialog calls block in exec(), so the test acts on each dialog from the event loop
// they run. The watch lives only as long as the test's call.
class ModalAnswers {
 public:
  // Long enough for a dialog that a loaded machine shows late.
  static constexpr int BOUND_MS = 10000;

  explicit ModalAnswers(std::vector<ModalStep> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
    waited_.start();
  }

  // Waits until every dialog came and was answered; fails the test for the first that never came.
  void wait() {
    // The watch ends itself with the last answer or at the bound.
    if (!QTest::qWaitFor([this] { return !timer_.isActive(); }, 2 * BOUND_MS)) timer_.stop();
    if (next_ < steps_.size()) ADD_FAILURE() << "no " << steps_[next_].type_name << " appeared";
  }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && steps_[next_].answer(modal)) {
      // An action that leaves the dialog open fails the test; closing it keeps the run going.
      if (modal->isVisible()) {
        ADD_FAILURE() << "the dialog was left open";
        close(modal);
      }
      waited_.restart();
      if (++next_ == steps_.size()) timer_.stop();
    } else if (waited_.elapsed() > BOUND_MS) {
      timer_.stop();
      // Another dialog in its place would block the test for ever.
      if (modal) close(modal);
    }
  }

  static void close(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
  }

  std::vector<ModalStep> steps_;
  size_t next_ = 0;
  QTimer timer_;
  QElapsedTimer waited_;
};

// Runs the trigger, answers the modal dialogs it opens in the order of the steps and gives back
// what the trigger returned. The test fails when a dialog does not come within the bound.
template <class Trigger>
auto when_modals(std::vector<ModalStep> steps, Trigger trigger) {
  ModalAnswers answers(std::move(steps));
  if constexpr (std::is_void_v<std::invoke_result_t<Trigger&>>) {
    trigger();
    answers.wait();
  } else {
    auto result = trigger();
    answers.wait();
    return result;
  }
}

// The same for one dialog of type W.
template <class W, class Trigger>
auto when_modal(std::function<void(W*)> action, Trigger trigger) {
  return when_modals({ModalStep::of<W>(std::move(action))}, std::move(trigger));
}
