#include "app/modules/shared_modules/mondrel_popup/internal/copying_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

CopyingMondrelState::CopyingMondrelState(MondrelPopupFlowType flowType,
                                         MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::CopyingMondrel, std::move(backState)) {}

MondrelPopupStatePtr newCopyingMondrelState(MondrelPopupFlowType flowType,
                                            MondrelPopupStatePtr backState) {
  return std::make_shared<CopyingMondrelState>(flowType, std::move(backState));
}

void CopyingMondrelState::buildKeypairAndAddToMigratedKeypairs(MondrelPopupController& controller) {
  const mondrel::CardMetadata source = controller.getMetadataForMondrelCopy();
  wallet_account::MondrelDto record;
  record.mondrelUid = controller.getDestinationMondrelUid();
  record.mondrelName = source.name;
  record.mondrelLocked = false;
  record.keyUid = keyPairKeyUid(controller);
  for (const auto& account : source.walletAccounts) {
    record.accountsAddresses.push_back(account.address);
  }
  controller.addMondrelOrAccounts(record, false);
}

void CopyingMondrelState::runStoreMetadataFlow(MondrelPopupController& controller) {
  const mondrel::CardMetadata source = controller.getMetadataForMondrelCopy();
  std::vector<std::string> paths;
  paths.reserve(source.walletAccounts.size());
  for (const auto& account : source.walletAccounts) paths.push_back(account.path);
  controller.runStoreMetadataFlow(source.name, controller.getPinForMondrelCopy(), paths);
}

void CopyingMondrelState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::CreateCopyOfAMondrel || recordingStarted_) return;
  recordingStarted_ = true;
  buildKeypairAndAddToMigratedKeypairs(controller);
}

void CopyingMondrelState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::CreateCopyOfAMondrel || storingStarted_) return;
  if (!controller.getAddingMigratedKeypairSuccess()) return;
  storingStarted_ = true;
  runStoreMetadataFlow(controller);
}

MondrelPopupStatePtr CopyingMondrelState::getNextSecondaryState(
    MondrelPopupController& controller) {
  if (flowType() != F::CreateCopyOfAMondrel || controller.getAddingMigratedKeypairSuccess()) {
    return nullptr;
  }
  return make(T::CopyingMondrelFailure, flowType());
}

MondrelPopupStatePtr CopyingMondrelState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (flowType() != F::CreateCopyOfAMondrel) return nullptr;
  if (auto next =
          ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller)) {
    return next;
  }
  if (is(responseType, rt::kFlowResult) && event.error.empty()) {
    return make(T::CopyingMondrelSuccess, flowType());
  }
  return nullptr;
}

}  // namespace velkor::mondrel_popup
