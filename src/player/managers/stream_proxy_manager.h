#pragma once

#include "models/streams.h"
#include "player/manager_base.h"

#include <memory>
#include <mutex>

class StreamProxy;

// Hands out the local URLs through which the players read web streams; the proxy starts with the
// first stream that needs it.
class StreamProxyManager : public ManagerBase {
  Q_OBJECT
 public:
  StreamProxyManager(Context& ctx, QObject* parent);
  ~StreamProxyManager() override;

  CommandMap commands() override;
  // Empty when the proxy cannot start; safe from any thread.
  QString add_stream(const Stream& stream);

 public Q_SLOTS:
  void cleanup();

 private:
  std::mutex mutex_;
  std::unique_ptr<StreamProxy> proxy_;
};
