/*
 * Registers the wrapper with QML and answers its two properties from the state object it currently
 * holds. When setStateObj() puts in another state, one change signal covers both properties, so
 * QML reads the type name and the back button's visibility again. The button slots only emit
 * signals and never change the state here.
 */
#include "app/modules/main/wallet_section/add_account/internal/state_wrapper.h"

#include <utility>

namespace velkor::add_account {

const qml::BridgedType<AddAccountStateWrapper>& AddAccountStateWrapper::bridgedType() {
  using B = qml::BridgedType<AddAccountStateWrapper>;
  using W = AddAccountStateWrapper;
  using T = qml::QMetaType;
  // Built once, on the first call, so the returned reference stays valid for the rest of the run.
  static const B type{
      "StateWrapper",
      qml::QObject::staticMetaObject(),
      {B::signal(kStateWrapperChanged), B::signal(kBackActionClicked),
       B::signal(kCancelActionClicked), B::signal(kPrimaryActionClicked),
       B::signal(kSecondaryActionClicked), B::signal(kTertiaryActionClicked),
       B::signal(kQuaternaryActionClicked)},
      {B::slot("getStateType", &W::getStateType),
       B::slot("getDisplayBackButton", &W::getDisplayBackButton),
       B::slot("doBackAction", &W::doBackAction), B::slot("doCancelAction", &W::doCancelAction),
       B::slot("doPrimaryAction", &W::doPrimaryAction),
       B::slot("doSecondaryAction", &W::doSecondaryAction),
       B::slot("doTertiaryAction", &W::doTertiaryAction),
       B::slot("doQuaternaryAction", &W::doQuaternaryAction)},
      {B::property("stateType", T::QString, "getStateType", {}, kStateWrapperChanged),
       B::property("displayBackButton", T::Bool, "getDisplayBackButton", {},
                   kStateWrapperChanged)}};
  return type;
}

std::shared_ptr<AddAccountStateWrapper> AddAccountStateWrapper::newStateWrapper() {
  return qml::makeBridged<AddAccountStateWrapper>();
}

// The state is replaced before the signal, because a listener that reads the properties at once
// must see the new screen. The signal goes out even if the same state is set again.
void AddAccountStateWrapper::setStateObj(AddAccountStatePtr state) {
  stateObj_ = std::move(state);
  emitSignal(kStateWrapperChanged);
}

std::string AddAccountStateWrapper::getStateType() const {
  // Without a state the name is "NoState", so QML gets a readable value before the first screen is
  // set.
  return stateTypeName(stateObj_ ? stateObj_->stateType() : AddAccountStateType::NoState);
}

bool AddAccountStateWrapper::getDisplayBackButton() const {
  return stateObj_ != nullptr && stateObj_->displayBackButton();
}

}  // namespace velkor::add_account
