#pragma once

#include "models/video.h"
#include "player/manager_base.h"

#include <QList>

// Adds videos chosen in the file dialog, typed in the URL dialog or copied to the clipboard.
class AddVideosManager : public ManagerBase {
  Q_OBJECT
 public:
  using ManagerBase::ManagerBase;

  CommandMap commands() override;

  void cmd_add_videos();
  void cmd_add_urls();
  void cmd_add_from_clipboard();
  bool is_clipboard_full() const;

 Q_SIGNALS:
  void videos_added(const QList<Video>& videos);
  void error(const QString& message);

 private:
  // Emits the videos of the valid texts, or the message when none is valid.
  void add_valid(const QStringList& uris, const QString& none_valid_message);
};
