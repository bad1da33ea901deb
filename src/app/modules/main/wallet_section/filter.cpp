/*
 * Keeps the selected addresses and chains and pushes each change to the activity list. Every
 * public change ends in one of the two refresh helpers, which first set the new filter part and
 * then ask for an update. Accounts and enabled chains are read again from the controller when a
 * selection is built, so this class holds a snapshot that lasts until the next call.
 */
#include "app/modules/main/wallet_section/filter.h"

#include <algorithm>

#include "app/modules/main/wallet_section/activity/controller.h"
#include "app/modules/main/wallet_section/controller.h"

namespace velkor::wallet_section {
namespace {

bool isWatchOnly(const wallet_account::WalletAccountDto& account) {
  return account.walletType == "watch";
}

}  // namespace

// The addresses must be set before updateFilter(), or the update would run with the previous
// selection.
void WalletSectionFilter::refreshActivityAddresses() {
  activityController_.setFilterAddresses(addresses_);
  activityController_.updateFilter();
}

void WalletSectionFilter::refreshActivityChains() {
  activityController_.setFilterChains(chainIds_);
  activityController_.updateFilter();
}

// Refreshes the activity list twice: setFillterAllAddresses() does so for the addresses, and the
// last line for the chains.
void WalletSectionFilter::load() {
  setFillterAllAddresses();
  chainIds_ = controller_.getEnabledChainIds();
  refreshActivityChains();
}

void WalletSectionFilter::setFillterAllAddresses() {
  allAddresses_ = true;
  addresses_.clear();
  for (const auto& account : controller_.getWalletAccounts())
    addresses_.push_back(account->address);
  refreshActivityAddresses();
}

void WalletSectionFilter::toggleWatchOnlyAccounts() {
  // The flag flips first, so the rest works with the new state. With a watch account A and a
  // normal account B, the first toggle selects only B and the next one selects A and B again.
  excludeWatchOnly_ = !excludeWatchOnly_;
  if (!excludeWatchOnly_) {
    setFillterAllAddresses();
    return;
  }
  addresses_.clear();
  for (const auto& account : controller_.getWalletAccounts()) {
    if (!isWatchOnly(*account)) addresses_.push_back(account->address);
  }
  // The selection is every shown account now: the header must say so, not
  // keep the name of the one account picked before.
  allAddresses_ = true;
  refreshActivityAddresses();
}

void WalletSectionFilter::setAddress(const std::string& address) {
  allAddresses_ = false;
  addresses_ = {address};
  refreshActivityAddresses();
}

// Leaves the all-accounts state even when several addresses remain selected.
void WalletSectionFilter::removeAddress(const std::string& address) {
  allAddresses_ = false;
  // When the only selected account goes, the first account in the list takes its place: selection
  // {A} with accounts B and C becomes {B}.
  if (addresses_.size() == 1 && addresses_.front() == address) {
    const auto accounts = controller_.getWalletAccounts();
    addresses_.clear();
    // The last account gone leaves nothing to select.
    if (!accounts.empty()) addresses_.push_back(accounts.front()->address);
    refreshActivityAddresses();
    return;
  }
  if (auto found = std::find(addresses_.begin(), addresses_.end(), address);
      found != addresses_.end()) {
    // The other addresses keep their order. An address that was not selected changes nothing here,
    // but the activity list is refreshed all the same.
    addresses_.erase(found);
  }
  refreshActivityAddresses();
}

// Call this after a network is switched on or off, since chainIds_ does not follow the service by
// itself.
void WalletSectionFilter::updateNetworks() {
  chainIds_ = controller_.getEnabledChainIds();
  refreshActivityChains();
}

}  // namespace velkor::wallet_section
