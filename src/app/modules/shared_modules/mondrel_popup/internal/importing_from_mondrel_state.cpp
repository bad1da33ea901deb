/*
 * Adds a card's key pair to the wallet, then records the card and waits for the outcome. The first
 * Primary does the work through importKeyPair; Secondary later reads the recording's result from
 * the controller and picks the success or failure state.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/importing_from_mondrel_state.h"

#include <array>
#include <string>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_records.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows ImportingFromMondrelState::actionRows() const {
  static constexpr auto kRows = [] {
    using Self = ImportingFromMondrelState;
    constexpr Flows cardImport{F::ImportFromMondrel};
    // Matches any requested recording, successful or not, so its row must stay after the one that
    // also checks for success.
    constexpr auto recording = [](const State& state, C&) {
      return static_cast<const Self&>(state).migrationRequested_;
    };
    return std::to_array<ActionRow>({
        // Added once: a second press must not add the key pair or record the
        // card again.
        {.action = A::Primary,
         .flows = cardImport,
         .when = [](const State& state, C&) { return !static_cast<const Self&>(state).started_; },
         .to = [](State& state, C& controller) -> MondrelPopupStatePtr {
           // nullptr keeps this state in place while the recording is under way; a refusal by the
           // wallet leads to failure at once.
           if (static_cast<Self&>(state).importKeyPair(controller)) return nullptr;
           return make(T::ImportingFromMondrelFailure, state.flowType(), nullptr);
         }},
        {.action = A::Secondary,
         .flows = cardImport,
         .when =
             [](const State& state, C& controller) {
               return static_cast<const Self&>(state).migrationRequested_ &&
                      controller.getAddingMigratedKeypairSuccess();
             },
         .next = T::ImportingFromMondrelSuccess},
        {.action = A::Secondary,
         .flows = cardImport,
         .when = recording,
         .next = T::ImportingFromMondrelFailure},
    });
  }();
  return kRows;
}

bool ImportingFromMondrelState::importKeyPair(MondrelPopupController& controller) {
  // Set before the wallet is asked, so a refused attempt is not repeated from this state either.
  started_ = true;
  addresses_ = keyPairAddresses(controller);
  if (!addCardKeyPairToWallet(controller)) return false;
  migrationRequested_ = true;
  // Clears an earlier outcome before the new request; a leftover success would let Secondary
  // report this import as done.
  controller.resetMigrationResults();
  recordCardInWallet(controller, addresses_);
  return true;
}

}  // namespace velkor::mondrel_popup
