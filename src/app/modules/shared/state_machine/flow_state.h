#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace velkor::state_machine {

// The flow of a machine whose states belong to no flow.
enum class NoFlow : std::uint8_t { None };

// What every state of a dialog's state machine holds: the flow it belongs
// to, its type and the state its back button returns to, shared so that a
// back chain stays alive while a later state of it is current. `Machine` is
// the machine's own state base, which adds the actions with their names.
// GUI thread only.
template <class Machine, class StateTypeT, class FlowTypeT = NoFlow>
class FlowState : public std::enable_shared_from_this<Machine> {
 public:
  using StateType = StateTypeT;
  using FlowType = FlowTypeT;
  using Ptr = std::shared_ptr<Machine>;

  FlowState(const FlowState&) = delete;
  FlowState& operator=(const FlowState&) = delete;
  virtual ~FlowState() = default;

  [[nodiscard]] FlowType flowType() const { return flowType_; }
  [[nodiscard]] StateType stateType() const { return stateType_; }
  // The very object back returns to, so its own fields still hold.
  [[nodiscard]] const Ptr& getBackState() const { return backState_; }
  [[nodiscard]] bool displayBackButton() const { return backState_ != nullptr; }

 protected:
  FlowState(FlowType flow, StateType state, Ptr backState)
      : flowType_(flow), stateType_(state), backState_(std::move(backState)) {}

  // This state as a shared reference, to become the back state of the next.
  [[nodiscard]] Ptr self() { return this->shared_from_this(); }
  void changeFlow(FlowType flow) { flowType_ = flow; }

 private:
  FlowType flowType_;
  const StateType stateType_;
  const Ptr backState_;
};

}  // namespace velkor::state_machine
