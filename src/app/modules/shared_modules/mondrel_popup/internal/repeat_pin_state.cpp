#include "app/modules/shared_modules/mondrel_popup/internal/repeat_pin_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

RepeatPinState::RepeatPinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::RepeatPin, std::move(backState)) {}

MondrelPopupStatePtr newRepeatPinState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState) {
  return std::make_shared<RepeatPinState>(flowType, std::move(backState));
}

MondrelPopupStatePtr RepeatPinState::getNextSecondaryState(MondrelPopupController& controller) {
  if (!controller.getPinMatch()) return nullptr;
  if (flowType() == F::ChangeMondrelPin) return make(T::ChangingMondrelPin, flowType());
  if (flowType() == F::UnlockMondrel && controller.unlockUsingSeedPhrase()) {
    return make(T::UnlockingMondrel, flowType());
  }
  return nullptr;
}

void RepeatPinState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(), {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                           F::SetupNewMondrelOldSeedPhrase, F::UnlockMondrel, F::ChangeMondrelPin}))
    endFlow(controller, false);
}

void RepeatPinState::executePreBackStateCommand(MondrelPopupController& controller) {
  controller.setPin("");
  controller.setPinMatch(false);
}

void RepeatPinState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  if (!controller.getPinMatch()) return;
  if (isSetupFlow(flowType())) {
    controller.storePinToMondrel(controller.getPin(), controller.generateRandomPUK());
  } else if (flowType() == F::UnlockMondrel && !controller.unlockUsingSeedPhrase()) {
    controller.storePinToMondrel(controller.getPin(), "");
  }
}

MondrelPopupStatePtr RepeatPinState::resolveMondrelNextState(const std::string& responseType,
                                                             const mondrel::MondrelEvent& event,
                                                             MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  const bool loadingKeys = is(responseType, rt::kEnterMnemonic) && event.error == "loading-keys";
  if (flow == F::SetupNewMondrel && loadingKeys) {
    controller.setMondrelUidTheSelectedKeypairIsMigratedTo(event.instanceUID);
    return make(T::PinSet, flow);
  }
  if (flow == F::SetupNewMondrelNewSeedPhrase && loadingKeys) {
    controller.buildSeedPhrasesFromIndexes(event.seedPhraseIndexes);
    return make(T::PinSet, flow);
  }
  if (flow == F::SetupNewMondrelOldSeedPhrase && is(responseType, rt::kFlowResult) &&
      !event.keyUid.empty()) {
    controller.setMondrelUid(event.instanceUID);
    auto item = shared_models::KeyPairItem::newKeyPairItem(event.keyUid);
    item->setIcon("mondrel");
    item->setPairType(shared_models::KeyPairType::SeedImport);
    item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem());
    controller.setKeyPairForProcessing(item);
    return make(T::PinSet, flow);
  }
  if (flow == F::UnlockMondrel && !controller.unlockUsingSeedPhrase() &&
      controller.getCurrentMondrelServiceFlow() == mondrel::MondrelFlowType::GetMetadata) {
    if (is(responseType, rt::kEnterPuk) && event.error == rc::kPuk) {
      controller.setRemainingAttempts(event.pukRetries);
      controller.setPukValid(false);
      return make(event.pukRetries > 0 ? T::PinSet : T::MaxPukRetriesReached, flow);
    }
    if (is(responseType, rt::kFlowResult)) {
      controller.setPukValid(true);
      return make(T::PinSet, flow);
    }
  }
  return nullptr;
}

}  // namespace velkor::mondrel_popup
