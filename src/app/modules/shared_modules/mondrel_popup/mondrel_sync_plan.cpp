/*
 * Compares a card's metadata answer with the wallet's records and accounts and returns the
 * differences as a plan. It changes nothing outside the plan, and two conditions cut it short with
 * a flag the caller has to test before using the rest.
 */
#include "app/modules/shared_modules/mondrel_popup/mondrel_sync_plan.h"

#include <algorithm>
#include <cctype>

#include "app_service/common/utils.h"

namespace velkor::mondrel_popup {

namespace {

bool sameAddress(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

MondrelSyncPlan planMondrelSync(
    const mondrel::MondrelEvent& event, const std::vector<wallet_account::MondrelDto>& knownCards,
    const std::vector<wallet_account::WalletAccountDtoPtr>& walletAccounts) {
  MondrelSyncPlan plan;
  plan.recordToAdd.mondrelUid = event.instanceUID;
  plan.recordToAdd.mondrelName = event.cardMetadata.name;
  plan.recordToAdd.mondrelLocked = false;
  plan.recordToAdd.keyUid = event.keyUid;

  const wallet_account::MondrelDto* record = nullptr;
  for (const auto& card : knownCards) {
    if (card.mondrelUid != event.instanceUID) continue;
    // A second record with this uid makes it unclear which one to correct, so the comparison stops
    // before any addresses are collected.
    if (record != nullptr) {
      plan.duplicateRecords = true;
      return plan;
    }
    record = &card;
  }
  // Works as a checklist: addresses matched by a wallet account are crossed off, and what is left
  // is to be removed. With 0xAA and 0xBB recorded and accounts 0xaa and 0xCC, 0xCC is added and
  // 0xBB removed.
  std::vector<std::string> known;
  if (record != nullptr) known = record->accountsAddresses;

  for (const auto& account : walletAccounts) {
    if (account == nullptr || account->keyUid != event.keyUid) continue;
    if (common::isPathOutOfTheDefaultVelkorDerivationTree(account->path)) {
      // Starting over drops the paths and addresses gathered so far, so no half-finished plan is
      // returned.
      plan = MondrelSyncPlan{};
      plan.pathOutsideDefaultTree = true;
      return plan;
    }
    plan.validPaths.push_back(account->path);
    const auto found = std::find_if(known.begin(), known.end(), [&](const std::string& address) {
      return sameAddress(address, account->address);
    });
    if (found != known.end()) {
      known.erase(found);
    } else {
      plan.recordToAdd.accountsAddresses.push_back(account->address);
    }
  }
  plan.addressesToRemove = std::move(known);

  const auto& onCard = event.cardMetadata.walletAccounts;
  // The order of paths does not matter, but the counts must agree: two paths on the card against
  // three in the wallet is no match. An empty list of valid paths never counts as a match.
  plan.cardMatches =
      !plan.validPaths.empty() && onCard.size() == plan.validPaths.size() &&
      std::all_of(onCard.begin(), onCard.end(), [&](const mondrel::CardWalletAccount& account) {
        return std::find(plan.validPaths.begin(), plan.validPaths.end(), account.path) !=
               plan.validPaths.end();
      });
  return plan;
}

}  // namespace velkor::mondrel_popup
