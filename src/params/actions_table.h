#pragma once

#include "player/action_template.h"

#include <QString>
#include <QVector>

struct NamedActionTemplate {
  QString name;
  ActionTemplate action;
};

// Every action of the window in table order: those on the active video, their twins on all videos,
// then the window, grid, playlist and program actions. Titles are translated when it is built.
QVector<NamedActionTemplate> actions_table();

// The key of an action's twin on all videos: a digit gets Alt, any other key gets Shift.
QString all_videos_key(const QString& key);
