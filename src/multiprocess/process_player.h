#pragma once

// A player as the worker process that hosts it holds it. The player runs its own loop thread;
// at the end of its cleanup it calls the worker's release callback from that thread.
class ProcessPlayer {
 public:
  virtual ~ProcessPlayer() = default;
  // Stops the player's loop without waiting: it runs on that loop's thread, inside the release.
  virtual void cleanup_final() = 0;
};
