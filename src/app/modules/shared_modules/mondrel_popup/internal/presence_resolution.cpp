#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

namespace {

bool pinUsedUp(const std::string& type, const mondrel::MondrelEvent& event) {
  return is(type, rt::kEnterPuk) && event.error.empty() && event.pinRetries == 0 &&
         event.pukRetries > 0;
}

bool swapCard(const std::string& type, const mondrel::MondrelEvent& event, std::string_view error) {
  return is(type, rt::kSwapCard) && event.error == error;
}

MondrelPopupStatePtr lockedWhenRead(MondrelPopupController& controller, T type, F flow) {
  setFlag(controller, Flag::CardLockedWhenRead);
  return make(type, flow);
}

bool serviceFlowIsGetMetadata(const MondrelPopupController& controller) {
  return controller.getCurrentMondrelServiceFlow() == mondrel::MondrelFlowType::GetMetadata;
}

MondrelPopupStatePtr factoryResetTable(const std::string& type, const mondrel::MondrelEvent& event,
                                       MondrelPopupController& controller, F flow) {
  if (is(type, rt::kEnterPin)) return make(T::EnterPin, flow);
  if (pinUsedUp(type, event)) return make(T::FactoryResetConfirmation, flow);
  if (swapCard(type, event, rc::kNotAMondrel)) return make(T::NotMondrel, flow);
  if (swapCard(type, event, rc::kFreePairingSlots) || swapCard(type, event, rc::kPukRetries)) {
    return make(T::FactoryResetConfirmation, flow);
  }
  if (is(type, rt::kEnterPairing) && event.error == "pairing") {
    return make(T::FactoryResetConfirmation, flow);
  }
  if (is(type, rt::kFlowResult)) {
    if (event.error == rc::kOk) return make(T::FactoryResetSuccess, flow);
    if (event.error == rc::kNoKeys) return make(T::MondrelEmpty, flow);
    if (event.error == rc::kNoData) return make(T::MondrelEmptyMetadata, flow);
    if (event.error.empty() && !event.cardMetadata.name.empty() &&
        !event.cardMetadata.walletAccounts.empty()) {
      controller.setContainsMetadata(true);
      return make(T::RecognizedMondrel, flow);
    }
  }
  return nullptr;
}

// A flow result with an error while a new card is being set up or written:
// the card data starts over (`keep` is set again on the fresh text).
MondrelPopupStatePtr resetAfterFlowError(const mondrel::MondrelEvent& event,
                                         MondrelPopupController& controller, F flow,
                                         bool keepCopySourceRead) {
  controller.setMondrelData("");
  if (keepCopySourceRead) setFlag(controller, Flag::CopySourceRead);
  if (event.error == rc::kOk) return make(T::FactoryResetSuccess, flow);
  if (event.error == rc::kNoData || event.error == rc::kNoKeys) {
    return make(T::MondrelEmptyMetadata, flow);
  }
  return nullptr;
}

MondrelPopupStatePtr setupTable(MondrelPopupState& current, const std::string& type,
                                const mondrel::MondrelEvent& event,
                                MondrelPopupController& controller, F flow) {
  if (swapCard(type, event, rc::kNotAMondrel)) return make(T::NotMondrel, flow);
  if (swapCard(type, event, rc::kHasKeys)) return make(T::MondrelNotEmpty, flow);
  if (swapCard(type, event, rc::kFreePairingSlots)) {
    return lockedWhenRead(controller, T::MaxPairingSlotsReached, flow);
  }
  if (swapCard(type, event, rc::kPukRetries)) {
    return lockedWhenRead(controller, T::MaxPukRetriesReached, flow);
  }
  if (is(type, rt::kEnterPin)) {
    return make(serviceFlowIsGetMetadata(controller) ? T::EnterPin : T::MondrelNotEmpty, flow);
  }
  if (pinUsedUp(type, event)) return lockedWhenRead(controller, T::MaxPinRetriesReached, flow);
  if (is(type, rt::kFlowResult) && !event.error.empty()) {
    return resetAfterFlowError(event, controller, flow, false);
  }
  if (is(type, rt::kEnterNewPin) && event.error == rc::kRequireInit) {
    MondrelPopupStatePtr back;
    if (flow == F::SetupNewMondrel) {
      back = current.stateType() == T::SelectExistingKeyPair ? current.shared_from_this()
                                                             : current.getBackState();
    }
    return make(T::RecognizedMondrel, flow, back);
  }
  return nullptr;
}

// Rows shared by the import and display tables (all but the first import row).
MondrelPopupStatePtr readCardTable(const std::string& type, const mondrel::MondrelEvent& event,
                                   MondrelPopupController& controller, F flow) {
  if (is(type, rt::kEnterPin) && event.error.empty()) return make(T::RecognizedMondrel, flow);
  if (pinUsedUp(type, event)) return lockedWhenRead(controller, T::MaxPinRetriesReached, flow);
  if (swapCard(type, event, rc::kNotAMondrel)) return make(T::NotMondrel, flow);
  if (swapCard(type, event, rc::kNoKeys)) return make(T::MondrelEmpty, flow);
  if (swapCard(type, event, rc::kFreePairingSlots)) {
    setFlag(controller, Flag::CardLockedWhenRead);
    setFlag(controller, Flag::UnlockWithoutKeyPair);
    return make(T::MaxPairingSlotsReached, flow);
  }
  if (swapCard(type, event, rc::kPukRetries)) {
    setFlag(controller, Flag::CardLockedWhenRead);
    setFlag(controller, Flag::UnlockWithoutKeyPair);
    return make(T::MaxPukRetriesReached, flow);
  }
  if (event.error == rc::kNoKeys) return make(T::MondrelEmpty, flow);
  if (event.error == rc::kNoData) return make(T::MondrelEmptyMetadata, flow);
  return nullptr;
}

MondrelPopupStatePtr authenticationTable(const std::string& type,
                                         const mondrel::MondrelEvent& event,
                                         MondrelPopupController& controller, F flow) {
  if (swapCard(type, event, rc::kNotAMondrel)) return make(T::NotMondrel, flow);
  if (swapCard(type, event, rc::kNoKeys)) return make(T::MondrelEmpty, flow);
  if (swapCard(type, event, rc::kFreePairingSlots)) {
    return lockedWhenRead(controller, T::MaxPairingSlotsReached, flow);
  }
  if (swapCard(type, event, rc::kPukRetries)) {
    return lockedWhenRead(controller, T::MaxPukRetriesReached, flow);
  }
  if (is(type, rt::kEnterPin)) {
    if (event.keyUid != controller.getKeyUidWhichIsBeingAuthenticating()) {
      return make(T::WrongMondrel, flow);
    }
    if (!global::GlobalSingleton::userProfile().getUsingBiometricLogin()) {
      return make(T::EnterPin, flow);
    }
    if (event.error == rc::kPin) {
      controller.setRemainingAttempts(event.pinRetries);
      if (event.pinRetries > 0) {
        return make(controller.usePinFromBiometrics() ? T::WrongPin : T::WrongKeychainPin, flow);
      }
      return lockedWhenRead(controller, T::MaxPinRetriesReached, flow);
    }
    return make(T::BiometricsReadyToSign, flow);
  }
  if (pinUsedUp(type, event)) return lockedWhenRead(controller, T::MaxPinRetriesReached, flow);
  if (is(type, rt::kFlowResult) && event.error.empty()) {
    endFlow(controller, true);
    return nullptr;
  }
  return nullptr;
}

MondrelPopupStatePtr unlockTable(const std::string& type, const mondrel::MondrelEvent& event,
                                 MondrelPopupController& controller, F flow) {
  if (!serviceFlowIsGetMetadata(controller)) return nullptr;
  if (is(type, rt::kEnterPin) && event.error.empty()) return make(T::MondrelAlreadyUnlocked, flow);
  if (swapCard(type, event, rc::kNotAMondrel)) return make(T::NotMondrel, flow);
  if (swapCard(type, event, rc::kNoKeys)) return make(T::MondrelEmpty, flow);
  if (swapCard(type, event, rc::kFreePairingSlots) || swapCard(type, event, rc::kPukRetries)) {
    return make(T::RecognizedMondrel, flow);
  }
  if (is(type, rt::kEnterPuk) && event.error.empty()) {
    controller.setMondrelUid(event.instanceUID);
    return make(T::RecognizedMondrel, flow);
  }
  if (event.error == rc::kNoKeys) return make(T::MondrelEmpty, flow);
  if (event.error == rc::kNoData) return make(T::MondrelEmptyMetadata, flow);
  return nullptr;
}

// The rename table; its rows 1 to 6 also open the credential-change tables.
MondrelPopupStatePtr knownCardRows(const std::string& type, const mondrel::MondrelEvent& event,
                                   MondrelPopupController& controller, F flow) {
  if (is(type, rt::kEnterPin) && event.error.empty()) return make(T::RecognizedMondrel, flow);
  if (pinUsedUp(type, event)) return lockedWhenRead(controller, T::MaxPinRetriesReached, flow);
  if (swapCard(type, event, rc::kNotAMondrel)) return make(T::NotMondrel, flow);
  if (swapCard(type, event, rc::kNoKeys)) return make(T::MondrelEmpty, flow);
  if (swapCard(type, event, rc::kFreePairingSlots)) {
    return lockedWhenRead(controller, T::MaxPairingSlotsReached, flow);
  }
  if (swapCard(type, event, rc::kPukRetries)) {
    return lockedWhenRead(controller, T::MaxPukRetriesReached, flow);
  }
  return nullptr;
}

MondrelPopupStatePtr renameTable(const std::string& type, const mondrel::MondrelEvent& event,
                                 MondrelPopupController& controller, F flow) {
  if (auto next = knownCardRows(type, event, controller, flow)) return next;
  if (event.error == rc::kNoKeys) return make(T::MondrelEmpty, flow);
  if (event.error == rc::kNoData) return make(T::MondrelEmptyMetadata, flow);
  return nullptr;
}

MondrelPopupStatePtr changeCredentialTable(MondrelPopupState& current, const std::string& type,
                                           const mondrel::MondrelEvent& event,
                                           MondrelPopupController& controller, F flow) {
  if (auto next = knownCardRows(type, event, controller, flow)) return next;
  if (!is(type, rt::kFlowResult)) return nullptr;
  if (event.error == rc::kNoKeys) return make(T::MondrelEmpty, flow);
  if (event.error == rc::kNoData) return make(T::MondrelEmptyMetadata, flow);
  T working = T::ChangingMondrelPin;
  T success = T::ChangingMondrelPinSuccess;
  T failure = T::ChangingMondrelPinFailure;
  if (flow == F::ChangeMondrelPuk) {
    working = T::ChangingMondrelPuk;
    success = T::ChangingMondrelPukSuccess;
    failure = T::ChangingMondrelPukFailure;
  } else if (flow == F::ChangePairingCode) {
    working = T::ChangingMondrelPairingCode;
    success = T::ChangingMondrelPairingCodeSuccess;
    failure = T::ChangingMondrelPairingCodeFailure;
  }
  if (event.error.empty()) return make(success, flow);
  return current.stateType() == working ? make(failure, flow) : nullptr;
}

MondrelPopupStatePtr copyDestinationTable(const std::string& type,
                                          const mondrel::MondrelEvent& event,
                                          MondrelPopupController& controller, F flow) {
  const std::string kept = controller.getMondrelUid();
  if (!kept.empty() && kept == event.instanceUID) return make(T::SameMondrel, flow);
  if (swapCard(type, event, rc::kNotAMondrel)) return make(T::NotMondrel, flow);
  if (swapCard(type, event, rc::kHasKeys)) return make(T::MondrelNotEmpty, flow);
  if (swapCard(type, event, rc::kFreePairingSlots)) {
    return lockedWhenRead(controller, T::MaxPairingSlotsReached, flow);
  }
  if (swapCard(type, event, rc::kPukRetries)) {
    return lockedWhenRead(controller, T::MaxPukRetriesReached, flow);
  }
  if (is(type, rt::kEnterPin)) {
    return make(serviceFlowIsGetMetadata(controller) ? T::EnterPin : T::MondrelNotEmpty, flow);
  }
  if (pinUsedUp(type, event)) return lockedWhenRead(controller, T::MaxPinRetriesReached, flow);
  if (is(type, rt::kFlowResult) && !event.error.empty()) {
    return resetAfterFlowError(event, controller, flow, true);
  }
  if (is(type, rt::kEnterNewPin) && event.error == rc::kRequireInit) {
    return make(T::CopyToMondrel, flow);
  }
  if (is(type, rt::kEnterMnemonic) && event.error == "loading-keys") {
    return make(T::CopyToMondrel, flow);
  }
  return nullptr;
}

void processEmptyKeyPairFromCard(const mondrel::MondrelEvent& event,
                                 MondrelPopupController& controller) {
  controller.setKeyPairForProcessing(shared_models::KeyPairItem::newKeyPairItem(event.keyUid));
}

}  // namespace

MondrelPopupStatePtr ensureReaderAndCardPresence(MondrelPopupState& currentState,
                                                 const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 MondrelPopupController& controller) {
  const F flow = currentState.flowType();
  const T current = currentState.stateType();
  if (is(responseType, rt::kFlowResult) && event.error == "no-pcsc") {
    return make(T::NoPCSCService, flow);
  }
  if (flow == F::General) return nullptr;
  if (flow == F::SetupNewMondrel) {
    if (event.error == "no-reader-found" ||
        (is(responseType, rt::kFlowResult) && event.error == "connection-error")) {
      controller.reRunCurrentFlowLater();
      if (current == T::PluginReader) return nullptr;
      return make(T::PluginReader, flow, currentState.shared_from_this());
    }
    if (is(responseType, rt::kInsertCard) && event.error == "connection-error") {
      controller.reRunCurrentFlowLater();
      if (current == T::InsertMondrel) return nullptr;
      if (current == T::SelectExistingKeyPair) {
        return make(T::InsertMondrel, flow, currentState.shared_from_this());
      }
      return make(T::InsertMondrel, flow, currentState.getBackState());
    }
    if (is(responseType, rt::kCardInserted)) {
      clearFlag(controller, Flag::CardConnectionError);
      if (current == T::SelectExistingKeyPair) {
        return make(T::InsertMondrel, flow, currentState.shared_from_this());
      }
      return make(T::MondrelInserted, flow, currentState.getBackState());
    }
    return nullptr;
  }
  if (is(responseType, rt::kFlowResult) && event.error == "no-reader-found") {
    controller.reRunCurrentFlowLater();
    return current == T::PluginReader ? nullptr : make(T::PluginReader, flow);
  }
  if (is(responseType, rt::kInsertCard) && event.error == "connection-error") {
    controller.reRunCurrentFlowLater();
    return current == T::InsertMondrel ? nullptr : make(T::InsertMondrel, flow);
  }
  if (is(responseType, rt::kCardInserted)) {
    clearFlag(controller, Flag::CardConnectionError);
    return make(T::MondrelInserted, flow);
  }
  return nullptr;
}

MondrelPopupStatePtr ensureReaderAndCardPresenceAndResolveNextState(
    MondrelPopupState& currentState, const std::string& responseType,
    const mondrel::MondrelEvent& event, MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(currentState, responseType, event, controller)) {
    return next;
  }
  const F flow = currentState.flowType();
  switch (flow) {
    case F::General:
      return nullptr;
    case F::FactoryReset:
      return factoryResetTable(responseType, event, controller, flow);
    case F::SetupNewMondrel:
    case F::SetupNewMondrelNewSeedPhrase:
    case F::SetupNewMondrelOldSeedPhrase:
      return setupTable(currentState, responseType, event, controller, flow);
    case F::ImportFromMondrel:
      processEmptyKeyPairFromCard(event, controller);
      if (controller.isKeyPairAlreadyAdded(event.keyUid)) {
        controller.prepareKeyPairForProcessing(event.keyUid);
        return make(T::SeedPhraseAlreadyInUse, flow);
      }
      return readCardTable(responseType, event, controller, flow);
    case F::DisplayMondrelContent:
      processEmptyKeyPairFromCard(event, controller);
      return readCardTable(responseType, event, controller, flow);
    case F::Authentication:
      return authenticationTable(responseType, event, controller, flow);
    case F::UnlockMondrel:
      return unlockTable(responseType, event, controller, flow);
    case F::RenameMondrel:
      return renameTable(responseType, event, controller, flow);
    case F::ChangeMondrelPin:
    case F::ChangeMondrelPuk:
    case F::ChangePairingCode:
      return changeCredentialTable(currentState, responseType, event, controller, flow);
    case F::CreateCopyOfAMondrel:
      if (flagSet(controller, Flag::CopySourceRead)) {
        return copyDestinationTable(responseType, event, controller, flow);
      }
      return renameTable(responseType, event, controller, flow);
  }
  return nullptr;
}

}  // namespace velkor::mondrel_popup
