#include "app/modules/shared_modules/mondrel_popup/internal/renaming_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

RenamingMondrelState::RenamingMondrelState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::RenamingMondrel, std::move(backState)) {}

MondrelPopupStatePtr newRenamingMondrelState(MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState) {
  return std::make_shared<RenamingMondrelState>(flowType, std::move(backState));
}

MondrelPopupStatePtr RenamingMondrelState::getNextPrimaryState(MondrelPopupController& controller) {
  (void)controller;
  if (flowType() != F::RenameMondrel || success) return nullptr;
  return make(T::MondrelRenameFailure, flowType());
}

void RenamingMondrelState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::RenameMondrel) return;
  const mondrel::CardMetadata metadata = controller.getMetadataFromMondrel();
  std::vector<std::string> paths;
  for (const auto& account : metadata.walletAccounts) paths.push_back(account.path);
  const auto item = controller.getKeyPairForProcessing();
  const std::string name = item != nullptr ? item->getName() : std::string{};
  // The card takes the name first; the wallet follows once the card has it,
  // so a refused card write leaves both as they were.
  success = controller.services().walletAccountService != nullptr && !name.empty();
  if (!success) {
    controller.setMetadataFromMondrel(metadata);
    return;
  }
  controller.runStoreMetadataFlow(name, controller.getPin(), paths);
}

MondrelPopupStatePtr RenamingMondrelState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next =
          ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  if (flow != F::RenameMondrel) return nullptr;
  if (!is(responseType, rt::kFlowResult) || !event.error.empty()) {
    return make(T::MondrelRenameFailure, flow);
  }
  const auto item = controller.getKeyPairForProcessing();
  const std::string name = item != nullptr ? item->getName() : std::string{};
  if (!controller.updateMondrelName(controller.getMondrelUid(), name)) {
    return make(T::MondrelRenameFailure, flow);
  }
  return make(T::MondrelRenameSuccess, flow);
}

}  // namespace velkor::mondrel_popup
