/*
 * Decides what follows once a PIN is on the card: another screen, a login, or the wrong PUK
 * screen. User actions are resolved by flow and by two facts held in the controller, whether the
 * PUK was valid and whether recovery used the seed phrase. Successful card results in the
 * replacement and login flows start the account login directly.
 */
#include "app/modules/startup/internal/card/mondrel_pin_set_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelPinSetState::actionRows() const {
  static constexpr auto kRows = join(kNewCardPinSet, kBackClearsNewPin, [] {
    constexpr auto validPuk = [](const State&, C& controller) { return controller.getValidPuk(); };
    constexpr auto byPhrase = [](const State&, C& controller) {
      return controller.getRecoverUsingSeedPhraseWhileLogin();
    };
    // The order matters, as guarded rows must be tried before the unguarded one for the same
    // action and flow. In AppLogin, a recovery by phrase matches the first empty row even if the
    // PUK is not valid; without that row, primary would lead to MondrelWrongPuk. With neither
    // condition met, primary does lead there and the command has no row here.
    return std::to_array<ActionRow>({
        {.action = A::Primary,
         .flows = {F::FirstRunOldUserMondrelImport},
         .when = validPuk,
         .next = S::Biometrics,
         .back = behind},
        {.action = A::Primary,
         .flows = {F::FirstRunOldUserMondrelImport},
         .next = S::MondrelWrongPuk,
         .back = behind},
        // The login goes on by itself.
        {.action = A::Primary, .flows = {F::AppLogin}, .when = byPhrase},
        {.action = A::Primary, .flows = {F::AppLogin}, .when = validPuk},
        {.action = A::Primary, .flows = {F::AppLogin}, .next = S::MondrelWrongPuk, .back = behind},
        {.action = A::Primary,
         .flows = {F::LostMondrelReplacement},
         .next = S::Biometrics,
         .back = behind},
        {.action = A::PrimaryCommand,
         .flows = {F::AppLogin},
         .when = byPhrase,
         .run = [](State&,
                   C& controller) { controller.startLoginFlowAutomatically(controller.getPin()); }},
        {.action = A::PrimaryCommand,
         .flows = {F::AppLogin},
         .when = validPuk,
         .run =
             [](State&, C& controller) {
               controller.loginAccountMondrel(storeToKeychainValue(), false);
             }},
    });
  }());
  return kRows;
}

StartupFlowState::CardRows MondrelPinSetState::cardRows() const {
  static constexpr auto kRows = std::to_array<CardRow>({
      {.flows = {F::LostMondrelReplacement},
       .response = rt::kFlowResult,
       .error = kNoError,
       .run =
           [](const Event& event, State&, C& controller) {
             // The event is stored before the login starts, because loginAccountMondrel is not
             // handed the event itself.
             controller.setMondrelEvent(event);
             controller.loginAccountMondrel("notNow", true);
           }},
      {.flows = {F::AppLogin},
       .response = rt::kFlowResult,
       .error = kNoError,
       .run =
           [](const Event& event, State&, C& controller) {
             // Same order as in the replacement flow: first the event, then the login. Only the
             // arguments differ.
             controller.setMondrelEvent(event);
             controller.loginAccountMondrel("never", false);
           }},
  });
  return kRows;
}

}  // namespace velkor::startup
