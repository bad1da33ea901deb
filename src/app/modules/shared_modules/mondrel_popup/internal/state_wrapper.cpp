/*
 * Lets QML read the popup's current step through three properties and raise its button actions
 * through slots. The properties share one change signal, which setStateObj emits on each swap, so
 * flow, step and back button are reread together. The getters keep no copy: they ask the held step
 * each time and fall back to fixed values while there is none.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/state_wrapper.h"

#include <utility>

namespace velkor::mondrel_popup {

const qml::BridgedType<MondrelPopupStateWrapper>& MondrelPopupStateWrapper::bridgedType() {
  using B = qml::BridgedType<MondrelPopupStateWrapper>;
  using W = MondrelPopupStateWrapper;
  // One description serves all wrappers, built on the first call. Properties name their getters by
  // text, so each such text must match a slot registered above it.
  static const B type{
      "StateWrapper",
      qml::QObject::staticMetaObject(),
      {B::signal(kStateWrapperChanged), B::signal(kBackActionClicked),
       B::signal(kCancelActionClicked), B::signal(kPrimaryActionClicked),
       B::signal(kSecondaryActionClicked)},
      {B::slot("getFlowType", &W::getFlowType), B::slot("getStateType", &W::getStateType),
       B::slot("getDisplayBackButton", &W::getDisplayBackButton),
       B::slot("doBackAction", &W::doBackAction), B::slot("doCancelAction", &W::doCancelAction),
       B::slot("doPrimaryAction", &W::doPrimaryAction),
       B::slot("doSecondaryAction", &W::doSecondaryAction)},
      {B::property("flowType", qml::QMetaType::QString, "getFlowType", "", kStateWrapperChanged),
       B::property("stateType", qml::QMetaType::QString, "getStateType", "", kStateWrapperChanged),
       B::property("displayBackButton", qml::QMetaType::Bool, "getDisplayBackButton", "",
                   kStateWrapperChanged)}};
  return type;
}

std::shared_ptr<MondrelPopupStateWrapper> MondrelPopupStateWrapper::newStateWrapper() {
  return qml::makeBridged<MondrelPopupStateWrapper>();
}

// The step is stored before the signal goes out, because a listener called during the emit reads
// the getters at once. A null state is accepted and gives "General" and "NoState" defaults with no
// back button.
void MondrelPopupStateWrapper::setStateObj(MondrelPopupStatePtr state) {
  stateObj_ = std::move(state);
  emitSignal(kStateWrapperChanged);
}

std::string MondrelPopupStateWrapper::getFlowType() const {
  return std::string(toString(stateObj_ ? stateObj_->flowType() : MondrelPopupFlowType::General));
}

std::string MondrelPopupStateWrapper::getStateType() const {
  return std::string(toString(stateObj_ ? stateObj_->stateType() : MondrelPopupStateType::NoState));
}

bool MondrelPopupStateWrapper::getDisplayBackButton() const {
  return stateObj_ != nullptr && stateObj_->displayBackButton();
}

}  // namespace velkor::mondrel_popup
