/*
 * Gives each registered QML type a wrapper class instantiated at compile time. Four tables, split
 * by model or plain object and by singleton or not, hold the wrappers' register functions. The
 * entry points pick a table from the type's superclass chain, or go straight to a model table, and
 * registerIn then takes the next slot. The counters have no lock, so registrations must not
 * overlap.
 */
#include <array>
#include <utility>

#include "qb_q_abstract_item_model_wrapper.h"
#include "qb_q_object_wrapper.h"
#include "qml_register_type.h"

namespace QB {
namespace {

constexpr int kSlotsPerFamily = 36;

using RegisterSlot = int (*)(QmlRegisterType);
using SlotTable = std::array<RegisterSlot, kSlotsPerFamily>;

// N runs from 0 to 35, so entry 5 of objectSlots is QbQObjectWrapper<5, 0>::registerSlot.
template <template <int, int> class Wrapper, int Singleton, std::size_t... N>
constexpr SlotTable slotTable(std::index_sequence<N...>) {
  return {{&Wrapper<static_cast<int>(N), Singleton>::registerSlot...}};
}

constexpr SlotTable objectSlots =
    slotTable<QbQObjectWrapper, 0>(std::make_index_sequence<kSlotsPerFamily>{});
constexpr SlotTable modelSlots =
    slotTable<QbQAbstractItemModelWrapper, 0>(std::make_index_sequence<kSlotsPerFamily>{});
constexpr SlotTable singletonObjectSlots =
    slotTable<QbQObjectWrapper, 1>(std::make_index_sequence<kSlotsPerFamily>{});
constexpr SlotTable singletonModelSlots =
    slotTable<QbQAbstractItemModelWrapper, 1>(std::make_index_sequence<kSlotsPerFamily>{});

// Every attempt counts, also the ones past the last slot.
int objectCounter = 0;
int modelCounter = 0;
int singletonObjectCounter = 0;
int singletonModelCounter = 0;

// The slot is spent before the wrapper registers and is not given back, whatever the wrapper
// answers. The 36th call gets slot 35; the 37th gets 36 and answers -1 without reading the table.
int registerIn(const SlotTable& table, int& counter, QmlRegisterType type) {
  const int slot = counter++;
  if (slot >= kSlotsPerFamily) return -1;
  return table[static_cast<std::size_t>(slot)](std::move(type));
}

}  // namespace

// Compares addresses of meta-objects, not class names; null answers false.
bool isQAbstractItemModel(const QMetaObject* metaObject) {
  for (const QMetaObject* m = metaObject; m != nullptr; m = m->superClass()) {
    if (m == &QAbstractItemModel::staticMetaObject) return true;
  }
  return false;
}

// staticMetaObject must not be null: it is dereferenced here, before the record is moved on.
int qbQmlRegisterType(QmlRegisterType type) {
  if (isQAbstractItemModel(type.staticMetaObject->metaObject())) {
    return registerIn(modelSlots, modelCounter, std::move(type));
  }
  return registerIn(objectSlots, objectCounter, std::move(type));
}

int qbQmlRegisterSingletonType(QmlRegisterType type) {
  if (isQAbstractItemModel(type.staticMetaObject->metaObject())) {
    return registerIn(singletonModelSlots, singletonModelCounter, std::move(type));
  }
  return registerIn(singletonObjectSlots, singletonObjectCounter, std::move(type));
}

namespace DQAIMW {

int qbQmlRegisterType(QmlRegisterType type) {
  return registerIn(modelSlots, modelCounter, std::move(type));
}

int qbQmlRegisterSingletonType(QmlRegisterType type) {
  return registerIn(singletonModelSlots, singletonModelCounter, std::move(type));
}

}  // namespace DQAIMW

}  // namespace QB
