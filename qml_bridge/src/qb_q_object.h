#pragma once

#include <QObject>
#include <memory>

#include "qb_q_object_impl.h"

namespace QB {

// A real Qt object with no behaviour of its own: every slot call and property
// access goes to the logic object behind it (see QbQObjectImpl). Created and
// deleted through the flat interface; QML never owns it.
class QbQObject : public QObject, public QbIQObjectImpl {
 public:
  QbQObject(void* logicObject, std::shared_ptr<const QbIQMetaObject> metaObject,
            QbQObjectCallback callback);
  ~QbQObject() override;

  [[nodiscard]] const QMetaObject* metaObject() const override { return impl_->metaObject(); }
  int qt_metacall(QMetaObject::Call call, int index, void** arguments) override {
    return impl_->qt_metacall(call, index, arguments);
  }
  bool emitSignal(QObject* emitter, const QString& name,
                  const std::vector<QVariant>& arguments) override {
    return impl_->emitSignal(emitter, name, arguments);
  }
  bool emitSignalUtf8(QObject* emitter, const QByteArray& name, const QVariant* const* arguments,
                      int count) override {
    return impl_->emitSignalUtf8(emitter, name, arguments, count);
  }
  void detachFromLogic() override { impl_->detachFromLogic(); }
  [[nodiscard]] bool isInLogicCall() const override { return impl_->isInLogicCall(); }
  void forgetKeptValues() override { impl_->forgetKeptValues(); }
  void keepNoValues() override { impl_->keepNoValues(); }

 private:
  std::unique_ptr<QbQObjectImpl> impl_;
};

// Deletes a bridged object or model: it is first cut from its logic object
// and from queued deliveries; when a call into the logic is still running on
// it (a slot that releases its own object), the deletion waits for the
// event loop.
void deleteBridged(QObject* object);

}  // namespace QB
