#include "widgets/cell_watch.h"

#include "widgets/cell_health.h"

#include <QCoreApplication>
#include <QPointer>

CellWatch& CellWatch::instance() {
  static QPointer<CellWatch> watch;
  if (!watch) watch = new CellWatch(QCoreApplication::instance());
  return *watch;
}

CellWatch::CellWatch(QObject* parent) : QObject(parent) {
  timer_.setInterval(TICK_MS);
  connect(&timer_, &QTimer::timeout, this, &CellWatch::tick);
  probes_.setMaxThreadCount(PROBE_THREADS);
}

CellWatch::~CellWatch() {
  probes_.clear();
  // Each probe ends within its deadline.
  probes_.waitForDone();
}

void CellWatch::add(CellHealth* cell) {
  const quint64 key = next_key_++;
  cells_.insert(key, cell);
  keys_.insert(cell, key);
  if (!timer_.isActive()) timer_.start();
}

void CellWatch::remove(CellHealth* cell) {
  cells_.remove(keys_.take(cell));
  if (cells_.isEmpty()) timer_.stop();
}

void CellWatch::probe(CellHealth* cell, const QString& url, const HeaderMap& session_headers) {
  const quint64 key = keys_.value(cell);
  if (!key) return;
  probes_.start([this, key, url, session_headers] {
    const SourceProbe answer = SourceProbe::run(url, session_headers);
    // Queued to this object: dropped if the watch is gone; the key finds the cell if it still is.
    QMetaObject::invokeMethod(
        this,
        [this, key, answer] {
          if (CellHealth* found = cells_.value(key)) found->probe_answered(answer);
        },
        Qt::QueuedConnection);
  });
}

void CellWatch::tick() {
  const auto now = std::chrono::steady_clock::now();
  // A tick may close a cell's neighbour (a reload's events): go over a copy.
  const QHash<quint64, CellHealth*> cells = cells_;
  for (auto it = cells.begin(); it != cells.end(); ++it)
    if (cells_.contains(it.key())) it.value()->tick(now);
}
