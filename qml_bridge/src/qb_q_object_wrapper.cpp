#include "qb_q_object_wrapper.h"

namespace QB {

void QbQObjectWrapperBase::adopt(const QmlRegisterType& record, int typeId) {
  wrapped_.create(this, metaObject(), record, typeId, QObject::staticMetaObject.methodCount());
}

int QbQObjectWrapperBase::qt_metacall(QMetaObject::Call call, int index, void** arguments) {
  // QObject's own members (objectName, deleteLater, ...) stay the instance's.
  if (QObject::qt_metacall(call, index, arguments) < 0) return -1;
  return wrapped_.metacall(this, metaObject(), call, index, arguments);
}

}  // namespace QB
