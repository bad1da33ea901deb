#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qml_bridge/logic/definitions.h"
#include "qml_bridge/qb.h"

namespace velkor::qml {

// A run-time Qt meta-object as the logic sees it: the handle of the flat
// interface plus the definition lists it was built from. Each bridged type
// builds one once (usually through BridgedType) and answers it from its
// metaObject(). Move-only; the destructor releases the handle.
class QMetaObject {
 public:
  // Builds a meta-object under `superClass`. Every list is copied into the
  // flat records; a list longer than a signed 32-bit count throws
  // std::out_of_range and nothing is built.
  QMetaObject(const QMetaObject& superClass, std::string_view className,
              std::vector<SignalDefinition> signalDefinitions,
              std::vector<SlotDefinition> slotDefinitions,
              std::vector<PropertyDefinition> propertyDefinitions);
  // Takes over a handle answered by one of the qb_*_qmetaobject functions.
  explicit QMetaObject(QbMetaObject* adoptedHandle) noexcept : vptr_(adoptedHandle) {}

  QMetaObject(const QMetaObject&) = delete;
  QMetaObject& operator=(const QMetaObject&) = delete;
  QMetaObject(QMetaObject&& other) noexcept;
  QMetaObject& operator=(QMetaObject&& other) noexcept;
  ~QMetaObject() { dispose(); }

  // Releases the handle (objects made with it keep the meta-object alive
  // until they go); a second call does nothing. Stands for the handle
  // family's `delete`.
  void dispose() noexcept;

  [[nodiscard]] QbMetaObject* vptr() const noexcept { return vptr_; }
  [[nodiscard]] bool isNil() const noexcept { return vptr_ == nullptr; }

  [[nodiscard]] const std::vector<SignalDefinition>& signalDefinitions() const noexcept {
    return signals_;
  }
  [[nodiscard]] const std::vector<SlotDefinition>& slotDefinitions() const noexcept {
    return slots_;
  }
  [[nodiscard]] const std::vector<PropertyDefinition>& propertyDefinitions() const noexcept {
    return properties_;
  }

 private:
  QbMetaObject* vptr_ = nullptr;
  std::vector<SignalDefinition> signals_;
  std::vector<SlotDefinition> slots_;
  std::vector<PropertyDefinition> properties_;
};

[[nodiscard]] QMetaObject newQMetaObject(const QMetaObject& superClass, std::string_view className,
                                         std::vector<SignalDefinition> signalDefinitions,
                                         std::vector<SlotDefinition> slotDefinitions,
                                         std::vector<PropertyDefinition> propertyDefinitions);
// Fresh base meta-objects; the logic keeps one of each for the whole run (the
// staticMetaObject() of QObject and the model bases).
[[nodiscard]] QMetaObject newQObjectMetaObject();
[[nodiscard]] QMetaObject newQAbstractItemModelMetaObject();
[[nodiscard]] QMetaObject newQAbstractListModelMetaObject();
[[nodiscard]] QMetaObject newQAbstractTableModelMetaObject();

}  // namespace velkor::qml
