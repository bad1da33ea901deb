/*
 * Brings the wallet's record of a card and the card's metadata in line with the wallet's accounts.
 * syncMondrelBasedOnAppState starts a metadata read, and handleMondrelSyncing takes each answer,
 * asks planMondrelSync what differs and carries that out. The uid, PIN and progress flag stored in
 * the controller link the two steps. onTokensRebuilt is separate and updates the balances of the
 * key pair item in use.
 */
#include <string>
#include <vector>

#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/shared_modules/mondrel_popup/module_log.h"
#include "app/modules/shared_modules/mondrel_popup/mondrel_sync_plan.h"
#include "app_service/service/mondrel/dto/response_types.h"
#include "codecs/wallet/wallet_token_dto.h"

namespace velkor::mondrel_popup {

namespace {

constexpr std::size_t kSyncPinLength = 6;

}  // namespace

// Both arguments are checked before init, so a refused request leaves the module and controller as
// they were.
void MondrelPopupModule::syncMondrelBasedOnAppState(const std::string& keyUid,
                                                    const std::string& pin) {
  if (controller_ == nullptr) return;
  const auto& log = popupLog(controller_->uniqueIdentifier());
  if (pin.size() != kSyncPinLength) {
    log.debug("cannot sync with the pin which doesn't meet app expectations");
    return;
  }
  if (keyUid.empty()) {
    log.debug("cannot sync with the empty keyUid");
    return;
  }
  init(false);
  const auto controller = controller_;
  // These values are set before the flow starts because the handler compares the uid, checks the
  // flag and reuses the PIN when answers arrive.
  controller->setKeyUidWhichIsBeingSyncing(keyUid);
  controller->setPin(pin);
  controller->setMondrelSyncingInProgress(true);
  controller->runGetMetadataFlow(true, true, pin);
}

void MondrelPopupModule::handleMondrelSyncing() {
  if (controller_ == nullptr) return;
  // Ending the sync releases this module inside the call.
  const auto controller = controller_;
  if (!controller->mondrelSyncingInProgress()) return;
  // The answer to the metadata store (or to anything else) ends the sync.
  if (controller->getCurrentMondrelServiceFlow() != mondrel::MondrelFlowType::GetMetadata) {
    controller->terminateCurrentFlow(true);
    return;
  }
  const auto [responseType, event] = controller->getLastReceivedMondrelData();
  // A card with another key uid ends the sync with false; the other early exits after the progress
  // check pass true.
  if (event.keyUid != controller->getKeyUidWhichIsBeingSyncing()) {
    controller->terminateCurrentFlow(false);
    return;
  }
  if (responseType != mondrel::response_type::kFlowResult || !event.error.empty()) {
    controller->terminateCurrentFlow(true);
    return;
  }
  const MondrelSyncPlan plan =
      planMondrelSync(event, controller->getAllKnownMondrels(), controller->getWalletAccounts());
  if (plan.duplicateRecords) {
    popupLog(controller->uniqueIdentifier())
        .error("it's impossible to have more then one mondrel with the same uid",
               {{"mondreUid", event.instanceUID}});
    controller->terminateCurrentFlow(true);
    return;
  }
  if (plan.pathOutsideDefaultTree) {
    controller->terminateCurrentFlow(true);
    return;
  }
  // The wallet's record is corrected before the card is written. If the record holds addresses A
  // and B while the wallet has B and C, A is removed and C is added.
  if (!plan.addressesToRemove.empty()) {
    controller->removeMigratedAccountsForMondrel(event.keyUid, event.instanceUID,
                                                 plan.addressesToRemove);
  }
  if (!plan.recordToAdd.accountsAddresses.empty()) {
    controller->addMondrelOrAccounts(plan.recordToAdd, false);
  }
  // There is nothing to write when the key pair has no wallet accounts or the card already lists
  // their paths.
  if (plan.validPaths.empty() || plan.cardMatches) {
    controller->terminateCurrentFlow(true);
    return;
  }
  // The store's answer ends the sync (it arrives under another card flow).
  controller->runStoreMetadataFlow(event.cardMetadata.name, controller->getPin(), plan.validPaths);
}

void MondrelPopupModule::onTokensRebuilt(
    const std::vector<std::pair<std::string, std::vector<wallet_account::WalletTokenDto>>>&
        accountsTokens) {
  if (controller_ == nullptr) return;
  const KeyPairItemPtr item = getKeyPairForProcessing();
  if (item == nullptr) return;
  // Networks and currency are read once, so the balances of all addresses are summed on the same
  // basis. An address with an empty token list is set to 0.
  const std::vector<std::int64_t> chainIds = controller_->getChainIdsOfAllKnownNetworks();
  const std::string currency = controller_->getCurrency();
  for (const auto& [address, tokens] : accountsTokens) {
    double balance = 0.0;
    for (const auto& token : tokens) {
      balance += wallet_account::getCurrencyBalance(token, chainIds, currency);
    }
    item->setBalanceForAddress(address, balance);
  }
}

}  // namespace velkor::mondrel_popup
