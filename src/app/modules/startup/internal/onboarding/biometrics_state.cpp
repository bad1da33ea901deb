/*
 * Ends onboarding by turning a yes or no answer into the controller call that fits the current
 * flow. The same six rows are generated twice, with store true for the primary command and false
 * for the secondary. Five of the six pass the answer straight to the controller. For
 * LostMondrelReplacement it is kept in storeToKeychain_ and read again when the card's flow result
 * arrives, so that login takes two steps.
 */
#include "app/modules/startup/internal/onboarding/biometrics_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

// Keeping the password in the keychain (`store`) or not creates or opens the
// profile the flow made; the replacement card waits for its login result.
template <bool store>
constexpr std::array<StartupFlowState::ActionRow, 6> BiometricsState::finishRows(Action action) {
  // The lambdas capture nothing: store is a template parameter, fixed in each instantiation, so
  // the rows can be built at compile time.
  return {{
      {.action = action,
       .flows = {F::FirstRunNewUserNewKeys},
       .run = [](State&, C& controller) { controller.storeGeneratedAccountAndLogin(store); }},
      {.action = action,
       .flows = {F::FirstRunNewUserImportSeedPhrase, F::FirstRunOldUserImportSeedPhrase},
       .run = [](State&, C& controller) { controller.storeImportedAccountAndLogin(store); }},
      {.action = action,
       .flows = {F::FirstRunNewUserNewMondrelKeys, F::FirstRunNewUserImportSeedPhraseIntoMondrel},
       .run = [](State&, C& controller) { controller.storeMondrelAccountAndLogin(store, true); }},
      {.action = action,
       .flows = {F::FirstRunOldUserMondrelImport},
       .run = [](State&, C& controller) { controller.setupMondrelAccount(store, false); }},
      {.action = action,
       .flows = {F::LostMondrelReplacement},
       .run =
           [](State& state, C& controller) {
             // Set before the login flow starts, because the card row reads it when the result
             // arrives. The cast holds because finishRows is private, so only BiometricsState
             // hands out these rows.
             static_cast<BiometricsState&>(state).storeToKeychain_ = store;
             controller.startLoginFlowAutomatically(controller.getPin());
           }},
      {.action = action,
       .flows = {F::LostMondrelConvertToRegularAccount},
       .run = [](State&, C& controller) { controller.loginAccountMondrelUsingSeedPhrase(store); }},
  }};
}

StartupFlowState::ActionRows BiometricsState::actionRows() const {
  // Twelve rows result, two for each flow group, told apart by the action.
  static constexpr auto kRows =
      join(finishRows<true>(A::PrimaryCommand), finishRows<false>(A::SecondaryCommand));
  return kRows;
}

StartupFlowState::CardRows BiometricsState::cardRows() const {
  static constexpr auto kRows = std::to_array<CardRow>({
      // Only the replacement card's login result is awaited here, and only a
      // result without error logs in.
      {.flows = {F::LostMondrelReplacement},
       .response = rt::kFlowResult,
       .error = kNoError,
       .run =
           [](const Event& event, State& state, C& controller) {
             // The controller gets the event before the login call, which carries no event itself.
             controller.setMondrelEvent(event);
             controller.loginAccountMondrel(
                 static_cast<BiometricsState&>(state).storeToKeychain_ ? "notNow" : "never", true);
           }},
  });
  return kRows;
}

}  // namespace velkor::startup
