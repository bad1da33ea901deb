#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace velkor::state_machine {

// A new state of `Class` in `flow` returning to `back`; a class of a machine
// without flows is made without one.
template <class Class>
typename Class::Ptr construct(typename Class::FlowType flow, typename Class::Ptr back) {
  if constexpr (std::is_constructible_v<Class, typename Class::FlowType, typename Class::Ptr>) {
    return std::make_shared<Class>(flow, std::move(back));
  } else {
    (void)flow;
    return std::make_shared<Class>(std::move(back));
  }
}

// Which class serves a state type.
template <class State>
struct ClassRow {
  typename State::StateType type;
  typename State::Ptr (*make)(typename State::FlowType, typename State::Ptr);
};

// A new state of the class the table gives `type`; none for a type without one.
template <class State>
typename State::Ptr createFrom(std::span<const ClassRow<State>> classes,
                               typename State::StateType type, typename State::FlowType flow,
                               typename State::Ptr back) {
  const auto entry = std::find_if(classes.begin(), classes.end(),
                                  [type](const ClassRow<State>& row) { return row.type == type; });
  if (entry == classes.end()) return nullptr;
  return entry->make(flow, std::move(back));
}

}  // namespace velkor::state_machine
