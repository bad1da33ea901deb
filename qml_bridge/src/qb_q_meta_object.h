#pragma once

#include <QHash>
#include <QPair>
#include <QVector>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "base_qb_q_meta_object.h"
#include "qb_definitions.h"

namespace QB {

// The run-time meta-object of one bridged type, built from its definitions:
// all signals first, then all slots, each in definition order; then the
// properties. Keeps the signal and property name tables, and for the
// per-call paths the resolved read/write method of each property and the
// name variant of each method.
//
// It is built when first asked for (by any member, from any thread), not
// with the type: a start makes the types of every service, most of which
// no screen reaches before a profile is logged in.
class QbQMetaObject : public BaseQbQMetaObject {
 public:
  QbQMetaObject(std::shared_ptr<const QbIQMetaObject> superClass, QString className,
                QVector<SignalDefinition> signalDefinitions,
                QVector<SlotDefinition> slotDefinitions,
                QVector<PropertyDefinition> propertyDefinitions);

  [[nodiscard]] const QMetaObject* metaObject() const override;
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
  // Builds the meta-object and the tables once; the definitions are dropped.
  void build() const;
  void createMetaObject(const QString& className,
                        const QVector<SignalDefinition>& signalDefinitions,
                        const QVector<SlotDefinition>& slotDefinitions,
                        const QVector<PropertyDefinition>& propertyDefinitions);
  [[nodiscard]] QMetaMethod localMethod(int localIndex) const;
  // The lookups of the members of the same names, without building first.
  [[nodiscard]] QMetaMethod findReadSlot(const char* propertyName) const;
  [[nodiscard]] QMetaMethod findWriteSlot(const char* propertyName) const;
  [[nodiscard]] const MethodInfo* findMethodInfo(int methodIndex) const;

  struct Definitions {
    QString className;
    QVector<SignalDefinition> signalDefinitions;
    QVector<SlotDefinition> slotDefinitions;
    QVector<PropertyDefinition> propertyDefinitions;
  };
  mutable std::once_flag built_;
  // Set once the tables are written: every property read asks for them, and
  // the once flag's own check costs more than an acquire load.
  mutable std::atomic<bool> ready_{false};
  mutable Definitions definitions_;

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
