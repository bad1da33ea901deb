/*
 * Holds the non-template guards and effects that the PIN answer table names in its rows. They keep
 * no state of their own: what the card's event reports is copied into the controller. The import
 * handler picks the next step itself, because its outcome depends on whether a first account is
 * available.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/pin_answer.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"

namespace velkor::mondrel_popup::state_helpers {

// The two booleans matter only for a copy: with afterRejection false it gives KeyPairUnavailable
// even if the source was read, with both true UnlockWithoutKeyPair, and after a rejection with the
// source unread no flag.
std::optional<Flag> flagBeforeBlocked(F flow, bool afterRejection, bool copySourceRead) {
  switch (flow) {
    case F::FactoryReset:
    case F::SetupNewMondrel:
    case F::SetupNewMondrelNewSeedPhrase:
    case F::SetupNewMondrelOldSeedPhrase:
    case F::ImportFromMondrel:
    case F::DisplayMondrelContent:
      return Flag::UnlockWithoutKeyPair;
    case F::RenameMondrel:
    case F::ChangeMondrelPin:
    case F::ChangeMondrelPuk:
    case F::ChangePairingCode:
      return Flag::KeyPairUnavailable;
    case F::CreateCopyOfAMondrel:
      if (!afterRejection) return Flag::KeyPairUnavailable;
      if (copySourceRead) return Flag::UnlockWithoutKeyPair;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

bool pinFromKeychain(const Event&, const State& state, C& controller) {
  // The profile and the biometrics setting are consulted only in an authentication; other flows
  // stop at the first test.
  return state.flowType() == F::Authentication &&
         global::GlobalSingleton::userProfile().getUsingBiometricLogin() &&
         !controller.usePinFromBiometrics();
}

void keepPinAttemptsOf(const Event& event, State&, C& controller) {
  controller.setRemainingAttempts(event.pinRetries);
}

MondrelPopupStatePtr importCardKeyPair(std::string_view, const Event& event, State& state,
                                       C& controller) {
  const F flow = state.flowType();
  controller.setMondrelUid(event.instanceUID);
  controller.setMetadataForMondrelImport(event.cardMetadata);
  const auto helper = controller.getKeyPairHelper();
  const auto first = helper != nullptr && helper->getAccountsModel() != nullptr
                         ? helper->getAccountsModel()->getItemAtIndex(0)
                         : nullptr;
  // No helper, no accounts model or no first item ends in the failure step. The card's uid and
  // metadata are already stored by then, but no key pair is set for processing.
  if (first == nullptr) return make(T::ImportingFromMondrelFailure, flow);
  auto item = shared_models::KeyPairItem::newKeyPairItem(event.keyUid);
  item->setDerivedFrom(event.masterKeyAddress);
  item->setName(event.cardMetadata.name);
  item->setIcon("mondrel");
  item->setPairType(shared_models::KeyPairType::SeedImport);
  item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem(
      "", first->getPath(), first->getAddress(), first->getPubKey(), "", "", "", 0.0, true));
  controller.setKeyPairForProcessing(item);
  return make(T::PinVerified, flow);
}

void keepCopySource(const Event& event, State&, C& controller) {
  // sameCardAsSource later compares the kept uid with the card in the reader.
  controller.setMondrelUid(event.instanceUID);
  controller.setPinForMondrelCopy(controller.getPin());
  controller.setMetadataForMondrelCopy(event.cardMetadata);
}

void keepCardMetadata(const Event& event, State&, C& controller) {
  controller.setMetadataFromMondrel(event.cardMetadata);
}

}  // namespace velkor::mondrel_popup::state_helpers
