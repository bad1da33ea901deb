#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QVariant>
#include <memory>
#include <vector>

#include "kept_property_values.h"
#include "qb_iq_meta_object.h"
#include "qb_iq_object_impl.h"
#include "qml_bridge/qb.h"

namespace QB {

// The routing shared by bridged objects and models: every meta-call Qt makes
// on the owner goes first to the owner's Qt base class (its own properties,
// signals and slots), and the rest to the logic through the one callback.
// Owned by its bridged object or model.
class QbQObjectImpl final : public QbIQObjectImpl {
 public:
  // Runs the Qt base class's own qt_metacall on the owner.
  using ParentMetaCall = int (*)(QObject* owner, QMetaObject::Call call, int index,
                                 void** arguments);

  QbQObjectImpl(QObject* owner, ParentMetaCall parentMetaCall,
                std::shared_ptr<const QbIQMetaObject> metaObject, void* logicObject,
                QbQObjectCallback callback);

  bool emitSignal(QObject* emitter, const QString& name,
                  const std::vector<QVariant>& arguments) override;
  bool emitSignalUtf8(QObject* emitter, const QByteArray& name, const QVariant* const* arguments,
                      int count) override;
  [[nodiscard]] const QMetaObject* metaObject() const override { return metaObject_->metaObject(); }
  int qt_metacall(QMetaObject::Call call, int index, void** arguments) override;
  void detachFromLogic() override {
    logicObject_ = nullptr;
    kept_.clear();
  }
  [[nodiscard]] bool isInLogicCall() const override { return callDepth_ > 0; }
  void forgetKeptValues() override { kept_.clear(); }
  void keepNoValues() override {
    keepNothing_ = true;
    kept_.clear();
  }

  // Executes the method at an absolute index with Qt's argument array.
  void executeSlot(int index, void** arguments);
  // Executes `method`; its parameters start at element `offset` of Qt's array
  // and its result goes to the storage element 0 points to.
  void executeSlot(const QMetaMethod& method, void** arguments, int offset);
  // Calls the logic with a slot name and arguments; answers the result
  // variant as the logic left it (invalid when it did not know the name).
  QVariant executeSlot(const QString& name, const std::vector<QVariant>& arguments);
  // Reads through the property's reader and keeps the value; qt_metacall
  // has answered from a kept one already (readKept).
  void readProperty(int index, void** arguments);
  // Answers a read from the value kept since the property's last change;
  // false when none is kept.
  bool readKept(int index, void** arguments) const;
  void writeProperty(int index, void** arguments);
  // The fast form of executeSlot over a method resolved at build time.
  void execute(const MethodInfo& method, void** arguments, int offset);

  [[nodiscard]] void* logicObject() const { return logicObject_; }
  [[nodiscard]] const QbIQMetaObject& qbMetaObject() const { return *metaObject_; }

  // Counts a call into the logic for its whole duration.
  class CallScope {
   public:
    explicit CallScope(const QbQObjectImpl& impl) : impl_(impl) { ++impl_.callDepth_; }
    ~CallScope() { --impl_.callDepth_; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    const QbQObjectImpl& impl_;
  };

 private:
  QVariant call(const QVariant& name, QVariant* arguments, int count);

  QObject* owner_;
  ParentMetaCall parentMetaCall_;
  std::shared_ptr<const QbIQMetaObject> metaObject_;
  void* logicObject_;
  QbQObjectCallback callback_;
  KeptPropertyValues kept_;
  bool keepNothing_ = false;  // every read asks the logic
  mutable int callDepth_ = 0;
};

}  // namespace QB
