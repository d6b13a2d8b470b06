#pragma once

#include <QStringList>

struct Video;

// libVLC options a video needs of its instance: its transform filter, if any. Players share a
// worker only when these lists are equal.
QStringList get_vlc_options(const Video* video);
