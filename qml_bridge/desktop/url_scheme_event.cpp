/*
 * Turns file-open events into a signal carrying their URL as text, emitted before the event goes
 * on.
 */
#include "desktop/url_scheme_event.h"

#include <QFileOpenEvent>

namespace Velkor {

UrlSchemeEvent::UrlSchemeEvent(QObject* parent) : QObject(parent) {}

bool UrlSchemeEvent::eventFilter(QObject* watched, QEvent* event) {
  if (event != nullptr && event->type() == QEvent::FileOpen) {
    emit urlActivated(static_cast<QFileOpenEvent*>(event)->url().toString());
  }
  // The base filter returns false, so the event is not swallowed.
  return QObject::eventFilter(watched, event);
}

}  // namespace Velkor
