#pragma once

#include <QObject>

// How many players on native windows one display takes. Each such player opens two X clients of
// its own, and the X server's table of clients (256 by default) is shared by every program on the
// display: past it, no program there can open a window any more. Interface thread only.
class NativeWindowBudget : public QObject {
  Q_OBJECT
 public:
  // Half the default client table; TESSAMORPH_NATIVE_WINDOW_PLAYERS sets another number.
  static constexpr int DEFAULT_PLAYERS = 64;

  explicit NativeWindowBudget(QObject* parent = nullptr);

  int players() const { return players_; }
  bool has_room() const { return in_use_ < players_; }
  // Counts one player for as long as the frame lives.
  void take_for(QObject* frame);

 private:
  int players_;
  int in_use_ = 0;
};
