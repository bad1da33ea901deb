#pragma once

#include <QHash>
#include <QPair>
#include <QVector>
#include <memory>
#include <vector>

#include "base_qb_q_meta_object.h"
#include "qb_definitions.h"

namespace QB {

// The run-time meta-object of one bridged type, built at once from its
// definitions: all signals first, then all slots, each in definition order;
// then the properties. Keeps the signal and property name tables, and for the
// per-call paths the resolved read/write method of each property and the
// name variant of each method.
class QbQMetaObject : public BaseQbQMetaObject {
 public:
  QbQMetaObject(std::shared_ptr<const QbIQMetaObject> superClass, const QString& className,
                const QVector<SignalDefinition>& signalDefinitions,
                const QVector<SlotDefinition>& slotDefinitions,
                const QVector<PropertyDefinition>& propertyDefinitions);

  [[nodiscard]] QMetaMethod signal(const QString& name) const override;
  [[nodiscard]] QMetaMethod readSlot(const char* propertyName) const override;
  [[nodiscard]] QMetaMethod writeSlot(const char* propertyName) const override;
  [[nodiscard]] const QbIQMetaObject* superClassQbMetaObject() const override {
    return superClass_.get();
  }
  [[nodiscard]] QMetaMethod signalByUtf8(const QByteArray& name) const override;
  [[nodiscard]] const MethodInfo* methodInfo(int methodIndex) const override;
  [[nodiscard]] const MethodInfo* readMethodInfo(int propertyIndex) const override;
  [[nodiscard]] const MethodInfo* writeMethodInfo(int propertyIndex) const override;
  [[nodiscard]] int notifySignalIndex(int propertyIndex) const override;

 private:
  void createMetaObject(const QString& className,
                        const QVector<SignalDefinition>& signalDefinitions,
                        const QVector<SlotDefinition>& slotDefinitions,
                        const QVector<PropertyDefinition>& propertyDefinitions);
  [[nodiscard]] QMetaMethod localMethod(int localIndex) const;

  std::shared_ptr<const QbIQMetaObject> superClass_;
  QHash<QByteArray, int> signals_;                 // name -> local method index
  QHash<QByteArray, QPair<int, int>> properties_;  // name -> (read, write) local indexes
  int methodOffset_ = 0;
  int propertyOffset_ = 0;
  std::vector<MethodInfo> methods_;  // by local method index
  struct PropertyMethods {
    const MethodInfo* read;
    const MethodInfo* write;
    int notifySignal;  // absolute method index, -1 when constant
  };
  std::vector<PropertyMethods> propertyMethods_;  // by local property
};

}  // namespace QB
