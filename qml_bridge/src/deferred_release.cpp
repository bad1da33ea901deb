/*
 * Picks deleteLater or a plain delete, depending on whether the object's thread is the current one
 * and has a running event loop.
 */
#include "deferred_release.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

namespace QB {

void releaseWhenIdle(QObject* object) {
  if (object == nullptr) return;
  const bool loopRuns = QCoreApplication::instance() != nullptr &&
                        object->thread() == QThread::currentThread() &&
                        QThread::currentThread()->loopLevel() > 0;
  if (loopRuns) {
    object->deleteLater();
  } else {
    delete object;
  }
}

}  // namespace QB
