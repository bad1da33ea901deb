#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "qml_register_type.h"

namespace QB {

// What a QML instance of a registered type holds of the logic: the logic
// object the create callback made and the bridged Qt object it adopted. The
// instance forwards its own slot calls and property access to the adopted
// object and re-emits the adopted object's signals as its own, so QML
// bindings and handlers on the instance see them.
class WrappedObject {
 public:
  WrappedObject() = default;
  WrappedObject(const WrappedObject&) = delete;
  WrappedObject& operator=(const WrappedObject&) = delete;
  ~WrappedObject() { release(); }

  // Calls the create callback and adopts its object. `wrapperMeta` is the
  // instance's meta-object (a copy of the type's); methods from
  // `firstRelayedMethod` on are the type's own.
  void create(QObject* wrapper, const QMetaObject* wrapperMeta, const QmlRegisterType& record,
              int typeId, int firstRelayedMethod);
  // Calls the delete callback, then deletes the adopted object; once only.
  void release() noexcept;

  // The adopted object while it lives and is of the registered type.
  [[nodiscard]] QObject* object() const { return matching_ ? inner_.data() : nullptr; }

  // A meta-call on the instance past its Qt base class's own members: a
  // signal is emitted on the instance, anything else goes to the adopted
  // object.
  int metacall(QObject* wrapper, const QMetaObject* wrapperMeta, QMetaObject::Call call, int index,
               void** arguments);

 private:
  QPointer<QObject> inner_;
  void* logicObject_ = nullptr;
  int typeId_ = -1;
  QbQmlDeleteCallback deleteCallback_ = nullptr;
  bool matching_ = false;
  bool released_ = false;
};

}  // namespace QB
