#include "app/modules/startup/internal/state_wrapper.h"

#include <utility>

namespace velkor::startup {

const qml::BridgedType<StartupStateWrapper>& StartupStateWrapper::bridgedType() {
  using B = qml::BridgedType<StartupStateWrapper>;
  using W = StartupStateWrapper;
  static const B type{
      "StateWrapper",
      qml::QObject::staticMetaObject(),
      {B::signal(kStateWrapperChanged), B::signal(kBackActionClicked),
       B::signal(kPrimaryActionClicked), B::signal(kSecondaryActionClicked),
       B::signal(kTertiaryActionClicked), B::signal(kQuaternaryActionClicked),
       B::signal(kQuinaryActionClicked)},
      {B::slot("getFlowType", &W::getFlowType), B::slot("getStateType", &W::getStateType),
       B::slot("getDisplayBackButton", &W::getDisplayBackButton),
       B::slot("backAction", &W::backAction), B::slot("doPrimaryAction", &W::doPrimaryAction),
       B::slot("doSecondaryAction", &W::doSecondaryAction),
       B::slot("doTertiaryAction", &W::doTertiaryAction),
       B::slot("doQuaternaryAction", &W::doQuaternaryAction),
       B::slot("doQuinaryAction", &W::doQuinaryAction)},
      {B::property("flowType", qml::QMetaType::QString, "getFlowType", "", kStateWrapperChanged),
       B::property("stateType", qml::QMetaType::QString, "getStateType", "", kStateWrapperChanged),
       B::property("displayBackButton", qml::QMetaType::Bool, "getDisplayBackButton", "",
                   kStateWrapperChanged)}};
  return type;
}

void StartupStateWrapper::setStateObj(StatePtr state) {
  stateObj_ = std::move(state);
  emitSignal(kStateWrapperChanged);
}

std::string StartupStateWrapper::getFlowType() const {
  return std::string(toString(stateObj_ ? stateObj_->flowType() : StartupFlowType::General));
}

std::string StartupStateWrapper::getStateType() const {
  return std::string(toString(stateObj_ ? stateObj_->stateType() : StartupStateType::NoState));
}

bool StartupStateWrapper::getDisplayBackButton() const {
  return stateObj_ != nullptr && stateObj_->displayBackButton();
}

}  // namespace velkor::startup
