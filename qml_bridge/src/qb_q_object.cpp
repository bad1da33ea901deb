/*
 * Ties a bridged object's lifetime to the object registry and hands its meta-calls to an impl,
 * which calls back here for QObject's own members.
 */
#include "qb_q_object.h"

#include <QQmlEngine>

#include "object_registry.h"

namespace QB {
namespace {

int objectMetaCall(QObject* owner, QMetaObject::Call call, int index, void** arguments) {
  // The qualified call bypasses the override, which would re-enter the impl and recurse without
  // end.
  return owner->QObject::qt_metacall(call, index, arguments);
}

}  // namespace

QbQObject::QbQObject(void* logicObject, std::shared_ptr<const QbIQMetaObject> metaObject,
                     QbQObjectCallback callback)
    : impl_(std::make_unique<QbQObjectImpl>(this, &objectMetaCall, std::move(metaObject),
                                            logicObject, callback)) {
  QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
  registry::add(this);
}

QbQObject::~QbQObject() {
  registry::remove(this);
  impl_.reset();
}

void deleteBridged(QObject* object) {
  if (object == nullptr) return;
  auto* impl = dynamic_cast<QbIQObjectImpl*>(object);
  if (impl == nullptr) {
    delete object;
    return;
  }
  impl->detachFromLogic();
  registry::remove(object);
  // CallScope still decrements the impl's call depth after the callback returns, so the impl must
  // outlive it.
  if (impl->isInLogicCall()) {
    object->deleteLater();
  } else {
    delete object;
  }
}

}  // namespace QB
