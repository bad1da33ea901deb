/*
 * Carries out the copy in two parts driven by actions. Pre-primary adds the second card to the
 * wallet data; pre-secondary, once that has succeeded, starts writing the metadata to the card.
 * The parts share no data of their own: each reads the source card's metadata from the controller.
 * A flow result without error from the card then leads to success, while a failed wallet record
 * leads to failure.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/copying_mondrel_state.h"

#include <array>
#include <string>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows CopyingMondrelState::actionRows() const {
  // Built by a lambda called on the spot, so the rows can share named constants and still form a
  // compile-time table.
  static constexpr auto kRows = [] {
    using Self = CopyingMondrelState;
    constexpr Flows copy{F::CreateCopyOfAMondrel};
    // Guards the first of the two Secondary rows, whose order matters. With the record added, that
    // row takes the action and, having neither next nor run, stays in this state while the card is
    // written; otherwise the row after it moves to CopyingMondrelFailure.
    constexpr auto added = [](const State&, C& controller) {
      return controller.getAddingMigratedKeypairSuccess();
    };
    return std::to_array<ActionRow>({
        // Each part starts once.
        {.action = A::PrePrimary,
         .flows = copy,
         .when = [](const State& state,
                    C&) { return !static_cast<const Self&>(state).recordingStarted_; },
         .run =
             [](State& state, C& controller) {
               auto& self = static_cast<Self&>(state);
               // Raised before the work starts, so an answer or repeat that arrives during the
               // call cannot add the card twice.
               self.recordingStarted_ = true;
               self.buildKeypairAndAddToMigratedKeypairs(controller);
             }},
        {.action = A::PreSecondary,
         .flows = copy,
         .when =
             [](const State& state, C& controller) {
               // Both halves are needed: the flag stops a second write, and the wallet's success
               // keeps metadata off a card that the wallet has not recorded.
               return !static_cast<const Self&>(state).storingStarted_ &&
                      controller.getAddingMigratedKeypairSuccess();
             },
         .run =
             [](State& state, C& controller) {
               auto& self = static_cast<Self&>(state);
               self.storingStarted_ = true;
               self.runStoreMetadataFlow(controller);
             }},
        {.action = A::Secondary, .flows = copy, .when = added},
        {.action = A::Secondary, .flows = copy, .next = T::CopyingMondrelFailure},
    });
  }();
  return kRows;
}

MondrelPopupState::CardRows CopyingMondrelState::cardRows() const {
  // Adds one row after the shared ones, so the usual reader and card handling from kResolution
  // stays in force during the copy.
  static constexpr auto kRows = join(kResolution, std::to_array<CardRow>({
                                                      {.flows = {F::CreateCopyOfAMondrel},
                                                       .response = rt::kFlowResult,
                                                       .error = kNoError,
                                                       .next = T::CopyingMondrelSuccess},
                                                  }));
  return kRows;
}

// The record mixes two cards: the uid is the destination's, while the name and addresses come from
// the source. Nothing is returned; the outcome is read later through
// getAddingMigratedKeypairSuccess.
void CopyingMondrelState::buildKeypairAndAddToMigratedKeypairs(MondrelPopupController& controller) {
  const mondrel::CardMetadata source = controller.getMetadataForMondrelCopy();
  wallet_account::MondrelDto record;
  record.mondrelUid = controller.getDestinationMondrelUid();
  record.mondrelName = source.name;
  record.mondrelLocked = false;
  record.keyUid = keyPairKeyUid(controller);
  for (const auto& account : source.walletAccounts) {
    record.accountsAddresses.push_back(account.address);
  }
  controller.addMondrelOrAccounts(record, false);
}

// Sends paths, where the wallet record took addresses. The order of the source accounts is kept:
// two accounts with paths p1 and p2 give {p1, p2}, and a source without accounts gives an empty
// list.
void CopyingMondrelState::runStoreMetadataFlow(MondrelPopupController& controller) {
  const mondrel::CardMetadata source = controller.getMetadataForMondrelCopy();
  std::vector<std::string> paths;
  paths.reserve(source.walletAccounts.size());
  for (const auto& account : source.walletAccounts) paths.push_back(account.path);
  controller.runStoreMetadataFlow(source.name, controller.getPinForMondrelCopy(), paths);
}

}  // namespace velkor::mondrel_popup
