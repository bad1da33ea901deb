#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "qml_bridge/logic/q_object.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::test {

// Calls a bridged object's slot by name with the values QML would pass and
// answers its result: the entry a QML call reaches, so a slot bound to the
// module's interface is driven as the screens drive it. A name the object
// does not declare fails the test.
template <class... A>
qml::QVariant callSlot(qml::QObject& object, std::string_view slot, const A&... arguments) {
  const auto& declared = object.metaObject().slotDefinitions();
  if (std::none_of(declared.begin(), declared.end(),
                   [slot](const auto& definition) { return definition.name == slot; })) {
    ADD_FAILURE() << "no slot " << slot;
  }
  std::array<qml::QVariant, sizeof...(A) + 1> values{qml::QVariant(), qml::QVariant(arguments)...};
  object.onSlotCalled(slot, values);
  return std::move(values[0]);
}

}  // namespace velkor::test
