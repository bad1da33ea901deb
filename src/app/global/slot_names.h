#pragma once

#include <initializer_list>
#include <string_view>

namespace velkor::global {

// A bridged slot with its parameters named as QML sees them (the table
// helpers name them arg0, arg1, ...). `Slot` is BridgedType<T>::Slot.
template <class Slot>
[[nodiscard]] Slot withParameterNames(Slot slot, std::initializer_list<std::string_view> names) {
  std::size_t index = 0;
  for (const std::string_view name : names) {
    if (index >= slot.definition.parameters.size()) break;
    slot.definition.parameters[index++].name = std::string(name);
  }
  return slot;
}

}  // namespace velkor::global
