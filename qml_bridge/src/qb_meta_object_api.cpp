// Flat functions over meta-object handles.
#include "handles.h"
#include "qb_definitions.h"
#include "qb_q_meta_object.h"
#include "qb_q_object_meta_object.h"

extern "C" {

QbMetaObject* qb_qmetaobject_create(const QbMetaObject* superClass, const char* className,
                                    const QbSignalDefinitions* signalDefinitions,
                                    const QbSlotDefinitions* slotDefinitions,
                                    const QbPropertyDefinitions* propertyDefinitions) {
  std::shared_ptr<const QB::QbIQMetaObject> super =
      superClass == nullptr ? nullptr : superClass->metaObject;
  auto metaObject = std::make_shared<const QB::QbQMetaObject>(
      std::move(super), className == nullptr ? QString() : QString::fromUtf8(className),
      QB::toVector(signalDefinitions), QB::toVector(slotDefinitions),
      QB::toVector(propertyDefinitions));
  return new QbMetaObject{std::move(metaObject)};
}

void qb_qmetaobject_delete(QbMetaObject* metaObject) { delete metaObject; }

QbMetaObject* qb_qobject_qmetaobject(void) {
  return new QbMetaObject{std::make_shared<const QB::QbQObjectMetaObject>()};
}

}  // extern "C"
