/*
 * Turns C++ lists of signals, slots and properties into the flat records the bridge builds a Qt
 * meta-object from, and owns the resulting handle. The definitions are moved into members first,
 * then flat arrays are filled with pointers into them, and one create call reads it all. The
 * temporary arrays have to live until that call returns. Ownership moves with the handle, and a
 * moved-from object holds null.
 */
#include "qml_bridge/logic/q_meta_object.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace velkor::qml {
namespace {

// The flat interface counts in 32 bits, so a larger list is refused instead of wrapping to a wrong
// or negative count. `what` only names the list in the message.
std::int32_t countOf(std::size_t size, const char* what) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::out_of_range(std::string("too many ") + what + " for a meta-object");
  }
  return static_cast<std::int32_t>(size);
}

// The records borrow the names' characters from `list`, so pass a list that outlives them and is
// not changed meanwhile; a temporary would leave dangling pointers.
std::vector<QbParameterDefinition> flatParameters(const std::vector<ParameterDefinition>& list) {
  std::vector<QbParameterDefinition> flat;
  flat.reserve(list.size());
  for (const auto& p : list) {
    flat.push_back(QbParameterDefinition{p.name.c_str(), static_cast<std::int32_t>(p.metaType)});
  }
  return flat;
}

}  // namespace

QMetaObject::QMetaObject(const QMetaObject& superClass, std::string_view className,
                         std::vector<SignalDefinition> signalDefinitions,
                         std::vector<SlotDefinition> slotDefinitions,
                         std::vector<PropertyDefinition> propertyDefinitions)
    : signals_(std::move(signalDefinitions)),
      slots_(std::move(slotDefinitions)),
      properties_(std::move(propertyDefinitions)) {
  // The flat records point into the kept lists; the bridge copies them.
  std::vector<std::vector<QbParameterDefinition>> signalParameters;
  std::vector<QbSignalDefinition> flatSignals;
  signalParameters.reserve(signals_.size());
  flatSignals.reserve(signals_.size());
  for (const auto& s : signals_) {
    // Stored in the outer vector before its address is taken, as a local would be gone after this
    // round of the loop. A signal with two parameters gives one stored array of two records, and a
    // flat record with count 2 pointing at it; one without parameters gives count 0 and null.
    signalParameters.push_back(flatParameters(s.parameters));
    const auto& params = signalParameters.back();
    flatSignals.push_back(QbSignalDefinition{s.name.c_str(), countOf(params.size(), "parameters"),
                                             params.empty() ? nullptr : params.data()});
  }
  std::vector<std::vector<QbParameterDefinition>> slotParameters;
  std::vector<QbSlotDefinition> flatSlots;
  slotParameters.reserve(slots_.size());
  flatSlots.reserve(slots_.size());
  // Same scheme as for signals, with the return type added to each record.
  for (const auto& s : slots_) {
    slotParameters.push_back(flatParameters(s.parameters));
    const auto& params = slotParameters.back();
    flatSlots.push_back(QbSlotDefinition{
        s.name.c_str(), static_cast<std::int32_t>(s.returnMetaType),
        countOf(params.size(), "parameters"), params.empty() ? nullptr : params.data()});
  }
  std::vector<QbPropertyDefinition> flatProperties;
  flatProperties.reserve(properties_.size());
  // Properties refer to their read slot, write slot and notify signal by name; a name left empty
  // goes over as an empty text, not as null.
  for (const auto& p : properties_) {
    flatProperties.push_back(
        QbPropertyDefinition{p.name.c_str(), static_cast<std::int32_t>(p.propertyMetaType),
                             p.readSlot.c_str(), p.writeSlot.c_str(), p.notifySignal.c_str()});
  }
  // Taken only now that the flat vectors are full, because a push_back that reallocates would move
  // the records away from data().
  const QbSignalDefinitions signalList{countOf(flatSignals.size(), "signals"),
                                       flatSignals.empty() ? nullptr : flatSignals.data()};
  const QbSlotDefinitions slotList{countOf(flatSlots.size(), "slots"),
                                   flatSlots.empty() ? nullptr : flatSlots.data()};
  const QbPropertyDefinitions propertyList{
      countOf(flatProperties.size(), "properties"),
      flatProperties.empty() ? nullptr : flatProperties.data()};
  // A string_view need not end in NUL, so the name is copied before c_str() is passed on.
  const std::string name(className);
  vptr_ =
      qb_qmetaobject_create(superClass.vptr(), name.c_str(), &signalList, &slotList, &propertyList);
}

// Nulling the source's handle leaves one owner, so the meta-object is not deleted twice.
QMetaObject::QMetaObject(QMetaObject&& other) noexcept
    : vptr_(std::exchange(other.vptr_, nullptr)),
      signals_(std::move(other.signals_)),
      slots_(std::move(other.slots_)),
      properties_(std::move(other.properties_)) {}

QMetaObject& QMetaObject::operator=(QMetaObject&& other) noexcept {
  if (this != &other) {
    // Releases the handle held so far, which would leak once vptr_ is overwritten.
    dispose();
    vptr_ = std::exchange(other.vptr_, nullptr);
    signals_ = std::move(other.signals_);
    slots_ = std::move(other.slots_);
    properties_ = std::move(other.properties_);
  }
  return *this;
}

// Resets the handle after deleting it, so that a second call finds null and does nothing.
void QMetaObject::dispose() noexcept {
  if (vptr_ != nullptr) {
    qb_qmetaobject_delete(vptr_);
    vptr_ = nullptr;
  }
}

QMetaObject newQMetaObject(const QMetaObject& superClass, std::string_view className,
                           std::vector<SignalDefinition> signalDefinitions,
                           std::vector<SlotDefinition> slotDefinitions,
                           std::vector<PropertyDefinition> propertyDefinitions) {
  // The lists are taken by value and moved on, so a caller that passes temporaries pays for no
  // deep copy of the definitions.
  return QMetaObject(superClass, className, std::move(signalDefinitions),
                     std::move(slotDefinitions), std::move(propertyDefinitions));
}

// This and the three below wrap a handle the bridge answers for a Qt base class. No definitions
// are passed, and the result serves as `superClass` for derived meta-objects.
QMetaObject newQObjectMetaObject() { return QMetaObject(qb_qobject_qmetaobject()); }
QMetaObject newQAbstractItemModelMetaObject() {
  return QMetaObject(qb_qabstractitemmodel_qmetaobject());
}
QMetaObject newQAbstractListModelMetaObject() {
  return QMetaObject(qb_qabstractlistmodel_qmetaobject());
}
QMetaObject newQAbstractTableModelMetaObject() {
  return QMetaObject(qb_qabstracttablemodel_qmetaobject());
}

}  // namespace velkor::qml
