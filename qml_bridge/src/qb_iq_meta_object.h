#pragma once

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <vector>

namespace QB {

// What a call of one bridged method needs, resolved when the meta-object is
// built so that no call looks anything up by name or builds a name.
struct MethodInfo {
  QMetaMethod method;
  bool isSignal = false;
  int returnType = QMetaType::Void;
  std::vector<int> parameterTypes;
  QVariant name;  // the slot name handed to the logic (a QString)
};

// The interface of every meta-object the bridge hands out. Besides the
// lookups by name it answers the precomputed tables the bridged objects use
// on every call, so that no call builds a name.
class QbIQMetaObject {
 public:
  virtual ~QbIQMetaObject() = default;
  [[nodiscard]] virtual const QMetaObject* metaObject() const = 0;
  // Invalid when not found (also along the superclass chain).
  [[nodiscard]] virtual QMetaMethod signal(const QString& name) const = 0;
  [[nodiscard]] virtual QMetaMethod readSlot(const char* propertyName) const = 0;
  [[nodiscard]] virtual QMetaMethod writeSlot(const char* propertyName) const = 0;
  [[nodiscard]] virtual const QbIQMetaObject* superClassQbMetaObject() const = 0;

  // The signal by UTF-8 name without building a QString; invalid when not found.
  [[nodiscard]] virtual QMetaMethod signalByUtf8(const QByteArray& name) const = 0;
  // The method at an absolute method index, or null when no bridge
  // meta-object of this chain added it.
  [[nodiscard]] virtual const MethodInfo* methodInfo(int methodIndex) const = 0;
  // The read (write) slot of the property at an absolute property index,
  // resolved along the chain; null when there is none.
  [[nodiscard]] virtual const MethodInfo* readMethodInfo(int propertyIndex) const = 0;
  [[nodiscard]] virtual const MethodInfo* writeMethodInfo(int propertyIndex) const = 0;
  // The absolute method index of the signal that announces a change of the
  // property at an absolute property index; -1 for a constant property or
  // one no bridge meta-object of this chain added.
  [[nodiscard]] virtual int notifySignalIndex(int propertyIndex) const = 0;
};

}  // namespace QB
