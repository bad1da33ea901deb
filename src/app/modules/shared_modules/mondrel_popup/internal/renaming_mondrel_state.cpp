/*
 * Renames a card in two stages, the card first and the wallet after it. The PrePrimary row calls
 * writeName, which sets success and starts the card write; the Primary row reads success, so it
 * depends on PrePrimary having run. Once the write has started, the card's answer picks the next
 * step through the card rows.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/renaming_mondrel_state.h"

#include <array>
#include <string>
#include <vector>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

namespace {

// Without a key pair in processing the name is empty, which writeName treats as a failure.
std::string processedName(const C& controller) {
  const auto item = controller.getKeyPairForProcessing();
  return item != nullptr ? item->getName() : std::string{};
}

}  // namespace

MondrelPopupState::ActionRows RenamingMondrelState::actionRows() const {
  // The rows receive the base State, so the downcast is valid only while this table is used by
  // RenamingMondrelState itself.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = {F::RenameMondrel},
        .when = [](const State& state,
                   C&) { return !static_cast<const RenamingMondrelState&>(state).success; },
        .next = T::MondrelRenameFailure},
       {.action = A::PrePrimary,
        .flows = {F::RenameMondrel},
        .run = [](State& state, C& controller) {
          static_cast<RenamingMondrelState&>(state).writeName(controller);
        }}});
  return kRows;
}

MondrelPopupState::CardRows RenamingMondrelState::cardRows() const {
  // The last row has no response or condition, so it turns answers that nothing above it took into
  // a failure; it has to stay last.
  static constexpr auto kRows =
      join(kResolution, std::to_array<CardRow>({
                            {.flows = {F::RenameMondrel},
                             .response = rt::kFlowResult,
                             .error = kNoError,
                             .when =
                                 [](const Event&, const State&, C& controller) {
                                   // The condition does work: it updates the stored name, and a
                                   // false result lets the failure row below apply. Evaluating it
                                   // twice would repeat the update.
                                   return controller.updateMondrelName(controller.getMondrelUid(),
                                                                       processedName(controller));
                                 },
                             .next = T::MondrelRenameSuccess},
                            {.flows = {F::RenameMondrel}, .next = T::MondrelRenameFailure},
                        }));
  return kRows;
}

void RenamingMondrelState::writeName(MondrelPopupController& controller) {
  const mondrel::CardMetadata metadata = controller.getMetadataFromMondrel();
  std::vector<std::string> paths;
  // The account paths are written together with the name, so they are collected from the metadata
  // just read.
  for (const auto& account : metadata.walletAccounts) paths.push_back(account.path);
  const std::string name = processedName(controller);
  // True means only that the write can start, not that the card has accepted the name.
  success = controller.services().walletAccountService != nullptr && !name.empty();
  if (!success) {
    controller.setMetadataFromMondrel(metadata);
    return;
  }
  controller.runStoreMetadataFlow(name, controller.getPin(), paths);
}

}  // namespace velkor::mondrel_popup
