#pragma once

#include "models/streams.h"
#include "widgets/source_probe.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

class CellHealth;

// The one watch over every cell's health: a single timer that ticks every cell, and a small
// pool of threads for their source probes. Lives on the interface thread, a child of the
// application, made on first use; cells register while they exist.
class CellWatch : public QObject {
  Q_OBJECT
 public:
  static constexpr int TICK_MS = 1000;
  // Probes at once, over all cells; the others wait in the pool's queue (one per cell at most).
  static constexpr int PROBE_THREADS = 4;

  static CellWatch& instance();
  ~CellWatch() override;

  // The timer runs while any cell is registered.
  void add(CellHealth* cell);
  void remove(CellHealth* cell);
  // Runs the probe on the pool; the answer reaches the cell on this thread, unless it is gone.
  void probe(CellHealth* cell, const QString& url, const HeaderMap& session_headers);
  // One look at every cell; the timer calls it every TICK_MS.
  void tick();
  int cell_count() const { return cells_.size(); }

 private:
  explicit CellWatch(QObject* parent);

  QTimer timer_;
  QThreadPool probes_;
  quint64 next_key_ = 1;
  QHash<quint64, CellHealth*> cells_;
  QHash<CellHealth*, quint64> keys_;
};
