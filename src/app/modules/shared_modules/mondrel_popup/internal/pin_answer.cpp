#include "app/modules/shared_modules/mondrel_popup/internal/pin_answer.h"

#include <optional>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

namespace {

// The flag a flow records before its card is shown as blocked.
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

bool isSuccess(F flow, const std::string& type, const mondrel::MondrelEvent& event) {
  switch (flow) {
    case F::ChangeMondrelPin:
      return is(type, rt::kEnterNewPin) && event.error == rc::kChangingCredentials;
    case F::ChangeMondrelPuk:
      return is(type, rt::kEnterNewPuk) && event.error == rc::kChangingCredentials;
    case F::ChangePairingCode:
      return is(type, rt::kEnterNewPairing) && event.error == rc::kChangingCredentials;
    case F::Authentication:
      return is(type, rt::kFlowResult) && event.error.empty();
    default:
      return is(type, rt::kFlowResult);
  }
}

MondrelPopupStatePtr blocked(MondrelPopupController& controller, F flow, std::optional<Flag> flag) {
  if (flag) setFlag(controller, *flag);
  return make(T::MaxPinRetriesReached, flow);
}

MondrelPopupStatePtr importCardKeyPair(const mondrel::MondrelEvent& event,
                                       MondrelPopupController& controller, F flow) {
  controller.setMondrelUid(event.instanceUID);
  controller.setMetadataForMondrelImport(event.cardMetadata);
  const auto helper = controller.getKeyPairHelper();
  const auto first = helper != nullptr && helper->getAccountsModel() != nullptr
                         ? helper->getAccountsModel()->getItemAtIndex(0)
                         : nullptr;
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

}  // namespace

MondrelPopupStatePtr resolvePinAnswer(MondrelPopupState& pinState, bool afterRejection,
                                      const std::string& responseType,
                                      const mondrel::MondrelEvent& event,
                                      MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(pinState, responseType, event, controller)) {
    return next;
  }
  const F flow = pinState.flowType();
  if (flow == F::General || flow == F::UnlockMondrel) return nullptr;
  const bool copySourceRead =
      flow == F::CreateCopyOfAMondrel && flagSet(controller, Flag::CopySourceRead);
  const std::optional<Flag> flag = flagBeforeBlocked(flow, afterRejection, copySourceRead);

  if (is(responseType, rt::kEnterPin) && event.error == rc::kPin) {
    controller.setRemainingAttempts(event.pinRetries);
    if (event.pinRetries <= 0) return blocked(controller, flow, flag);
    if (afterRejection) return pinState.shared_from_this();
    const bool fromKeychain = flow == F::Authentication &&
                              global::GlobalSingleton::userProfile().getUsingBiometricLogin() &&
                              !controller.usePinFromBiometrics();
    return make(fromKeychain ? T::WrongKeychainPin : T::WrongPin, flow);
  }
  if (is(responseType, rt::kEnterPin) && event.error.empty()) {
    // A card asking again while attempts are left is a new prompt, not a
    // blocked card.
    if (afterRejection || event.pinRetries != 0) return nullptr;
    return blocked(controller, flow, flag);
  }
  if (is(responseType, rt::kEnterPuk) && event.error.empty() && event.pinRetries == 0 &&
      event.pukRetries > 0) {
    return blocked(controller, flow, flag);
  }
  if (!isSuccess(flow, responseType, event)) return nullptr;
  switch (flow) {
    case F::Authentication:
      if (!afterRejection && controller.offerToStoreUpdatedPinToKeychain()) {
        controller.tryToStoreDataToKeychain(controller.getPin());
      }
      endFlow(controller, true);
      return nullptr;
    case F::ImportFromMondrel:
      return importCardKeyPair(event, controller, flow);
    case F::ChangeMondrelPin:
    case F::ChangeMondrelPuk:
    case F::ChangePairingCode:
      return make(T::PinVerified, flow);
    case F::CreateCopyOfAMondrel:
      if (!copySourceRead) {
        controller.setMondrelUid(event.instanceUID);
        controller.setPinForMondrelCopy(controller.getPin());
        controller.setMetadataForMondrelCopy(event.cardMetadata);
        return make(T::PinVerified, flow);
      }
      controller.setMetadataFromMondrel(event.cardMetadata);
      return make(T::PinVerified, flow);
    default:
      controller.setMetadataFromMondrel(event.cardMetadata);
      return make(T::PinVerified, flow);
  }
}

}  // namespace velkor::mondrel_popup
