#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_empty_metadata_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MondrelEmptyMetadataState::MondrelEmptyMetadataState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MondrelEmptyMetadata, std::move(backState)) {}

MondrelPopupStatePtr newMondrelEmptyMetadataState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<MondrelEmptyMetadataState>(flowType, std::move(backState));
}

MondrelPopupStatePtr MondrelEmptyMetadataState::getNextPrimaryState(
    MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow == F::FactoryReset || isSetupFlow(flow) ||
      (flow == F::CreateCopyOfAMondrel && flagSet(controller, Flag::CopySourceRead))) {
    return make(T::FactoryResetConfirmation, flow, self());
  }
  return nullptr;
}

void MondrelEmptyMetadataState::executeCancelCommand(MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow == F::FactoryReset || isSetupFlow(flow) ||
      isOneOf(flow, {F::ImportFromMondrel, F::UnlockMondrel, F::DisplayMondrelContent,
                     F::RenameMondrel, F::CreateCopyOfAMondrel})) {
    endFlow(controller, false);
  }
}

void MondrelEmptyMetadataState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  const F flow = flowType();
  if (isOneOf(flow, {F::UnlockMondrel, F::DisplayMondrelContent, F::ImportFromMondrel,
                     F::RenameMondrel}) ||
      (flow == F::CreateCopyOfAMondrel && !flagSet(controller, Flag::CopySourceRead))) {
    endFlow(controller, true);
  }
}

}  // namespace velkor::mondrel_popup
