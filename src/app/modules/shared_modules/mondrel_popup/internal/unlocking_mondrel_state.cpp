#include "app/modules/shared_modules/mondrel_popup/internal/unlocking_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"
#include "logging/logger.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)
using mondrel::MondrelFlowType;

namespace {

const logging::Logger& stateLog() {
  static const logging::Logger logger{"startup-module-state-factory"};
  return logger;
}

}  // namespace

UnlockingMondrelState::UnlockingMondrelState(MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::UnlockingMondrel, std::move(backState)) {}

MondrelPopupStatePtr newUnlockingMondrelState(MondrelPopupFlowType flowType,
                                              MondrelPopupStatePtr backState) {
  return std::make_shared<UnlockingMondrelState>(flowType, std::move(backState));
}

void UnlockingMondrelState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  // A second start would cancel the card's running reset or load.
  if (flowType() != F::UnlockMondrel || started_) return;
  started_ = true;
  if (controller.unlockUsingSeedPhrase()) {
    controller.runGetMetadataFlow(false, false, "");
    return;
  }
  const mondrel::MondrelEvent event = controller.getLastReceivedMondrelData().second;
  controller.updateMondrelUid(event.keyUid, event.instanceUID);
}

MondrelPopupStatePtr UnlockingMondrelState::getNextPrimaryState(
    MondrelPopupController& controller) {
  if (flowType() != F::UnlockMondrel || controller.unlockUsingSeedPhrase()) return nullptr;
  return make(T::UnlockMondrelSuccess, flowType());
}

MondrelPopupStatePtr UnlockingMondrelState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  if (flow != F::UnlockMondrel || !controller.unlockUsingSeedPhrase()) return nullptr;
  const MondrelFlowType cardFlow = controller.getCurrentMondrelServiceFlow();
  const bool result = is(responseType, rt::kFlowResult);
  if (cardFlow == MondrelFlowType::GetMetadata) {
    controller.setMetadataFromMondrel(event.cardMetadata);
    if (result && event.error.empty()) {
      controller.runLoadAccountFlow(controller.getSeedPhraseLength(), controller.getSeedPhrase(),
                                    controller.getPin(), "", true);
    }
    return nullptr;
  }
  if (cardFlow == MondrelFlowType::LoadAccount) {
    if (!result) return nullptr;
    if (keyPairKeyUid(controller) != event.keyUid) {
      stateLog().error("load account keyUid and keyUid being unlocked do not match");
      endFlow(controller, false);
      return nullptr;
    }
    controller.updateMondrelUid(event.keyUid, event.instanceUID);
    const mondrel::CardMetadata metadata = controller.getMetadataFromMondrel();
    std::vector<std::string> paths;
    paths.reserve(metadata.walletAccounts.size());
    for (const auto& account : metadata.walletAccounts) paths.push_back(account.path);
    controller.runStoreMetadataFlow(metadata.name, controller.getPin(), paths);
    // The step stays until the card has answered the write.
    return nullptr;
  }
  if (cardFlow == MondrelFlowType::StoreMetadata) {
    if (result && event.error.empty() && !event.instanceUID.empty()) {
      return make(T::UnlockMondrelSuccess, flow);
    }
    return make(T::UnlockMondrelFailure, flow);
  }
  return nullptr;
}

}  // namespace velkor::mondrel_popup
