#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::state_machine {

// One button of a dialog as QML presses it: the wrapper's slot and the
// signal that slot emits.
struct WrapperAction {
  std::string_view slot;
  std::string_view signal;
};

// What QML reads of a dialog's current state ("StateWrapper"): its type's
// name, whether it has a back button and, in a machine with flows, the
// flow's name; and the dialog's buttons, each a slot that only emits its
// signal. The dialog's view owns the one wrapper and hears those signals
// (queued). `Derived` names its buttons in `kActions`, says with `kShowsFlow`
// whether QML reads the flow, and gives `nameOf` for the state and flow
// types. GUI thread only.
template <class Derived, class State>
class StateWrapper : public qml::Bridged<Derived> {
 public:
  using StatePtr = std::shared_ptr<State>;

  static constexpr std::string_view kStateWrapperChanged = "stateWrapperChanged";

  [[nodiscard]] static const qml::BridgedType<Derived>& bridgedType() {
    static const qml::BridgedType<Derived> type{"StateWrapper", qml::QObject::staticMetaObject(),
                                                signalTable(), slotTable(), propertyTable()};
    return type;
  }

  // Always tells QML, also when the state is the one already held.
  void setStateObj(StatePtr state) {
    stateObj_ = std::move(state);
    this->emitSignal(kStateWrapperChanged);
  }
  [[nodiscard]] const StatePtr& getStateObj() const { return stateObj_; }

  // The names of a missing state's type and flow are those of the zero values.
  [[nodiscard]] std::string getFlowType() const {
    return std::string(Derived::nameOf(stateObj_ ? stateObj_->flowType() : FlowType{}));
  }
  [[nodiscard]] std::string getStateType() const {
    return std::string(Derived::nameOf(stateObj_ ? stateObj_->stateType() : StateType{}));
  }
  [[nodiscard]] bool getDisplayBackButton() const {
    return stateObj_ != nullptr && stateObj_->displayBackButton();
  }

 private:
  using B = qml::BridgedType<Derived>;
  using StateType = typename State::StateType;
  using FlowType = typename State::FlowType;

  static std::vector<qml::SignalDefinition> signalTable() {
    std::vector<qml::SignalDefinition> table{B::signal(kStateWrapperChanged)};
    for (const WrapperAction& action : Derived::kActions) table.push_back(B::signal(action.signal));
    return table;
  }

  static std::vector<typename B::Slot> slotTable() {
    std::vector<typename B::Slot> table;
    if constexpr (Derived::kShowsFlow)
      table.push_back(B::slot("getFlowType", &StateWrapper::getFlowType));
    table.push_back(B::slot("getStateType", &StateWrapper::getStateType));
    table.push_back(B::slot("getDisplayBackButton", &StateWrapper::getDisplayBackButton));
    for (const WrapperAction& action : Derived::kActions) {
      table.push_back(
          B::slot(qml::SlotDefinition{std::string(action.slot), qml::QMetaType::Void, {}},
                  [signal = action.signal](Derived& wrapper, std::span<qml::QVariant>) {
                    wrapper.emitSignal(signal);
                  }));
    }
    return table;
  }

  static std::vector<qml::PropertyDefinition> propertyTable() {
    std::vector<qml::PropertyDefinition> table;
    if constexpr (Derived::kShowsFlow) {
      table.push_back(B::property("flowType", qml::QMetaType::QString, "getFlowType", "",
                                  kStateWrapperChanged));
    }
    table.push_back(B::property("stateType", qml::QMetaType::QString, "getStateType", "",
                                kStateWrapperChanged));
    table.push_back(B::property("displayBackButton", qml::QMetaType::Bool, "getDisplayBackButton",
                                "", kStateWrapperChanged));
    return table;
  }

  StatePtr stateObj_;
};

}  // namespace velkor::state_machine
