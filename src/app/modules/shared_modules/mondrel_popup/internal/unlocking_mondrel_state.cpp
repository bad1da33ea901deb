/*
 * Finishes an unlock by one of two routes, chosen by unlockUsingSeedPhrase. The PUK route only
 * refreshes the card's recorded UIDs, after which the primary action leads to success. The seed
 * phrase route is a chain of card flows, GetMetadata, LoadAccount and StoreMetadata: the action
 * row starts the first, and the card's answer to each one starts the next. The answer to the last
 * picks success or failure. The metadata read first is kept in the controller until the final
 * write needs it.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/unlocking_mondrel_state.h"

#include <array>
#include <string>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"
#include "logging/logger.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

namespace {

using mondrel::MondrelFlowType;

const logging::Logger& stateLog() {
  static const logging::Logger logger{"startup-module-state-factory"};
  return logger;
}

// The card flow running while the card is unlocked by seed phrase.
template <MondrelFlowType flow>
bool step(const Event&, const State&, C& controller) {
  // Different flows of the chain answer with the same flow result, so the response alone can't
  // tell which stage has finished; the controller's current card flow does. On the PUK route this
  // is false for every flow, which keeps the chain's rows out of play there.
  return controller.unlockUsingSeedPhrase() && controller.getCurrentMondrelServiceFlow() == flow;
}

// The reloaded card is the one being unlocked: its metadata goes back onto
// it; the step stays until the card has answered the write.
void writeMetadataBack(const Event& event, State& state, C& controller) {
  // Checked before anything is recorded or written: if another key pair answers, the flow ends as
  // cancelled and that card's metadata stays untouched.
  if (keyPairKeyUid(controller) != event.keyUid) {
    stateLog().error("load account keyUid and keyUid being unlocked do not match");
    endCancelled(state, controller);
    return;
  }
  controller.updateMondrelUid(event.keyUid, event.instanceUID);
  // This is the metadata saved by the GetMetadata row, not a fresh read: the card has been reset
  // since.
  const mondrel::CardMetadata metadata = controller.getMetadataFromMondrel();
  std::vector<std::string> paths;
  paths.reserve(metadata.walletAccounts.size());
  // Only the paths are written back, in their stored order, together with the name and the PIN. A
  // card with three wallet accounts gives three paths; one with none gives an empty list, and the
  // name is still written.
  for (const auto& account : metadata.walletAccounts) paths.push_back(account.path);
  controller.runStoreMetadataFlow(metadata.name, controller.getPin(), paths);
}

}  // namespace

MondrelPopupState::ActionRows UnlockingMondrelState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {// A second start would cancel the card's running reset or load.
       {.action = A::PrePrimary,
        .flows = {F::UnlockMondrel},
        .when = [](const State& state,
                   C&) { return !static_cast<const UnlockingMondrelState&>(state).started_; },
        .run =
            [](State& state, C& controller) {
              // Set before any work begins, so a repeated pre-primary action finds the flag up and
              // the row's condition fails. The flag is not lowered again here: each step object
              // starts its work once.
              static_cast<UnlockingMondrelState&>(state).started_ = true;
              if (controller.unlockUsingSeedPhrase()) {
                // Starts only the read. The reset and the write follow from cardRows as the card
                // answers.
                controller.runGetMetadataFlow(false, false, "");
                return;
              }
              // The PUK route starts no card flow: the last event received already carries both
              // UIDs needed for the update.
              const mondrel::MondrelEvent event = controller.getLastReceivedMondrelData().second;
              controller.updateMondrelUid(event.keyUid, event.instanceUID);
            }},
       {.action = A::Primary,
        .flows = {F::UnlockMondrel},
        .when = [](const State&, C& controller) { return !controller.unlockUsingSeedPhrase(); },
        .next = T::UnlockMondrelSuccess}});
  return kRows;
}

MondrelPopupState::CardRows UnlockingMondrelState::cardRows() const {
  // For GetMetadata and StoreMetadata the row for a clean result stands before the wider row for
  // the same flow, which takes the remaining answers. Swapping a pair would let the wider row
  // claim the good answers too.
  static constexpr auto kRows = join(kPresence, std::to_array<CardRow>({
                                                    {.flows = {F::UnlockMondrel},
                                                     .response = rt::kFlowResult,
                                                     .error = kNoError,
                                                     .when = step<MondrelFlowType::GetMetadata>,
                                                     .run =
                                                         [](const Event& event, State&,
                                                            C& controller) {
                                                           // Must come before the load, which resets the card:
                                                           // writeMetadataBack later takes the name and account
                                                           // paths from this saved copy.
                                                           controller.setMetadataFromMondrel(
                                                               event.cardMetadata);
                                                           controller.runLoadAccountFlow(
                                                               controller.getSeedPhraseLength(),
                                                               controller.getSeedPhrase(),
                                                               controller.getPin(), "", true);
                                                         }},
                                                    {.flows = {F::UnlockMondrel},
                                                     .when = step<MondrelFlowType::GetMetadata>,
                                                     .run =
                                                         [](const Event& event, State&,
                                                            C& controller) {
                                                           // An answer that is not an error-free flow result
                                                           // still has its metadata recorded, but no load is
                                                           // started from it, so the card is not reset after a
                                                           // failed read.
                                                           controller.setMetadataFromMondrel(
                                                               event.cardMetadata);
                                                         }},
                                                    {.flows = {F::UnlockMondrel},
                                                     .response = rt::kFlowResult,
                                                     .when = step<MondrelFlowType::LoadAccount>,
                                                     .run = writeMetadataBack},
                                                    {.flows = {F::UnlockMondrel},
                                                     .response = rt::kFlowResult,
                                                     .error = kNoError,
                                                     .when =
                                                         [](
                                                             const Event& event,
                                                             const State& state, C& controller) {
                                                           // Success needs an error-free result and also an
                                                           // instance UID. For example, a result with no error
                                                           // but an empty UID is not taken here; it meets the
                                                           // next row, which has no such conditions, and leads
                                                           // to UnlockMondrelFailure.
                                                           return step<MondrelFlowType::
                                                                           StoreMetadata>(
                                                                      event, state, controller) &&
                                                                  !event.instanceUID.empty();
                                                         },
                                                     .next = T::UnlockMondrelSuccess},
                                                    {.flows = {F::UnlockMondrel},
                                                     .when = step<MondrelFlowType::StoreMetadata>,
                                                     .next = T::UnlockMondrelFailure},
                                                }));
  return kRows;
}

}  // namespace velkor::mondrel_popup
