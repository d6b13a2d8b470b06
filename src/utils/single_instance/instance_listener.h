#pragma once

#include "utils/logging.h"
#include "utils/single_instance/instance_endpoint.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <thread>

// Receives what later launches hand over on the primary's endpoint, on a thread of its own, and
// passes lists of arguments on as open_files (queued to the receiver's thread).
class Listener : public QObject {
  Q_OBJECT
 public:
  // Without an endpoint start() only warns: the program runs without delegation.
  explicit Listener(std::unique_ptr<InstanceEndpoint> endpoint, QObject* parent = nullptr);
  ~Listener() override;

  void start();
  // Wakes the thread to end, waits for it, and closes the endpoint.
  void cleanup();

 Q_SIGNALS:
  void open_files(const QStringList& files);

 private:
  void run();

  const Logger log_{QStringLiteral("Listener")};
  std::unique_ptr<InstanceEndpoint> endpoint_;
  std::thread thread_;
};
