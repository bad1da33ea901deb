/*
 * Confirms a new PIN, has it stored on the card in a way that depends on the flow, and follows
 * card events to the PIN set screen or to one for a blocked card. Recovery by seed phrase is a
 * chain: read the metadata, load the account, write the metadata back. Each finished step starts
 * the next from its card row, and the predicates tell the steps apart by the controller's current
 * card flow. Recovery by PUK skips both metadata steps.
 */
#include "app/modules/startup/internal/card/mondrel_repeat_pin_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

namespace {

using mondrel::MondrelFlowType;

bool readingMetadata(const Event&, const State&, C& controller) {
  return controller.getCurrentMondrelServiceFlow() == MondrelFlowType::GetMetadata;
}

// The card is loaded again: by the recovery (onboarding) or the login.
bool loading(const Event&, const State& state, C& controller) {
  // The second accepted flow depends on the startup flow: FirstRunOldUserMondrelImport matches
  // LoadAccount or RecoverAccount, AppLogin matches LoadAccount or Login. LoadAccount counts in
  // both because recovery by phrase starts it in either.
  const auto flow = controller.getCurrentMondrelServiceFlow();
  return flow == MondrelFlowType::LoadAccount ||
         flow == (state.flowType() == F::FirstRunOldUserMondrelImport
                      ? MondrelFlowType::RecoverAccount
                      : MondrelFlowType::Login);
}

// With pukRetries at 1 this matches and its rows lead to MondrelPinSet; at 0 it fails, and the
// next row, guarded by loading alone, leads to MondrelMaxPukRetriesReached.
bool loadingAndPukLeft(const Event& event, const State& state, C& controller) {
  return loading(event, state, controller) && event.pukRetries > 0;
}

// Singles out the route that still has metadata to write back after loading; the PUK route is
// finished at that point.
bool loadingByPhrase(const Event& event, const State& state, C& controller) {
  return loading(event, state, controller) && controller.getRecoverUsingSeedPhraseWhileLogin();
}

// A result without an instance UID does not count as a finished write, so it does not lead to the
// PIN set screen.
bool storedMetadata(const Event& event, const State&, C& controller) {
  return controller.getCurrentMondrelServiceFlow() == MondrelFlowType::StoreMetadata &&
         !event.instanceUID.empty();
}

// Runs whether or not attempts are left, so a count of 0 is recorded too. The validity flag
// matters later, as MondrelPinSetState chooses its next step by it.
void refusedPuk(const Event& event, State&, C& controller) {
  controller.setRemainingAttempts(event.pukRetries);
  controller.setPukValid(false);
}

}  // namespace

// Relies on earlier rows being tried first. The error row must precede the result rows that name
// no error, or a failed load would pass as success. The phrase row must precede the general ones,
// which would leave for MondrelPinSet before the metadata is written. The first row passes on, so
// one event can both deliver metadata and end the reading.
constexpr std::array<StartupFlowState::CardRow, 14> MondrelRepeatPinState::recoveryRows() {
  constexpr Flows onboarding{F::FirstRunOldUserMondrelImport};
  constexpr Flows login{F::AppLogin};
  return {{
      {.flows = kRecoveryFlows,
       .when = readingMetadata,
       .run = [](const Event& event, State&,
                 C& controller) { controller.setMetadataFromMondrel(event.cardMetadata); },
       .passOn = true},
      {.flows = kRecoveryFlows,
       .response = rt::kFlowResult,
       .error = kNoError,
       .when = readingMetadata,
       .run =
           [](const Event& event, State& state, C& controller) {
             // The table is shared by all instances, so the current one arrives as State&; the
             // cast holds because only this class uses these rows. The UID is noted before
             // loading, for comparison with the one reported afterwards.
             static_cast<MondrelRepeatPinState&>(state).oldMondrelUid_ = event.instanceUID;
             controller.runLoadAccountFlow(controller.getSeedPhraseLength(),
                                           controller.getSeedPhrase(), controller.getPin(), {},
                                           true);
           }},
      {.flows = kRecoveryFlows,
       .response = rt::kEnterPuk,
       .error = rc::kPuk,
       .when = loadingAndPukLeft,
       .run = refusedPuk,
       .next = S::MondrelPinSet,
       .back = behind},
      {.flows = kRecoveryFlows,
       .response = rt::kEnterPuk,
       .error = rc::kPuk,
       .when = loading,
       .run = refusedPuk,
       .next = S::MondrelMaxPukRetriesReached,
       .back = behind},
      {.flows = kRecoveryFlows,
       .response = rt::kEnterPuk,
       .when = loadingAndPukLeft,
       .next = S::MondrelPinSet,
       .back = behind},
      {.flows = kRecoveryFlows,
       .response = rt::kEnterPuk,
       .when = loading,
       .next = S::MondrelMaxPukRetriesReached,
       .back = behind},
      {.flows = kRecoveryFlows,
       .response = rt::kSwapCard,
       .error = rc::kPukRetries,
       .when = loading,
       .run = setMaxPukFlag,
       .next = S::MondrelMaxPukRetriesReached,
       .back = behind},
      {.flows = kRecoveryFlows,
       .response = rt::kSwapCard,
       .error = rc::kFreePairingSlots,
       .when = loading,
       .next = S::MondrelMaxPairingSlotsReached,
       .back = behind},
      // A result that carries an error is no success.
      {.flows = kRecoveryFlows, .response = rt::kFlowResult, .error = kSomeError, .when = loading},
      {.flows = kRecoveryFlows,
       .response = rt::kFlowResult,
       .when = loadingByPhrase,
       .run =
           [](const Event& event, State& state, C& controller) {
             keepCardEventWithValidPuk(event, state, controller);
             // Pairs the UID noted when the metadata was read with the one the card reports after
             // loading.
             controller.addToMondrelUidPairsToCheckForAChangeAfterLogin(
                 static_cast<MondrelRepeatPinState&>(state).oldMondrelUid_, event.instanceUID);
             // This is the metadata kept by the first row; its name and account paths go back to
             // the card, together with the new PIN.
             const auto metadata = controller.getMetadataFromMondrel();
             std::vector<std::string> paths;
             paths.reserve(metadata.walletAccounts.size());
             for (const auto& account : metadata.walletAccounts) paths.push_back(account.path);
             controller.runStoreMetadataFlow(metadata.name, controller.getPin(), paths);
           }},
      {.flows = onboarding,
       .response = rt::kFlowResult,
       .when = loading,
       .run = keepCardEventWithValidPuk,
       .next = S::MondrelPinSet,
       .back = backAt<S::RecoverOldUser>},
      {.flows = login,
       .response = rt::kFlowResult,
       .when = loading,
       .run = keepCardEventWithValidPuk,
       .next = S::MondrelPinSet},
      {.flows = onboarding,
       .response = rt::kFlowResult,
       .error = kNoError,
       .when = storedMetadata,
       .next = S::MondrelPinSet,
       .back = backAt<S::RecoverOldUser>},
      {.flows = login,
       .response = rt::kFlowResult,
       .error = kNoError,
       .when = storedMetadata,
       .next = S::MondrelPinSet},
  }};
}

StartupFlowState::ActionRows MondrelRepeatPinState::actionRows() const {
  static constexpr auto kRows = join(kBackClearsNewPin, [] {
    constexpr auto byPhrase = [](const State&, C& controller) {
      return controller.getRecoverUsingSeedPhraseWhileLogin();
    };
    // The mismatch row comes first and does nothing, so in no flow is a PIN stored unless both
    // entries match. Likewise the phrase row precedes the general recovery row, which would store
    // the PIN directly instead of reading the metadata first.
    return std::to_array<ActionRow>({
        {.action = A::PrimaryCommand,
         .when = [](const State&, C& controller) { return !controller.getPinMatch(); }},
        {.action = A::PrimaryCommand,
         .flows = {F::FirstRunNewUserNewMondrelKeys, F::FirstRunNewUserImportSeedPhraseIntoMondrel},
         .run =
             [](State&, C& controller) {
               // A PUK is generated only in these new user flows; the recovery and replacement
               // rows pass an empty one.
               controller.storePinToMondrel(controller.getPin(), controller.generateRandomPUK());
             }},
        {.action = A::PrimaryCommand,
         .flows = kRecoveryFlows,
         .when = byPhrase,
         .run = [](State&, C& controller) { controller.runGetMetadataFlow(false, false, {}); }},
        {.action = A::PrimaryCommand,
         .flows = kRecoveryFlows | Flows{F::LostMondrelReplacement},
         .run = [](State&,
                   C& controller) { controller.storePinToMondrel(controller.getPin(), {}); }},
    });
  }());
  return kRows;
}

StartupFlowState::CardRows MondrelRepeatPinState::cardRows() const {
  // The flows outside recovery need one card answer to finish, so each has a single row. Where the
  // back target is given by backAt, it names a fixed earlier state.
  static constexpr auto kRows =
      join(kOnboardingPresence,
           std::to_array<CardRow>({
               {.flows = {F::FirstRunNewUserNewMondrelKeys},
                .response = rt::kEnterMnemonic,
                .error = rc::kLoadingKeys,
                .run = buildSeedPhrase,
                .next = S::MondrelPinSet,
                .back = behind},
               {.flows = {F::FirstRunNewUserImportSeedPhraseIntoMondrel},
                .response = rt::kFlowResult,
                .error = kNoError,
                .when = carriesKeyUid,
                .run = [](const Event& event, State&,
                          C& controller) { controller.setKeyUid(event.keyUid); },
                .next = S::MondrelPinSet,
                .back = backAt<S::UserProfileImportSeedPhrase>},
               {.flows = {F::LostMondrelReplacement},
                .response = rt::kFlowResult,
                .error = kNoError,
                .run = keepCardEventWithValidPuk,
                .next = S::MondrelPinSet,
                .back = backAt<S::LostMondrelOptions>},
           }),
           recoveryRows());
  return kRows;
}

}  // namespace velkor::startup
