/*
 * Produces the key pair item the popup works on and passes it to the view. An item comes either
 * from the wallet's list of key pairs, through lookUpKeyPair, or from the accounts listed in a
 * card's metadata, through buildKeyPairItemBasedOnCardMetadata. The first kind is adjusted for its
 * purpose and ends in setKeyPairForProcessing. The second kind inherits the key uid and public key
 * of the item already being processed, so that item has to be in place beforehand if the two are
 * to be carried over.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "app/modules/shared/keypairs.h"
#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/shared_modules/mondrel_popup/module_log.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"

namespace velkor::mondrel_popup {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;
using shared_models::KeyPairAccountItem;
using shared_models::KeyPairItem;
using shared_models::KeyPairType;

namespace {

// A running number is appended, so the first unknown account of a card is named with this text
// followed by 1.
constexpr const char* kUnknownAccountName = "MONDREL-ACCOUNT-NAME-OF-UNKNOWN-WALLET-ACCOUNT";

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has. The lambda takes unsigned char since std::tolower is undefined for negative values.
// "0xAB" and "0xab" are equal here.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

// Takes the first key pair with the given uid. Without a match the fresh item made at the start is
// returned, so callers can modify the result without a separate path for a miss. The error is
// triggered by an empty name, not by a failed match. controller_ must be set, which both callers
// check.
MondrelPopupInterface::KeyPairItemPtr MondrelPopupModule::lookUpKeyPair(const std::string& keyUid,
                                                                        const char* errorText) {
  KeyPairItemPtr item = KeyPairItem::newKeyPairItem();
  for (const auto& candidate :
       shared::buildKeyPairsList(controller_->getKeypairs(),
                                 controller_->getAllKnownMondrelsGroupedByKeyUid(), false, false)) {
    if (candidate != nullptr && candidate->getKeyUid() == keyUid) {
      item = candidate;
      break;
    }
  }
  if (item->getName().empty()) {
    popupLog(controller_->uniqueIdentifier()).error(errorText, {{"keyUid", keyUid}});
  }
  return item;
}

void MondrelPopupModule::prepareKeyPairForProcessing(const std::string& keyUid,
                                                     const std::string& mondrelUid) {
  if (controller_ == nullptr) return;
  const auto item = lookUpKeyPair(
      keyUid, "sm_cannot find keypair among known keypairs for the given keyUid for processing");
  // The lock flag follows the card record with this uid. An empty uid means no particular card is
  // meant, and the flag stays as the lookup gave it.
  if (!mondrelUid.empty()) {
    for (const auto& card : controller_->getAllKnownMondrels()) {
      if (card.mondrelUid == mondrelUid) item->setLocked(card.mondrelLocked);
    }
  }
  if (item->pairType() != KeyPairType::Profile) item->setIcon("mondrel");
  setKeyPairForProcessing(item);
}

// Keeps the name and key uid found by the lookup but clears the public key and image and sets the
// type to Unknown, so the item no longer shows as a profile or any other specific kind of key
// pair.
void MondrelPopupModule::prepareKeyPairItemForAuthentication(const std::string& keyUid) {
  if (controller_ == nullptr) return;
  const auto item = lookUpKeyPair(
      keyUid,
      "sm_cannot find keypair among known keypairs for the given keyUid for authentication");
  item->setPubKey("");
  item->setImage("");
  item->setIcon("mondrel");
  item->setPairType(KeyPairType::Unknown);
  setKeyPairForProcessing(item);
}

// A null item is logged and leaves the view's present item in place. The controller may be absent
// here, in which case the log falls back to an empty host identifier.
void MondrelPopupModule::setKeyPairForProcessing(const KeyPairItemPtr& item) {
  if (item == nullptr) {
    popupLog(controller_ ? controller_->uniqueIdentifier() : "")
        .error("keypair item must not be nil");
    return;
  }
  if (view_ != nullptr) view_->setKeyPairForProcessing(item);
}

void MondrelPopupModule::setSelectedKeyPair(const KeyPairItemPtr& item) {
  if (item == nullptr || controller_ == nullptr) return;
  wallet_account::MondrelDto card;
  card.mondrelName = item->getName();
  card.mondrelLocked = item->getLocked();
  card.keyUid = item->getKeyUid();
  // Addresses and paths are filled in the same loop, so equal indexes in card.accountsAddresses
  // and paths refer to the same account.
  std::vector<std::string> paths;
  if (const auto& accounts = item->getAccountsModel()) {
    for (const auto& account : accounts->getItems()) {
      card.accountsAddresses.push_back(account->getAddress());
      paths.push_back(account->getPath());
    }
  }
  controller_->setSelectedKeyPair(item->pairType() == KeyPairType::Profile, paths, card);
  setKeyPairForProcessing(item);
}

// Refreshes the item once a card has been read. If the item has uid K and the card reports K, the
// card's instanceUID is passed on and the lock flag is taken from that card's record. If the card
// reports another uid, an empty string is passed and the lock flag comes from the lookup alone.
void MondrelPopupModule::reEvaluateKeyPairForProcessing(MondrelPopupFlowType currFlowType,
                                                        MondrelPopupStateType currStateType) {
  if (controller_ == nullptr) return;
  const bool flowWorksOnAKnownKeyPair =
      currFlowType == F::UnlockMondrel || currFlowType == F::RenameMondrel ||
      currFlowType == F::ChangeMondrelPin || currFlowType == F::ChangeMondrelPuk ||
      currFlowType == F::ChangePairingCode || currFlowType == F::CreateCopyOfAMondrel;
  if (!flowWorksOnAKnownKeyPair ||
      (currStateType != T::PluginReader && currStateType != T::ReadingMondrel)) {
    return;
  }
  const auto event = controller_->getLastReceivedMondrelData().second;
  const auto current = getKeyPairForProcessing();
  const std::string kpKeyUid = current != nullptr ? current->getKeyUid() : std::string{};
  prepareKeyPairForProcessing(kpKeyUid, event.keyUid == kpKeyUid ? event.instanceUID : "");
}

// Looks for a wallet account with the card's address, leaving out chat and watch accounts. On a
// match the account is added to the item and the item takes over its key uid; otherwise the item
// is untouched and the caller must add the account itself.
bool MondrelPopupModule::updateKeyPairItemIfDataAreKnown(const std::string& address,
                                                         KeyPairItem& item) {
  for (const auto& account : controller_->getWalletAccounts()) {
    if (account == nullptr || account->isChat || account->walletType == "watch") continue;
    if (!equalIgnoringCase(account->address, address)) continue;
    item.setKeyUid(account->keyUid);
    // The balance starts at 0.0 and is marked as fetched; the last two arguments correspond to
    // balance and fetched in the call for unknown accounts.
    item.addAccount(KeyPairAccountItem::newKeyPairAccountItem(
        account->name, account->path, account->address, account->publicKey, account->emoji,
        account->colorId, account->walletType.empty() ? "wallet" : "", 0.0, true));
    return true;
  }
  return false;
}

// The second value is true if no account on the card was unknown to the wallet, which includes a
// card without accounts. With three accounts of which the last two are unknown, those get the
// suffixes 1 and 2 and the result is false.
std::pair<MondrelPopupInterface::KeyPairItemPtr, bool>
MondrelPopupModule::buildKeyPairItemBasedOnCardMetadata(const mondrel::CardMetadata& cardMetadata) {
  auto item = KeyPairItem::newKeyPairItem("", "", false, cardMetadata.name, "", "mondrel");
  // This has to come before the loop, because a known account found there replaces the key uid set
  // here.
  if (const auto current = getKeyPairForProcessing()) {
    item->setKeyUid(current->getKeyUid());
    item->setPubKey(current->getPubKey());
  }
  bool known = true;
  int counter = 0;
  for (const auto& account : cardMetadata.walletAccounts) {
    if (updateKeyPairItemIfDataAreKnown(account.address, *item)) continue;
    const auto [balance, fetched] =
        controller_->getOrFetchBalanceForAddressInPreferredCurrency(account.address);
    known = false;
    ++counter;
    item->addAccount(KeyPairAccountItem::newKeyPairAccountItem(
        kUnknownAccountName + std::to_string(counter), account.path, account.address,
        account.publicKey, "", "", "undefined", balance, fetched));
  }
  return {item, known};
}

// Replaces the item being processed, while updateKeyPairHelper builds the same kind of item but
// stores it as the view's helper and leaves the processed one alone.
void MondrelPopupModule::updateKeyPairForProcessing(const mondrel::CardMetadata& cardMetadata) {
  if (controller_ == nullptr || view_ == nullptr) return;
  const auto [item, known] = buildKeyPairItemBasedOnCardMetadata(cardMetadata);
  view_->setKeyPairStoredOnMondrelIsKnown(known);
  setKeyPairForProcessing(item);
}

void MondrelPopupModule::updateKeyPairHelper(const mondrel::CardMetadata& cardMetadata) {
  if (controller_ == nullptr || view_ == nullptr) return;
  const auto [item, known] = buildKeyPairItemBasedOnCardMetadata(cardMetadata);
  view_->setKeyPairStoredOnMondrelIsKnown(known);
  view_->setKeyPairHelper(item);
}

}  // namespace velkor::mondrel_popup
