// Flat functions over object handles, and the queued delivery.
#include <QQmlEngine>
#include <QVarLengthArray>

#include "bridge_log.h"
#include "handles.h"
#include "object_registry.h"
#include "qb_q_object.h"
#include "qml_bridge/qb_kept_values.h"

namespace {

QByteArray utf8(const char* text) { return text == nullptr ? QByteArray("") : QByteArray(text); }

}  // namespace

extern "C" {

QbObject* qb_qobject_create(void* logicObject, const QbMetaObject* metaObject,
                            QbQObjectCallback callback) {
  std::shared_ptr<const QB::QbIQMetaObject> shared =
      metaObject == nullptr ? nullptr : metaObject->metaObject;
  if (!shared) {
    QB::bridgeLog().error("object created without a meta-object");
    return nullptr;
  }
  return QB::toHandle(new QB::QbQObject(logicObject, std::move(shared), callback));
}

void qb_qobject_delete(QbObject* object) { QB::deleteBridged(QB::toQt(object)); }

void qb_qobject_deleteLater(QbObject* object) {
  QObject* qobject = QB::toQt(object);
  if (qobject == nullptr) return;
  // The logic may release itself right after asking; cut the link now.
  if (auto* impl = dynamic_cast<QB::QbIQObjectImpl*>(qobject)) {
    impl->detachFromLogic();
    QB::registry::remove(qobject);
  }
  qobject->deleteLater();
}

void qb_qobject_signal_emit(QbObject* object, const char* signalName, int32_t argc,
                            QbVariant* const* argv) {
  QObject* qobject = QB::toQt(object);
  if (qobject == nullptr) return;
  auto* impl = dynamic_cast<QB::QbIQObjectImpl*>(qobject);
  if (impl == nullptr) {
    QB::bridgeLog().warn("signal emitted on an object that is not bridged",
                         {{"signal", signalName == nullptr ? "" : signalName}});
    return;
  }
  const int count = argc < 0 ? 0 : argc;
  QVarLengthArray<const QVariant*, 8> arguments(count);
  for (int i = 0; i < count; ++i) {
    arguments[i] = argv == nullptr ? nullptr : QB::toQt(static_cast<const QbVariant*>(argv[i]));
  }
  impl->emitSignalUtf8(
      qobject,
      QByteArray::fromRawData(signalName == nullptr ? "" : signalName,
                              signalName == nullptr ? 0 : static_cast<int>(qstrlen(signalName))),
      arguments.data(), count);
}

void qb_qobject_forget_kept_values(QbObject* object) {
  if (auto* impl = dynamic_cast<QB::QbIQObjectImpl*>(QB::toQt(object))) impl->forgetKeptValues();
}

void qb_qobject_keep_no_values(QbObject* object) {
  if (auto* impl = dynamic_cast<QB::QbIQObjectImpl*>(QB::toQt(object))) impl->keepNoValues();
}

bool qb_qobject_signal_connect(QbObject* sender, const char* signal, QbObject* receiver,
                               const char* method, int32_t connectionType) {
  if (sender == nullptr || receiver == nullptr) return false;
  return static_cast<bool>(QObject::connect(QB::toQt(sender), utf8(signal).constData(),
                                            QB::toQt(receiver), utf8(method).constData(),
                                            static_cast<Qt::ConnectionType>(connectionType)));
}

bool qb_qobject_signal_disconnect(QbObject* sender, const char* signal, QbObject* receiver,
                                  const char* method) {
  if (sender == nullptr || receiver == nullptr) return false;
  return QObject::disconnect(QB::toQt(sender), utf8(signal).constData(), QB::toQt(receiver),
                             utf8(method).constData());
}

char* qb_qobject_objectName(const QbObject* object) {
  return QB::newText(object == nullptr ? QByteArray() : QB::toQt(object)->objectName().toUtf8());
}

void qb_qobject_setObjectName(QbObject* object, const char* name) {
  if (object == nullptr) return;
  QB::toQt(object)->setObjectName(QString::fromUtf8(utf8(name)));
}

QbVariant* qb_qobject_property(const QbObject* object, const char* propertyName) {
  if (object == nullptr) return QB::toHandle(new QVariant());
  return QB::toHandle(new QVariant(QB::toQt(object)->property(utf8(propertyName).constData())));
}

bool qb_qobject_setProperty(QbObject* object, const char* propertyName, const QbVariant* value) {
  if (object == nullptr) return false;
  return QB::toQt(object)->setProperty(utf8(propertyName).constData(), QB::variantOf(value));
}

void qb_signal(QbObject* receiver, const char* value, const char* slotName) {
  if (receiver == nullptr) return;
  // Copies first: the caller may free its texts as soon as this returns.
  QString text = QString::fromUtf8(value == nullptr ? "" : value);
  QByteArray slot = utf8(slotName);
  if (!QB::registry::post(QB::toQt(receiver), std::move(text), slot)) {
    QB::bridgeLog().debug("queued call dropped: receiver is gone", {{"slot", slot.constData()}});
  }
}

}  // extern "C"
