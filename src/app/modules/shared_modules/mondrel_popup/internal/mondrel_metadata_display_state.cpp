#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_metadata_display_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MondrelMetadataDisplayState::MondrelMetadataDisplayState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MondrelMetadataDisplay, std::move(backState)) {}

MondrelPopupStatePtr newMondrelMetadataDisplayState(MondrelPopupFlowType flowType,
                                                    MondrelPopupStatePtr backState) {
  return std::make_shared<MondrelMetadataDisplayState>(flowType, std::move(backState));
}

MondrelPopupStatePtr MondrelMetadataDisplayState::getNextPrimaryState(
    MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow == F::FactoryReset || isSetupFlow(flow)) {
    return make(T::FactoryResetConfirmationDisplayMetadata, flow, self());
  }
  switch (flow) {
    case F::ImportFromMondrel:
      return make(T::ManageMondrelAccounts, flow, self());
    case F::DisplayMondrelContent:
      endFlow(controller, true);
      return nullptr;
    case F::RenameMondrel:
      return make(T::EnterMondrelName, flow);
    case F::CreateCopyOfAMondrel:
      if (flagSet(controller, Flag::CopySourceRead)) {
        return make(T::FactoryResetConfirmationDisplayMetadata, flow, self());
      }
      return make(T::RemoveMondrel, flow);
    default:
      return nullptr;
  }
}

void MondrelMetadataDisplayState::executeCancelCommand(MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow == F::FactoryReset || isSetupFlow(flow) ||
      isOneOf(flow, {F::ImportFromMondrel, F::DisplayMondrelContent, F::RenameMondrel,
                     F::CreateCopyOfAMondrel})) {
    endFlow(controller, false);
  }
}

void MondrelMetadataDisplayState::executePostPrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel && !flagSet(controller, Flag::CopySourceRead)) {
    setFlag(controller, Flag::CopySourceRead);
  }
}

}  // namespace velkor::mondrel_popup
