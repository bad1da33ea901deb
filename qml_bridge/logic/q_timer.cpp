/*
 * Drives a Qt timer through a handle kept in the QObject base; the constructor adopts a finished
 * timer, so setup() and its slot callback play no part.
 */
#include "qml_bridge/logic/q_timer.h"

namespace velkor::qml {

QTimer::QTimer() { adoptQtObject(qb_qtimer_create()); }

QTimer::~QTimer() { dispose(); }

void QTimer::setInterval(std::int32_t milliseconds) {
  qb_qtimer_set_interval(vptr(), milliseconds);
}

std::int32_t QTimer::interval() const { return qb_qtimer_interval(vptr()); }

void QTimer::setSingleShot(bool singleShot) { qb_qtimer_set_single_shot(vptr(), singleShot); }

bool QTimer::isSingleShot() const { return qb_qtimer_is_single_shot(vptr()); }

void QTimer::start() { qb_qtimer_start(vptr()); }

void QTimer::stop() { qb_qtimer_stop(vptr()); }

bool QTimer::isActive() const { return qb_qtimer_is_active(vptr()); }

void QTimer::dispose() noexcept {
  if (vptr() == nullptr) return;
  qb_qtimer_delete(vptr());
  // ~QObject() runs after ~QTimer() and would pass a handle that is still set to
  // qb_qobject_delete.
  adoptQtObject(nullptr);
}

std::shared_ptr<QTimer> newQTimer() { return std::make_shared<QTimer>(); }

}  // namespace velkor::qml
