#pragma once

#include <cstdint>
#include <initializer_list>

namespace velkor::state_machine {

// A set of flows, for the rows that answer only in some. The empty braces
// stand for every flow, so a row that names none answers in all of them.
template <class Flow>
class FlowSet {
 public:
  constexpr FlowSet() = default;
  constexpr FlowSet(std::initializer_list<Flow> flows) : bits_(0) {
    for (const Flow flow : flows) bits_ |= bit(flow);
  }

  // Every flow but the given ones.
  [[nodiscard]] static constexpr FlowSet allBut(std::initializer_list<Flow> flows) {
    FlowSet set;
    for (const Flow flow : flows) set.bits_ &= ~bit(flow);
    return set;
  }

  [[nodiscard]] constexpr bool contains(Flow flow) const { return (bits_ & bit(flow)) != 0; }
  [[nodiscard]] constexpr FlowSet operator|(FlowSet other) const {
    FlowSet set;
    set.bits_ = bits_ | other.bits_;
    return set;
  }

 private:
  [[nodiscard]] static constexpr std::uint64_t bit(Flow flow) {
    return std::uint64_t{1} << static_cast<unsigned>(flow);
  }

  std::uint64_t bits_ = ~std::uint64_t{0};
};

}  // namespace velkor::state_machine
