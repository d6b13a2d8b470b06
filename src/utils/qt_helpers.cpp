/*
 * Stateless helpers over Qt for recognising URL-like text, open modal or popup widgets, and the Qt
 * scaling mode that belongs to an aspect setting.
 */
#include "utils/qt_helpers.h"

#include <QApplication>

bool is_url(const QString& text) {
  int i = 0;
  while (i < text.size() && text[i] >= QLatin1Char('a') && text[i] <= QLatin1Char('z')) ++i;
  return i > 0 && text.midRef(i, 3) == QLatin1String("://");
}

bool is_modal_open() { return QApplication::activeModalWidget() || QApplication::activePopupWidget(); }

Qt::AspectRatioMode qt_aspect_mode(VideoAspect aspect) {
  switch (aspect) {
    case VideoAspect::FIT: return Qt::KeepAspectRatioByExpanding;
    case VideoAspect::STRETCH: return Qt::IgnoreAspectRatio;
    case VideoAspect::NONE: return Qt::KeepAspectRatio;
  }
  return Qt::KeepAspectRatio;
}
