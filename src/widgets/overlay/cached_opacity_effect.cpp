/*
 * Keeps a rendered pixmap of a widget and paints that at the effect's opacity instead of rendering
 * the source for each paint. A null pixmap is the sign to render again: the event filter, an
 * opacity change and the refresh timer set it, and the draw fills it. The filter sits on the
 * widget and its child widgets, so a change deep in the tree also counts.
 */
#include "widgets/overlay/cached_opacity_effect.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Events after which the widget may look different at once.
bool is_visible_change(QEvent::Type type) {
  switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::LayoutRequest:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

}  // namespace

CachedOpacityEffect::CachedOpacityEffect(QWidget* widget) : QGraphicsOpacityEffect(widget) {
  refresh_.setSingleShot(true);
  refresh_.setInterval(REFRESH_MS);
  connect(&refresh_, &QTimer::timeout, this, [this] {
    invalidate();
    update();
  });
  connect(this, &QGraphicsOpacityEffect::opacityChanged, this, &CachedOpacityEffect::invalidate);
  watch(widget);
}

void CachedOpacityEffect::invalidate() { pixmap_ = QPixmap(); }

// Goes down the whole tree of child widgets. An object met twice still reports once, as Qt keeps a
// single installation of the same filter.
void CachedOpacityEffect::watch(QObject* object) {
  object->installEventFilter(this);
  for (QObject* child : object->children())
    if (child->isWidgetType()) watch(child);
}

bool CachedOpacityEffect::eventFilter(QObject* watched, QEvent* event) {
  // A new child may bring children of its own, which watch reaches too.
  if (event->type() == QEvent::ChildAdded) {
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (child->isWidgetType()) watch(child);
  }
  if (is_visible_change(event->type())) invalidate();
  return QGraphicsOpacityEffect::eventFilter(watched, event);
}

void CachedOpacityEffect::draw(QPainter* painter) {
  // A mask, or a source that is itself a pixmap: the plain effect's way.
  if (sourceIsPixmap() || opacityMask() != Qt::NoBrush) {
    QGraphicsOpacityEffect::draw(painter);
    return;
  }
  // The timer's own repaint finds a null pixmap and renders without starting the timer again, so
  // an idle widget is not repainted for ever.
  if (pixmap_.isNull() || rendered_.hasExpired(REFRESH_MS)) {
    pixmap_ = sourcePixmap(Qt::DeviceCoordinates, &offset_, QGraphicsEffect::NoPad);
    rendered_.start();
  } else if (!refresh_.isActive()) {
    // This paint may come with a change that nothing above announced.
    refresh_.start();
  }
  if (pixmap_.isNull()) return;
  painter->save();
  painter->setOpacity(opacity());
  // The pixmap and its offset are in device coordinates, so the painter's transform must not apply
  // a second time.
  painter->setWorldTransform(QTransform());
  painter->drawPixmap(offset_, pixmap_);
  painter->restore();
}
