/*
 * Ties a QML instance to the object its create callback supplies. create adopts that object and
 * connects its signals to the instance's; metacall then emits those signals on the instance and
 * passes other calls to the adopted object by unchanged index. release undoes the pairing.
 */
#include "wrapped_object.h"

#include <QMetaMethod>

#include "bridge_log.h"
#include "handles.h"
#include "qb_q_object.h"

namespace QB {

void WrappedObject::create(QObject* wrapper, const QMetaObject* wrapperMeta,
                           const QmlRegisterType& record, int typeId, int firstRelayedMethod) {
  typeId_ = typeId;
  deleteCallback_ = record.deleteCallback;
  if (record.createCallback == nullptr) return;
  QbObject* bridged = nullptr;
  record.createCallback(typeId, toHandle(wrapper), &logicObject_, &bridged);
  QObject* object = toQt(bridged);
  // Without an object the instance stays inert: object() answers null and metacall forwards
  // nothing.
  if (object == nullptr) return;
  inner_ = object;
  // Indexes are forwarded as they are: only an object of the registered
  // type lays out its methods and properties like the instance.
  matching_ = object->metaObject() == record.staticMetaObject->metaObject();
  // inner_ is already set, so release still deletes the mismatched object, though nothing is
  // forwarded to it.
  if (!matching_) {
    bridgeLog().error("registered QML type created an object of another type",
                      {{"type", record.qml.toStdString()}});
    return;
  }
  const QMetaObject* innerMeta = object->metaObject();
  for (int i = firstRelayedMethod; i < wrapperMeta->methodCount(); ++i) {
    const QMetaMethod method = wrapperMeta->method(i);
    if (method.methodType() != QMetaMethod::Signal) continue;
    // Index i names the same signal on both sides because the layouts match. Each emission reaches
    // the instance through metacall.
    QObject::connect(object, innerMeta->method(i), wrapper, method, Qt::DirectConnection);
  }
}

void WrappedObject::release() noexcept {
  if (released_) return;
  // Set first, so a call back into release from the delete callback returns at once. If that
  // callback deletes the object itself, the QPointer turns null and the second deletion is
  // skipped.
  released_ = true;
  if (deleteCallback_ != nullptr) deleteCallback_(typeId_, logicObject_);
  if (!inner_.isNull()) deleteBridged(inner_.data());
}

int WrappedObject::metacall(QObject* wrapper, const QMetaObject* wrapperMeta,
                            QMetaObject::Call call, int index, void** arguments) {
  if (call == QMetaObject::InvokeMetaMethod) {
    const QMetaMethod method = wrapperMeta->method(index);
    if (method.methodType() == QMetaMethod::Signal) {
      // Signals are declared before slots, so the method's local index is
      // its signal index.
      const QMetaObject* enclosing = method.enclosingMetaObject();
      // With a method offset of 5, index 7 is local signal 2.
      QMetaObject::activate(wrapper, enclosing, index - enclosing->methodOffset(), arguments);
      return -1;
    }
  }
  if (QObject* target = object()) target->qt_metacall(call, index, arguments);
  // -1 tells Qt's meta-call chain that the call was handled, also when there was no object to take
  // it.
  return -1;
}

}  // namespace QB
