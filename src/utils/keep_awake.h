#pragma once

#include <QObject>

#include <memory>

// Keeps the display awake while something plays. One object per program; both operations are
// idempotent, and a platform failure is only logged: playback never depends on it.
class KeepAwake : public QObject {
  Q_OBJECT
 public:
  explicit KeepAwake(QObject* parent = nullptr);
  ~KeepAwake() override;

  void screensaver_off();
  void screensaver_on();
  bool is_screensaver_off() const { return is_screensaver_off_; }

 private:
  struct Platform;
  std::unique_ptr<Platform> platform_;
  bool is_screensaver_off_ = false;
};
