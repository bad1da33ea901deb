#pragma once

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

// The card responses the popup's steps answer alike: the reader and card
// presence steps, and what each flow makes of the card it reads.
namespace velkor::mondrel_popup::state_helpers {

// ---- conditions and effects of the card rows ----

template <auto member>
void callOnCard(const Event&, State&, C& controller) {
  (controller.*member)();
}
void keepPinAttempts(const Event& event, State&, C& controller);
void keepPukAttempts(const Event& event, State&, C& controller);
[[nodiscard]] bool pukAttemptsLeft(const Event& event, const State&, C&);
[[nodiscard]] bool carriesKeyUid(const Event& event, const State&, C&);
// The card the copy goes to.
void keepDestinationCard(const Event& event, State&, C& controller);

// A step that answers the card in one flow only.
constexpr std::array<CardRow, 1> onlyInFlow(F flow) { return {{{.flows = Flows::allBut({flow})}}}; }

// With the PUK asked for and no error: the PIN is used up.
[[nodiscard]] bool pinUsedUp(const Event& event, const State&, C&);
[[nodiscard]] bool pinUsedUpOnCopySource(const Event& event, const State& state, C& controller);
[[nodiscard]] bool readingMetadata(const Event&, const State&, C& controller);
[[nodiscard]] bool copySourceRead(const Event&, const State&, C& controller);
[[nodiscard]] bool copySourceNotRead(const Event&, const State&, C& controller);
void clearConnectionError(const Event&, State&, C& controller);
void lockedWhenRead(const Event&, State&, C& controller);
void lockedWithoutKeyPair(const Event&, State&, C& controller);
// The card data starts over after a flow result with an error while a new
// card is set up; a copy's destination keeps its source read.
void cardDataAfterFlowError(const Event&, State&, C& controller);
void copyDataAfterFlowError(const Event&, State&, C& controller);

// ---- presence ----

inline constexpr Flows kSetup{F::SetupNewMondrel};
inline constexpr Flows kNotSetup = Flows::allBut({F::General, F::SetupNewMondrel});

// Only the reader and the card's presence: no PC/SC service, no reader, a
// card that cannot be reached, a card just inserted. A step that already
// waits for the reader or the card stays (the flow runs again), and the flow
// rows after these answer.
inline constexpr std::array kPresence{
    CardRow{.response = rt::kFlowResult, .error = rc::kNoPcsc, .next = T::NoPCSCService},
    // The setup that started at the key pair choice keeps its way back.
    CardRow{.flows = kSetup,
            .error = rc::kNoReaderFound,
            .when = on<T::PluginReader>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .passOn = true},
    CardRow{.flows = kSetup,
            .error = rc::kNoReaderFound,
            .when = notOn<T::PluginReader>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = T::PluginReader,
            .back = here},
    CardRow{.flows = kSetup,
            .response = rt::kFlowResult,
            .error = rc::kConnectionError,
            .when = on<T::PluginReader>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .passOn = true},
    CardRow{.flows = kSetup,
            .response = rt::kFlowResult,
            .error = rc::kConnectionError,
            .when = notOn<T::PluginReader>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = T::PluginReader,
            .back = here},
    CardRow{.flows = kSetup,
            .response = rt::kInsertCard,
            .error = rc::kConnectionError,
            .when = on<T::InsertMondrel>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .passOn = true},
    CardRow{.flows = kSetup,
            .response = rt::kInsertCard,
            .error = rc::kConnectionError,
            .when = on<T::SelectExistingKeyPair>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = T::InsertMondrel,
            .back = here},
    CardRow{.flows = kSetup,
            .response = rt::kInsertCard,
            .error = rc::kConnectionError,
            .when = notOn<T::InsertMondrel>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = T::InsertMondrel,
            .back = behind},
    CardRow{.flows = kSetup,
            .response = rt::kCardInserted,
            .when = on<T::SelectExistingKeyPair>,
            .run = clearConnectionError,
            .next = T::InsertMondrel,
            .back = here},
    CardRow{.flows = kSetup,
            .response = rt::kCardInserted,
            .run = clearConnectionError,
            .next = T::MondrelInserted,
            .back = behind},
    CardRow{.flows = kNotSetup,
            .response = rt::kFlowResult,
            .error = rc::kNoReaderFound,
            .when = on<T::PluginReader>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .passOn = true},
    CardRow{.flows = kNotSetup,
            .response = rt::kFlowResult,
            .error = rc::kNoReaderFound,
            .when = notOn<T::PluginReader>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = T::PluginReader},
    CardRow{.flows = kNotSetup,
            .response = rt::kInsertCard,
            .error = rc::kConnectionError,
            .when = on<T::InsertMondrel>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .passOn = true},
    CardRow{.flows = kNotSetup,
            .response = rt::kInsertCard,
            .error = rc::kConnectionError,
            .when = notOn<T::InsertMondrel>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = T::InsertMondrel},
    CardRow{.flows = kNotSetup,
            .response = rt::kCardInserted,
            .run = clearConnectionError,
            .next = T::MondrelInserted},
};

// ---- what each flow makes of the card ----

inline constexpr std::array kFactoryResetRows{
    CardRow{.flows = {F::FactoryReset}, .response = rt::kEnterPin, .next = T::EnterPin},
    CardRow{.flows = {F::FactoryReset},
            .response = rt::kEnterPuk,
            .error = kNoError,
            .when = pinUsedUp,
            .next = T::FactoryResetConfirmation},
    CardRow{.flows = {F::FactoryReset},
            .response = rt::kSwapCard,
            .error = rc::kNotAMondrel,
            .next = T::NotMondrel},
    CardRow{.flows = {F::FactoryReset},
            .response = rt::kSwapCard,
            .error = rc::kFreePairingSlots,
            .next = T::FactoryResetConfirmation},
    CardRow{.flows = {F::FactoryReset},
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .next = T::FactoryResetConfirmation},
    CardRow{.flows = {F::FactoryReset},
            .response = rt::kEnterPairing,
            .error = rc::kPairing,
            .next = T::FactoryResetConfirmation},
    CardRow{.flows = {F::FactoryReset},
            .response = rt::kFlowResult,
            .error = rc::kOk,
            .next = T::FactoryResetSuccess},
    CardRow{.flows = {F::FactoryReset},
            .response = rt::kFlowResult,
            .error = rc::kNoKeys,
            .next = T::MondrelEmpty},
    CardRow{.flows = {F::FactoryReset},
            .response = rt::kFlowResult,
            .error = rc::kNoData,
            .next = T::MondrelEmptyMetadata},
    CardRow{
        .flows = {F::FactoryReset},
        .response = rt::kFlowResult,
        .error = kNoError,
        .when =
            [](const Event& event, const State&, C&) {
              return !event.cardMetadata.name.empty() && !event.cardMetadata.walletAccounts.empty();
            },
        .run = [](const Event&, State&, C& controller) { controller.setContainsMetadata(true); },
        .next = T::RecognizedMondrel},
};

inline constexpr std::array kSetupRows{
    CardRow{.flows = kSetupFlows,
            .response = rt::kSwapCard,
            .error = rc::kNotAMondrel,
            .next = T::NotMondrel},
    CardRow{.flows = kSetupFlows,
            .response = rt::kSwapCard,
            .error = rc::kHasKeys,
            .next = T::MondrelNotEmpty},
    CardRow{.flows = kSetupFlows,
            .response = rt::kSwapCard,
            .error = rc::kFreePairingSlots,
            .run = lockedWhenRead,
            .next = T::MaxPairingSlotsReached},
    CardRow{.flows = kSetupFlows,
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .run = lockedWhenRead,
            .next = T::MaxPukRetriesReached},
    CardRow{.flows = kSetupFlows,
            .response = rt::kEnterPin,
            .when = readingMetadata,
            .next = T::EnterPin},
    CardRow{.flows = kSetupFlows, .response = rt::kEnterPin, .next = T::MondrelNotEmpty},
    CardRow{.flows = kSetupFlows,
            .response = rt::kEnterPuk,
            .error = kNoError,
            .when = pinUsedUp,
            .run = lockedWhenRead,
            .next = T::MaxPinRetriesReached},
    CardRow{.flows = kSetupFlows,
            .response = rt::kFlowResult,
            .error = rc::kOk,
            .run = cardDataAfterFlowError,
            .next = T::FactoryResetSuccess},
    CardRow{.flows = kSetupFlows,
            .response = rt::kFlowResult,
            .error = rc::kNoData,
            .run = cardDataAfterFlowError,
            .next = T::MondrelEmptyMetadata},
    CardRow{.flows = kSetupFlows,
            .response = rt::kFlowResult,
            .error = rc::kNoKeys,
            .run = cardDataAfterFlowError,
            .next = T::MondrelEmptyMetadata},
    CardRow{.flows = kSetupFlows,
            .response = rt::kFlowResult,
            .error = kSomeError,
            .run = cardDataAfterFlowError,
            .passOn = true},
    // The setup that started at the key pair choice keeps its way back.
    CardRow{.flows = kSetup,
            .response = rt::kEnterNewPin,
            .error = rc::kRequireInit,
            .when = on<T::SelectExistingKeyPair>,
            .next = T::RecognizedMondrel,
            .back = here},
    CardRow{.flows = kSetup,
            .response = rt::kEnterNewPin,
            .error = rc::kRequireInit,
            .next = T::RecognizedMondrel,
            .back = behind},
    CardRow{.flows = kSetupFlows,
            .response = rt::kEnterNewPin,
            .error = rc::kRequireInit,
            .next = T::RecognizedMondrel},
};

inline constexpr Flows kReadCard{F::ImportFromMondrel, F::DisplayMondrelContent};
inline constexpr std::array kReadCardRows{
    // The card's key pair is taken in before anything else.
    CardRow{.flows = kReadCard,
            .run =
                [](const Event& event, State&, C& controller) {
                  controller.setKeyPairForProcessing(
                      shared_models::KeyPairItem::newKeyPairItem(event.keyUid));
                },
            .passOn = true},
    CardRow{.flows = {F::ImportFromMondrel},
            .when = [](const Event& event, const State&,
                       C& controller) { return controller.isKeyPairAlreadyAdded(event.keyUid); },
            .run = [](const Event& event, State&,
                      C& controller) { controller.prepareKeyPairForProcessing(event.keyUid); },
            .next = T::SeedPhraseAlreadyInUse},
    CardRow{.flows = kReadCard,
            .response = rt::kEnterPin,
            .error = kNoError,
            .next = T::RecognizedMondrel},
    CardRow{.flows = kReadCard,
            .response = rt::kEnterPuk,
            .error = kNoError,
            .when = pinUsedUp,
            .run = lockedWhenRead,
            .next = T::MaxPinRetriesReached},
    CardRow{.flows = kReadCard,
            .response = rt::kSwapCard,
            .error = rc::kNotAMondrel,
            .next = T::NotMondrel},
    CardRow{.flows = kReadCard,
            .response = rt::kSwapCard,
            .error = rc::kNoKeys,
            .next = T::MondrelEmpty},
    CardRow{.flows = kReadCard,
            .response = rt::kSwapCard,
            .error = rc::kFreePairingSlots,
            .run = lockedWithoutKeyPair,
            .next = T::MaxPairingSlotsReached},
    CardRow{.flows = kReadCard,
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .run = lockedWithoutKeyPair,
            .next = T::MaxPukRetriesReached},
    CardRow{.flows = kReadCard, .error = rc::kNoKeys, .next = T::MondrelEmpty},
    CardRow{.flows = kReadCard, .error = rc::kNoData, .next = T::MondrelEmptyMetadata},
};

// The PIN prompt of an authentication: the right card, then the keychain's
// PIN or the user's.
[[nodiscard]] bool otherCardThanAuthenticated(const Event& event, const State&, C& controller);
[[nodiscard]] bool noBiometricLogin(const Event&, const State&, C&);
inline constexpr std::array kAuthenticationRows{
    CardRow{.flows = {F::Authentication},
            .response = rt::kSwapCard,
            .error = rc::kNotAMondrel,
            .next = T::NotMondrel},
    CardRow{.flows = {F::Authentication},
            .response = rt::kSwapCard,
            .error = rc::kNoKeys,
            .next = T::MondrelEmpty},
    CardRow{.flows = {F::Authentication},
            .response = rt::kSwapCard,
            .error = rc::kFreePairingSlots,
            .run = lockedWhenRead,
            .next = T::MaxPairingSlotsReached},
    CardRow{.flows = {F::Authentication},
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .run = lockedWhenRead,
            .next = T::MaxPukRetriesReached},
    CardRow{.flows = {F::Authentication},
            .response = rt::kEnterPin,
            .when = otherCardThanAuthenticated,
            .next = T::WrongMondrel},
    CardRow{.flows = {F::Authentication},
            .response = rt::kEnterPin,
            .when = noBiometricLogin,
            .next = T::EnterPin},
    CardRow{.flows = {F::Authentication},
            .response = rt::kEnterPin,
            .error = rc::kPin,
            .when =
                [](const Event& event, const State&, C& controller) {
                  return event.pinRetries > 0 && controller.usePinFromBiometrics();
                },
            .run = keepPinAttempts,
            .next = T::WrongPin},
    CardRow{.flows = {F::Authentication},
            .response = rt::kEnterPin,
            .error = rc::kPin,
            .when = [](const Event& event, const State&, C&) { return event.pinRetries > 0; },
            .run = keepPinAttempts,
            .next = T::WrongKeychainPin},
    CardRow{.flows = {F::Authentication},
            .response = rt::kEnterPin,
            .error = rc::kPin,
            .run =
                [](const Event& event, State& state, C& controller) {
                  keepPinAttempts(event, state, controller);
                  lockedWhenRead(event, state, controller);
                },
            .next = T::MaxPinRetriesReached},
    CardRow{
        .flows = {F::Authentication}, .response = rt::kEnterPin, .next = T::BiometricsReadyToSign},
    CardRow{.flows = {F::Authentication},
            .response = rt::kEnterPuk,
            .error = kNoError,
            .when = pinUsedUp,
            .run = lockedWhenRead,
            .next = T::MaxPinRetriesReached},
    CardRow{.flows = {F::Authentication},
            .response = rt::kFlowResult,
            .error = kNoError,
            .run = endCompletedOnCard},
};

// An authentication's PIN refused with no attempt left, or used up.
inline constexpr std::array kAuthenticationPinUsedUp{
    CardRow{.flows = {F::Authentication},
            .response = rt::kEnterPin,
            .error = rc::kPin,
            .when = [](const Event& event, const State&, C&) { return event.pinRetries <= 0; },
            .run = keepPinAttempts,
            .next = T::MaxPinRetriesReached},
    CardRow{.flows = {F::Authentication},
            .response = rt::kEnterPuk,
            .error = kNoError,
            .when = pinUsedUp,
            .next = T::MaxPinRetriesReached},
};

// Unlocking answers only while the card's metadata is read.
inline constexpr std::array kUnlockRows{
    CardRow{.flows = {F::UnlockMondrel},
            .response = rt::kEnterPin,
            .error = kNoError,
            .when = readingMetadata,
            .next = T::MondrelAlreadyUnlocked},
    CardRow{.flows = {F::UnlockMondrel},
            .response = rt::kSwapCard,
            .error = rc::kNotAMondrel,
            .when = readingMetadata,
            .next = T::NotMondrel},
    CardRow{.flows = {F::UnlockMondrel},
            .response = rt::kSwapCard,
            .error = rc::kNoKeys,
            .when = readingMetadata,
            .next = T::MondrelEmpty},
    CardRow{.flows = {F::UnlockMondrel},
            .response = rt::kSwapCard,
            .error = rc::kFreePairingSlots,
            .when = readingMetadata,
            .next = T::RecognizedMondrel},
    CardRow{.flows = {F::UnlockMondrel},
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .when = readingMetadata,
            .next = T::RecognizedMondrel},
    CardRow{.flows = {F::UnlockMondrel},
            .response = rt::kEnterPuk,
            .error = kNoError,
            .when = readingMetadata,
            .run = [](const Event& event, State&,
                      C& controller) { controller.setMondrelUid(event.instanceUID); },
            .next = T::RecognizedMondrel},
    CardRow{.flows = {F::UnlockMondrel},
            .error = rc::kNoKeys,
            .when = readingMetadata,
            .next = T::MondrelEmpty},
    CardRow{.flows = {F::UnlockMondrel},
            .error = rc::kNoData,
            .when = readingMetadata,
            .next = T::MondrelEmptyMetadata},
};

// A card the flow knows by its key pair (rename, credential changes, a
// copy's source): read, refused, foreign or locked.
constexpr std::array<CardRow, 6> knownCardRows(Flows flows, bool copySource) {
  const auto when = copySource ? copySourceNotRead : nullptr;
  return {{
      {.flows = flows,
       .response = rt::kEnterPin,
       .error = kNoError,
       .when = when,
       .next = T::RecognizedMondrel},
      {.flows = flows,
       .response = rt::kEnterPuk,
       .error = kNoError,
       .when = copySource ? pinUsedUpOnCopySource : pinUsedUp,
       .run = lockedWhenRead,
       .next = T::MaxPinRetriesReached},
      {.flows = flows,
       .response = rt::kSwapCard,
       .error = rc::kNotAMondrel,
       .when = when,
       .next = T::NotMondrel},
      {.flows = flows,
       .response = rt::kSwapCard,
       .error = rc::kNoKeys,
       .when = when,
       .next = T::MondrelEmpty},
      {.flows = flows,
       .response = rt::kSwapCard,
       .error = rc::kFreePairingSlots,
       .when = when,
       .run = lockedWhenRead,
       .next = T::MaxPairingSlotsReached},
      {.flows = flows,
       .response = rt::kSwapCard,
       .error = rc::kPukRetries,
       .when = when,
       .run = lockedWhenRead,
       .next = T::MaxPukRetriesReached},
  }};
}

inline constexpr Flows kRename{F::RenameMondrel};
inline constexpr Flows kCopy{F::CreateCopyOfAMondrel};
// The rename table; a copy reads its source card with it.
inline constexpr auto kRenameRows = join(
    knownCardRows(kRename, false),
    std::array{CardRow{.flows = kRename, .error = rc::kNoKeys, .next = T::MondrelEmpty},
               CardRow{.flows = kRename, .error = rc::kNoData, .next = T::MondrelEmptyMetadata}},
    knownCardRows(kCopy, true),
    std::array{CardRow{.flows = kCopy,
                       .error = rc::kNoKeys,
                       .when = copySourceNotRead,
                       .next = T::MondrelEmpty},
               CardRow{.flows = kCopy,
                       .error = rc::kNoData,
                       .when = copySourceNotRead,
                       .next = T::MondrelEmptyMetadata}});

// A credential change: the known card, then the write's result.
constexpr std::array<CardRow, 4> credentialResultRows(F flow, T working, T success, T failure) {
  return {{
      {.flows = {flow}, .response = rt::kFlowResult, .error = rc::kNoKeys, .next = T::MondrelEmpty},
      {.flows = {flow},
       .response = rt::kFlowResult,
       .error = rc::kNoData,
       .next = T::MondrelEmptyMetadata},
      {.flows = {flow}, .response = rt::kFlowResult, .error = kNoError, .next = success},
      // Only the step that wrote it learns of a failed write.
      {.flows = {flow},
       .response = rt::kFlowResult,
       .when = working == T::ChangingMondrelPin   ? on<T::ChangingMondrelPin>
               : working == T::ChangingMondrelPuk ? on<T::ChangingMondrelPuk>
                                                  : on<T::ChangingMondrelPairingCode>,
       .next = failure},
  }};
}
inline constexpr Flows kCredentialFlows{F::ChangeMondrelPin, F::ChangeMondrelPuk,
                                        F::ChangePairingCode};
inline constexpr auto kCredentialRows =
    join(knownCardRows(kCredentialFlows, false),
         credentialResultRows(F::ChangeMondrelPin, T::ChangingMondrelPin,
                              T::ChangingMondrelPinSuccess, T::ChangingMondrelPinFailure),
         credentialResultRows(F::ChangeMondrelPuk, T::ChangingMondrelPuk,
                              T::ChangingMondrelPukSuccess, T::ChangingMondrelPukFailure),
         credentialResultRows(F::ChangePairingCode, T::ChangingMondrelPairingCode,
                              T::ChangingMondrelPairingCodeSuccess,
                              T::ChangingMondrelPairingCodeFailure));

// A copy's destination card, once the source was read; the source card
// itself again is refused.
[[nodiscard]] bool sameCardAsSource(const Event& event, const State&, C& controller);
inline constexpr std::array kCopyDestinationRows{
    CardRow{.flows = kCopy, .when = sameCardAsSource, .next = T::SameMondrel},
    CardRow{.flows = kCopy,
            .response = rt::kSwapCard,
            .error = rc::kNotAMondrel,
            .when = copySourceRead,
            .next = T::NotMondrel},
    CardRow{.flows = kCopy,
            .response = rt::kSwapCard,
            .error = rc::kHasKeys,
            .when = copySourceRead,
            .next = T::MondrelNotEmpty},
    CardRow{.flows = kCopy,
            .response = rt::kSwapCard,
            .error = rc::kFreePairingSlots,
            .when = copySourceRead,
            .run = lockedWhenRead,
            .next = T::MaxPairingSlotsReached},
    CardRow{.flows = kCopy,
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .when = copySourceRead,
            .run = lockedWhenRead,
            .next = T::MaxPukRetriesReached},
    CardRow{.flows = kCopy,
            .response = rt::kEnterPin,
            .when =
                [](const Event& event, const State& state, C& controller) {
                  return copySourceRead(event, state, controller) &&
                         readingMetadata(event, state, controller);
                },
            .next = T::EnterPin},
    CardRow{.flows = kCopy,
            .response = rt::kEnterPin,
            .when = copySourceRead,
            .next = T::MondrelNotEmpty},
    CardRow{.flows = kCopy,
            .response = rt::kEnterPuk,
            .error = kNoError,
            .when =
                [](const Event& event, const State& state, C& controller) {
                  return copySourceRead(event, state, controller) &&
                         pinUsedUp(event, state, controller);
                },
            .run = lockedWhenRead,
            .next = T::MaxPinRetriesReached},
    CardRow{.flows = kCopy,
            .response = rt::kFlowResult,
            .error = rc::kOk,
            .when = copySourceRead,
            .run = copyDataAfterFlowError,
            .next = T::FactoryResetSuccess},
    CardRow{.flows = kCopy,
            .response = rt::kFlowResult,
            .error = rc::kNoData,
            .when = copySourceRead,
            .run = copyDataAfterFlowError,
            .next = T::MondrelEmptyMetadata},
    CardRow{.flows = kCopy,
            .response = rt::kFlowResult,
            .error = rc::kNoKeys,
            .when = copySourceRead,
            .run = copyDataAfterFlowError,
            .next = T::MondrelEmptyMetadata},
    CardRow{.flows = kCopy,
            .response = rt::kFlowResult,
            .error = kSomeError,
            .when = copySourceRead,
            .run = copyDataAfterFlowError,
            .passOn = true},
    CardRow{.flows = kCopy,
            .response = rt::kEnterNewPin,
            .error = rc::kRequireInit,
            .when = copySourceRead,
            .next = T::CopyToMondrel},
    CardRow{.flows = kCopy,
            .response = rt::kEnterMnemonic,
            .error = rc::kLoadingKeys,
            .when = copySourceRead,
            .next = T::CopyToMondrel},
};

// The presence rows, then what every step of the current flow makes of the
// card's answer (empty, foreign, blocked, asking for its PIN, ...). Its
// effects on the controller happen before the state is made.
inline constexpr auto kResolution =
    join(kPresence, kFactoryResetRows, kSetupRows, kReadCardRows, kAuthenticationRows, kUnlockRows,
         kRenameRows, kCredentialRows, kCopyDestinationRows);
inline constexpr auto kAuthenticationResolution = join(onlyInFlow(F::Authentication), kResolution);

}  // namespace velkor::mondrel_popup::state_helpers
