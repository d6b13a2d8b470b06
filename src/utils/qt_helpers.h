#pragma once

#include "params/enums.h"

#include <QCoreApplication>
#include <QString>
#include <Qt>

// True when the text starts with lower-case ASCII letters followed by "://".
bool is_url(const QString& text);
// True while a modal widget or a popup is open.
bool is_modal_open();

inline QString tr(const char* text) { return QCoreApplication::translate("@default", text); }
inline QString translate(const char* context, const char* text, const char* disambiguation = nullptr) {
  return QCoreApplication::translate(context, text, disambiguation);
}

Qt::AspectRatioMode qt_aspect_mode(VideoAspect aspect);
